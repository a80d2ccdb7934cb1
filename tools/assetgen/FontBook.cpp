/*
 * Opens the fonts of the table through FreeType and hands cairo faces out by key. The book owns
 * them all: open comes first, and drawing must end before the book is destroyed.
 */
#include "FontBook.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>

namespace assets {

namespace {
struct FontFile {
    const char* key;
    const char* file;
};
// The names under which the game loads its fonts.
constexpr FontFile kFonts[] = {
    {"black", "Lato-Black.woff"},   {"regular", "Lato-Regular.woff"}, {"bebas", "BebasNeue.woff"},
    {"card", "CARD.woff"},          {"round", "BRLNSDB.woff"},
};
}  // namespace

FontBook::~FontBook() {
    // Cairo faces use the FreeType faces, and those belong to the library, so they go in that
    // order.
    for (auto& [key, face] : faces_) {
        cairo_font_face_destroy(face);
    }
    for (auto& [key, face] : ftFaces_) {
        FT_Done_Face(static_cast<FT_Face>(face));
    }
    if (library_ != nullptr) {
        FT_Done_FreeType(static_cast<FT_Library>(library_));
    }
}

bool FontBook::open(const std::string& fontsDir, std::string& error) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        error = "FreeType could not start";
        return false;
    }
    // Kept before the loop so the destructor also frees what was opened when a later font fails.
    library_ = lib;
    for (const auto& f : kFonts) {
        const std::string path = fontsDir + "/" + f.file;
        FT_Face ft = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &ft) != 0) {
            error = "font " + path + " cannot be opened";
            return false;
        }
        ftFaces_[f.key] = ft;
        faces_[f.key] = cairo_ft_font_face_create_for_ft_face(ft, 0);
    }
    return true;
}

cairo_font_face_t* FontBook::face(const std::string& key) const {
    const auto it = faces_.find(key);
    return it == faces_.end() ? nullptr : it->second;
}

}  // namespace assets
