/*
 * Saves a cairo surface as PNG or JPEG, chosen by the ending of the path. Both writers first make
 * the parent folder and then flush the surface, so that pending drawing has reached the pixels
 * before they are read. PNG goes through cairo itself, while JPEG is converted to RGB and fed to
 * libjpeg row by row.
 */
#include "ImageWriter.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include <jpeglib.h>

namespace assets {

namespace {
bool makeParent(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, so nothing is created and ec stays clear.
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
    }
    if (ec) {
        error = "cannot create folder for " + path + ": " + ec.message();
        return false;
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

bool ImageWriter::write(cairo_surface_t* surface, const std::string& path, std::string& error) {
    // The comparison is case-sensitive, and any other ending falls through to PNG.
    if (endsWith(path, ".jpg") || endsWith(path, ".jpeg")) {
        return writeJpeg(surface, path, 88, error);
    }
    return writePng(surface, path, error);
}

bool ImageWriter::writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    if (!makeParent(path, error)) {
        return false;
    }
    cairo_surface_flush(surface);
    const cairo_status_t st = cairo_surface_write_to_png(surface, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(st);
        return false;
    }
    return true;
}

bool ImageWriter::writeJpeg(cairo_surface_t* surface, const std::string& path, int quality, std::string& error) {
    if (!makeParent(path, error)) {
        return false;
    }
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The pixels are read below as 32-bit words, so this must be an image surface in a 32-bit
    // format such as ARGB32.
    const unsigned char* data = cairo_image_surface_get_data(surface);

    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before them; the quality comes
    // after, since the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        // cairo keeps native-endian premultiplied ARGB; over black that is the colour as is.
        const auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<std::size_t>(cinfo.next_scanline) * stride);
        for (int x = 0; x < w; ++x) {
            // A pixel 0xff2040a0 gives the bytes 0x20, 0x40, 0xa0; alpha is dropped.
            row[static_cast<std::size_t>(x) * 3 + 0] = static_cast<unsigned char>((px[x] >> 16) & 0xff);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<unsigned char>((px[x] >> 8) & 0xff);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<unsigned char>(px[x] & 0xff);
        }
        JSAMPROW rows[1] = {row.data()};
        // libjpeg advances next_scanline here, which is what ends the loop.
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Closing writes out what stdio still buffers, so a full disk may show only now.
    const bool ok = std::fclose(f) == 0;
    if (!ok) {
        error = "cannot finish " + path;
    }
    return ok;
}

}  // namespace assets
