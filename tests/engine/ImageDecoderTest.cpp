#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ImageDecoder.h"

using namespace eng;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Kind {
    const char* name;
    int colour;      // PNG_COLOR_TYPE_...
    int depth;       // bits per channel
    bool interlaced;
    bool smallChunks;  // the data split over many chunks
    int filters = PNG_ALL_FILTERS;
};

// A w x h picture of every kind the tests need, written by libpng: bytes of a fixed random
// sequence, a few of them repeated from the row above and the pixel before, so that Paeth's
// predictor meets its ties.
Bytes writePng(const Kind& kind, int w, int h) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out, [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, w, h, kind.depth, kind.colour, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, kind.filters);
    if (kind.smallChunks) png_set_compression_buffer_size(png, 64);
    if (kind.colour == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[4] = {{200, 10, 10}, {10, 200, 10}, {10, 10, 200}, {250, 250, 250}};
        png_byte alpha[3] = {0, 128, 255};
        png_set_PLTE(png, info, palette, 4);
        png_set_tRNS(png, info, alpha, 3, nullptr);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<Bytes> rows(h, Bytes(rowBytes));
    std::uint32_t random = 12345;
    for (int y = 0; y < h; ++y)
        for (std::size_t i = 0; i < rowBytes; ++i) {
            random = random * 1103515245u + 12345u;
            std::uint8_t& b = rows[y][i];
            b = static_cast<std::uint8_t>(random >> 16);
            if (random >> 30 == 0 && y > 0) b = rows[y - 1][i];
            if (random >> 30 == 1 && i >= static_cast<std::size_t>(channels)) b = rows[y][i - channels];
            if (kind.colour == PNG_COLOR_TYPE_PALETTE) b %= 4;
        }
    std::vector<png_bytep> pointers;
    for (Bytes& r : rows) pointers.push_back(r.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What the pictures looked like before: SDL_image's decoder, widened to RGBA and premultiplied.
DecodedImage sdlImage(const Bytes& bytes) {
    DecodedImage out;
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!surface) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    out.width = rgba->w;
    out.height = rgba->h;
    out.opaque = true;
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        out.opaque = ImageDecoder::premultiply(row, rgba->w) && out.opaque;
        out.pixels.insert(out.pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

TEST(ImageDecoderTest, PremultiplyingGivesTheRoundedDownProductForEveryColourAndAlpha) {
    // Every colour with every alpha, then a tail of 0 to 4 pixels past the last whole group.
    for (int tail = 0; tail <= 4; ++tail) {
        Bytes straight;
        for (int c = 0; c < 256; ++c)
            for (int a = 0; a < 256; ++a)
                straight.insert(straight.end(),
                                {std::uint8_t(c), std::uint8_t(255 - c), std::uint8_t(c / 3), std::uint8_t(a)});
        for (int i = 0; i < tail; ++i) straight.insert(straight.end(), {7, 8, 9, 100});
        Bytes done = straight;
        EXPECT_FALSE(ImageDecoder::premultiply(done.data(), done.size() / 4));
        for (std::size_t i = 0; i < done.size(); i += 4) {
            const unsigned a = straight[i + 3];
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(done[i + k], straight[i + k] * a / 255) << "pixel " << i / 4 << ", tail " << tail;
            ASSERT_EQ(done[i + 3], a);
        }
    }
    // Opaque is every pixel's alpha at 255, wherever the one exception sits.
    for (std::size_t pixels = 1; pixels <= 9; ++pixels) {
        Bytes opaque(pixels * 4, 255);
        EXPECT_TRUE(ImageDecoder::premultiply(opaque.data(), pixels));
        for (std::size_t at = 0; at < pixels; ++at) {
            Bytes one(pixels * 4, 255);
            one[at * 4 + 3] = 254;
            EXPECT_FALSE(ImageDecoder::premultiply(one.data(), pixels)) << pixels << " pixels, at " << at;
        }
    }
}

TEST(ImageDecoderTest, EveryKindOfPngGivesThePixelsTheFormerDecoderGave) {
    const Kind kinds[] = {
        {"RGBA, as the game packs it", PNG_COLOR_TYPE_RGBA, 8, false, false},
        {"RGBA, every row by Paeth", PNG_COLOR_TYPE_RGBA, 8, false, false, PNG_FILTER_PAETH},
        {"RGBA, every row by average", PNG_COLOR_TYPE_RGBA, 8, false, false, PNG_FILTER_AVG},
        {"RGBA, every row by the left", PNG_COLOR_TYPE_RGBA, 8, false, false, PNG_FILTER_SUB},
        {"RGBA, every row by the one above", PNG_COLOR_TYPE_RGBA, 8, false, false, PNG_FILTER_UP},
        {"RGBA over many chunks", PNG_COLOR_TYPE_RGBA, 8, false, true},
        {"RGBA interlaced", PNG_COLOR_TYPE_RGBA, 8, true, false},
        {"RGBA 16-bit", PNG_COLOR_TYPE_RGBA, 16, false, false},
        {"RGB", PNG_COLOR_TYPE_RGB, 8, false, false},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false},
        {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, false, false},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, false, false},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Odd sizes: rows that are no multiple of four pixels, and a single column.
        for (const auto& [w, h] : {std::pair{37, 23}, std::pair{1, 5}}) {
            const Bytes file = writePng(kind, w, h);
            ASSERT_FALSE(file.empty());
            int width = 0, height = 0;
            std::string error;
            ASSERT_TRUE(ImageDecoder::readSize(file, width, height, error)) << error;
            EXPECT_EQ(width, w);
            EXPECT_EQ(height, h);
            const DecodedImage ours = ImageDecoder::decode(file), theirs = sdlImage(file);
            ASSERT_TRUE(ours.error.empty()) << ours.error;
            ASSERT_EQ(ours.width, theirs.width);
            ASSERT_EQ(ours.height, theirs.height);
            EXPECT_EQ(ours.opaque, theirs.opaque);
            EXPECT_TRUE(ours.pixels == theirs.pixels);
        }
    }
}

// Buffers of two megabytes and more are mapped on their own, smaller ones come from the heap:
// pictures on both sides of that line keep every pixel.
TEST(ImageDecoderTest, PicturesOnEitherSideOfTheMappedBufferSizeKeepTheirPixels) {
    constexpr int kWidth = 1024;
    const std::size_t mappedFrom = std::size_t{2} << 20;
    const std::size_t rowsBelow = mappedFrom / (kWidth * 4 + 1);
    for (const int h : {static_cast<int>(rowsBelow), static_cast<int>(rowsBelow) + 1}) {
        SCOPED_TRACE(h);
        const Bytes file = writePng({"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false}, kWidth, h);
        ASSERT_FALSE(file.empty());
        const DecodedImage ours = ImageDecoder::decode(file), theirs = sdlImage(file);
        ASSERT_TRUE(ours.error.empty()) << ours.error;
        EXPECT_TRUE(ours.pixels == theirs.pixels);
        // A copy and a move keep them too (a texture takes its pixels by either).
        PixelBuffer copy = ours.pixels;
        const PixelBuffer moved = std::move(copy);
        EXPECT_TRUE(moved == theirs.pixels);
    }
}

TEST(ImageDecoderTest, ADamagedPictureIsRefusedWithTheReasonAndNoPixels) {
    const Bytes good = writePng({"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false}, 16, 16);
    const Bytes goodInterlaced = writePng({"RGBA interlaced", PNG_COLOR_TYPE_RGBA, 8, true, false}, 16, 16);
    const std::size_t data = 33;  // the first chunk after the header: the picture's data
    ASSERT_EQ(std::string(good.begin() + data + 4, good.begin() + data + 8), "IDAT");
    const std::size_t dataLength = png_get_uint_32(&good[data]);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes badChecksum = good, badStream = good, cut(good.begin(), good.begin() + data + 8 + dataLength / 2),
          cutInterlaced(goodInterlaced.begin(), goodInterlaced.begin() + goodInterlaced.size() / 2);
    badChecksum[data + 8 + dataLength] ^= 1;
    // A byte of the stream changed and the chunk's checksum made to fit: only the inflater sees it.
    badStream[data + 8 + 2] ^= 0x5a;
    const std::uint32_t fitted = libdeflate_crc32(0, &badStream[data + 4], dataLength + 4);
    for (int i = 0; i < 4; ++i)
        badStream[data + 8 + dataLength + i] = static_cast<std::uint8_t>(fitted >> (24 - 8 * i));
    for (const Case& c : {Case{"a data chunk's checksum wrong", badChecksum}, Case{"a damaged stream", badStream},
                          Case{"cut in the middle of its data", cut}, Case{"interlaced, cut in half", cutInterlaced},
                          Case{"no picture at all", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}}}) {
        const DecodedImage image = ImageDecoder::decode(c.bytes);
        EXPECT_FALSE(image.error.empty()) << c.name;
        EXPECT_TRUE(image.pixels.empty()) << c.name;
    }
    // The header alone: the size is read without the rest, a damaged header is refused.
    int w = 0, h = 0;
    std::string error;
    EXPECT_TRUE(ImageDecoder::readSize(cut, w, h, error));
    Bytes badHeader(good.begin(), good.begin() + 20);
    EXPECT_FALSE(ImageDecoder::readSize(badHeader, w, h, error));
    EXPECT_FALSE(error.empty());
}
