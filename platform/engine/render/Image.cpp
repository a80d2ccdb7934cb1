/*
 * Gives bounds-checked access to an image's RGBA bytes and writes them to a PNG through libpng.
 * savePNG checks the buffer and owns the file and the libpng structs, while writeRows makes the
 * calls that can jump out on an error, so cleanup runs on either outcome.
 */
#include "engine/render/Renderer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "engine/base/Log.h"

namespace eng {

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Rows are packed without padding: at width 10, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 =
    // 48.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    if (i + 3 >= rgba.size()) return {0, 0, 0, 0};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

namespace {

// libpng leaves by longjmp on an error, so nothing in this frame has a destructor; the file and
// the write state belong to the caller.
bool writeRows(png_structp png, png_infop info, const Image& image) {
    // A libpng error in any call below lands here a second time with a nonzero value.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4);
    png_write_end(png, info);
    return true;
}

}  // namespace

bool Image::savePNG(const std::string& path) const {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        Log::error("Image: nothing to save to " + path);
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::error("Image: cannot write " + path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info != nullptr;
    if (ok) {
        png_init_io(png, file);
        ok = writeRows(png, info, *this);
    }
    // Also reached when either create call returned null, which libpng accepts here.
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that it runs even after a failure; its own result counts because
    // buffered bytes may only reach the disk now.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) Log::error("Image: cannot write " + path);
    return ok;
}

}  // namespace eng
