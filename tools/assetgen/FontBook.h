#pragma once

#include <map>
#include <string>

#include <cairo.h>

namespace assets {

// The shipped font files, opened once through FreeType so captions are drawn with exactly the
// fonts the game packages. Keys: "black", "regular", "bebas", "card", "round".
class FontBook {
public:
    FontBook() = default;
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;
    ~FontBook();

    // Opens every font of the table below fontsDir; false and a message when one is missing.
    bool open(const std::string& fontsDir, std::string& error);
    // The face for a key; nullptr for an unknown key.
    cairo_font_face_t* face(const std::string& key) const;

private:
    void* library_ = nullptr;  // FT_Library
    std::map<std::string, void*> ftFaces_;
    std::map<std::string, cairo_font_face_t*> faces_;
};

}  // namespace assets
