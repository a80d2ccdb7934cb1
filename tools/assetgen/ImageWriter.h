#pragma once

#include <string>

#include <cairo.h>

namespace assets {

// Writes a drawn surface to disk in the format its file name asks for. Parent folders are
// created; failures come back as false with a message.
class ImageWriter {
public:
    static bool write(cairo_surface_t* surface, const std::string& path, std::string& error);
    static bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error);
    // Baseline JPEG; transparent pixels come out over black, so only opaque pictures belong here.
    static bool writeJpeg(cairo_surface_t* surface, const std::string& path, int quality, std::string& error);
};

}  // namespace assets
