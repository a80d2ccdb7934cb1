/*
 * Renders the manifest's pictures at one scale and writes them out as atlas sheets, single image
 * files and an optional contact sheet. For each picture a painter is looked up by name and run on
 * a fresh canvas, and the resulting surface is then packed into an atlas or written on its own. On
 * the way every picture also leaves a small copy in contact_, which is why the contact sheet has
 * to come last. Failures travel up as false plus a message in error, and the first one ends the
 * build.
 */
#include "ResourceSetBuilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "AtlasPacker.h"
#include "Canvas.h"
#include "ImageWriter.h"

namespace assets {

namespace {

constexpr int kPadding = 2;
constexpr int kMaxSide = 4096;
constexpr int kContactCell = 150;

// Quotes pass through unchanged, which is enough because the result is placed between tags and not
// inside an attribute. Working byte by byte keeps UTF-8 names intact, since the three replaced
// characters never occur inside a multi-byte sequence.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

bool writeText(const std::string& path, const std::string& text, std::string& error) {
    // Binary mode keeps the line ends as written on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test flushes the buffer, so a failure that only shows up at that point,
    // such as a full disk, is still reported.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

ResourceSetBuilder::ResourceSetBuilder(const Manifest& manifest, const FontBook& fonts,
                                       const PainterRegistry& painters, double scale)
    : manifest_(manifest), fonts_(fonts), painters_(painters), scale_(scale) {}

ResourceSetBuilder::~ResourceSetBuilder() {
    for (auto& d : contact_) {
        cairo_surface_destroy(d.surface);
    }
}

// On success the caller owns one reference to out and must destroy it; on failure out is left
// untouched. The entry name is put in front of the painter's own message so the user can tell
// which picture failed.
bool ResourceSetBuilder::draw(const ManifestEntry& entry, cairo_surface_t*& out, std::string& error) const {
    const PainterRegistry::Paint* paint = painters_.find(entry.painter);
    if (paint == nullptr) {
        error = entry.name + ": unknown painter '" + entry.painter + "'";
        return false;
    }
    Canvas canvas(entry.width, entry.height, scale_, fonts_);
    if (!(*paint)(canvas, entry, error)) {
        error = entry.name + ": " + error;
        return false;
    }
    cairo_surface_flush(canvas.surface());
    // The extra reference lets the pixels outlive the local canvas.
    out = cairo_surface_reference(canvas.surface());
    return true;
}

// Works in two passes, because the atlas size is known only once every frame has been drawn and
// measured. surfaces, sizes, packed.places and sheet.frames share one index, so their order must
// stay the same. Both early exits release the frames drawn so far.
bool ResourceSetBuilder::buildSheet(const ManifestSheet& sheet, const std::string& outDir, std::string& error) {
    std::vector<cairo_surface_t*> surfaces;
    std::vector<std::pair<int, int>> sizes;
    for (const auto& frame : sheet.frames) {
        cairo_surface_t* s = nullptr;
        if (!draw(frame, s, error)) {
            for (auto* d : surfaces) cairo_surface_destroy(d);
            return false;
        }
        surfaces.push_back(s);
        // Sizes are read from the surface and not from the manifest entry, so packing and the
        // plist use real pixels at the current scale.
        sizes.emplace_back(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    }
    AtlasPacker::Result packed;
    if (!AtlasPacker::pack(sizes, kPadding, kMaxSide, packed)) {
        for (auto* d : surfaces) cairo_surface_destroy(d);
        error = "sheet " + sheet.name + " does not fit a " + std::to_string(kMaxSide) + " texture";
        return false;
    }
    cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packed.width, packed.height);
    cairo_t* cr = cairo_create(atlas);
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const auto [x, y] = packed.places[i];
        const auto [w, h] = sizes[i];
        cairo_set_source_surface(cr, surfaces[i], x, y);
        cairo_paint(cr);
        // A 64 by 32 frame placed at 2,2 gives {{2,2},{64,32}}. Frames are neither trimmed nor
        // turned, so the offset is zero and the source size equals the frame size.
        const std::string rect = "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) +
                                 "," + std::to_string(h) + "}}";
        const std::string size = "{" + std::to_string(w) + "," + std::to_string(h) + "}";
        plist += "        <key>" + xmlEscape(sheet.frames[i].name) + "</key>\n        <dict>\n";
        plist += "            <key>frame</key>\n            <string>" + rect + "</string>\n";
        plist += "            <key>offset</key>\n            <string>{0,0}</string>\n";
        plist += "            <key>rotated</key>\n            <false/>\n";
        plist += "            <key>sourceColorRect</key>\n            <string>{{0,0}," + size + "}</string>\n";
        plist += "            <key>sourceSize</key>\n            <string>" + size + "</string>\n        </dict>\n";
        keepThumbnail(sheet.frames[i].name, surfaces[i]);
        // The context holds its own reference to its current source, so the frame can be released
        // here already.
        cairo_surface_destroy(surfaces[i]);
    }
    cairo_destroy(cr);
    plist += "    </dict>\n    <key>metadata</key>\n    <dict>\n";
    plist += "        <key>format</key>\n        <integer>2</integer>\n";
    plist += "        <key>realTextureFileName</key>\n        <string>" + sheet.name + ".png</string>\n";
    plist += "        <key>size</key>\n        <string>{" + std::to_string(packed.width) + "," +
             std::to_string(packed.height) + "}</string>\n";
    plist += "        <key>textureFileName</key>\n        <string>" + sheet.name + ".png</string>\n";
    plist += "    </dict>\n</dict>\n</plist>\n";

    // The plist is written only after the PNG has succeeded.
    const bool ok = ImageWriter::writePng(atlas, outDir + "/" + sheet.name + ".png", error) &&
                    writeText(outDir + "/" + sheet.name + ".plist", plist, error);
    cairo_surface_destroy(atlas);
    return ok;
}

bool ResourceSetBuilder::build(const std::string& outDir, const std::string& contactPath, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        error = "cannot create " + outDir + ": " + ec.message();
        return false;
    }
    for (const auto& sheet : manifest_.sheets()) {
        if (!buildSheet(sheet, outDir, error)) {
            return false;
        }
    }
    // Single files use their manifest name unchanged as the file name, while sheets get their
    // extensions added.
    for (const auto& file : manifest_.files()) {
        cairo_surface_t* s = nullptr;
        if (!draw(file, s, error)) {
            return false;
        }
        keepThumbnail(file.name, s);
        const bool written = ImageWriter::write(s, outDir + "/" + file.name, error);
        cairo_surface_destroy(s);
        if (!written) {
            return false;
        }
    }
    // An empty contact path means no contact sheet is wanted and counts as success.
    return contactPath.empty() || writeContactSheet(contactPath, error);
}

// Shrinks to fit 142 pixels, the cell less 8, and never enlarges. A 300 by 600 picture gets fit
// 0.2367 and becomes 71 by 142. The copy is owned by contact_ until the destructor frees it.
void ResourceSetBuilder::keepThumbnail(const std::string& name, cairo_surface_t* picture) {
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    const double fit = std::min({1.0, (kContactCell - 8) / w, (kContactCell - 8) / h});
    const int tw = std::max(1, static_cast<int>(std::lround(w * fit)));
    // A very flat picture would round to zero: 2000 by 3 gives 0.213. The minimum of one pixel
    // also keeps the scale below from being zero, which cairo rejects.
    const int th = std::max(1, static_cast<int>(std::lround(h * fit)));
    cairo_surface_t* thumb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
    cairo_t* cr = cairo_create(thumb);
    // Scaling by the rounded size, not by fit, makes the picture fill the thumbnail exactly.
    cairo_scale(cr, tw / w, th / h);
    cairo_set_source_surface(cr, picture, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    contact_.push_back({name, thumb});
}

bool ResourceSetBuilder::writeContactSheet(const std::string& path, std::string& error) const {
    // Same cell size for every set: a reviewer compares sets side by side, and pictures are
    // shown at most at their own pixel size so the 3x set shows its detail on zoom.
    const int cell = kContactCell, label = 28, columns = 20;
    // Rounds up so a part-filled last row gets its space: 45 pictures give 64 / 20, so 3 rows.
    const int rows = static_cast<int>((contact_.size() + columns - 1) / columns);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cell, rows * (cell + label));
    cairo_t* cr = cairo_create(sheet);
    // A checkerboard shows where pictures are transparent.
    for (int y = 0; y < rows * (cell + label); y += 10) {
        for (int x = 0; x < columns * cell; x += 10) {
            const bool dark = ((x / 10) + (y / 10)) % 2 == 0;
            cairo_set_source_rgb(cr, dark ? 0.55 : 0.65, dark ? 0.55 : 0.65, dark ? 0.58 : 0.68);
            cairo_rectangle(cr, x, y, 10, 10);
            cairo_fill(cr);
        }
    }
    cairo_font_face_t* face = fonts_.face("regular");
    for (std::size_t i = 0; i < contact_.size(); ++i) {
        // Fills left to right, then down. Picture 25 lands in column 5 of row 1, at x 750 and y
        // 178, as a row is the cell plus its label strip.
        const int cx = static_cast<int>(i % columns) * cell;
        const int cy = static_cast<int>(i / columns) * (cell + label);
        cairo_surface_t* s = contact_[i].surface;
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_set_source_surface(cr, s, cx + (cell - w) / 2, cy + (cell - h) / 2);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
        cairo_rectangle(cr, cx, cy + cell, cell, label);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_font_face(cr, face);
        double size = 12;
        cairo_set_font_size(cr, size);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, contact_[i].name.c_str(), &ext);
        // Long names are shrunk to leave 2 pixels on each side: an advance of 292 brings the size
        // from 12 down to 6. The text is measured again because the advance need not scale exactly
        // with the size, and the centring below depends on it.
        if (ext.x_advance > cell - 4) {
            size *= (cell - 4) / ext.x_advance;
            cairo_set_font_size(cr, size);
            cairo_text_extents(cr, contact_[i].name.c_str(), &ext);
        }
        cairo_move_to(cr, cx + (cell - ext.x_advance) / 2, cy + cell + label / 2.0 + 4);
        cairo_show_text(cr, contact_[i].name.c_str());
    }
    cairo_destroy(cr);
    const bool ok = ImageWriter::writePng(sheet, path, error);
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace assets
