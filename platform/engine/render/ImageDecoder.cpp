#include "engine/render/ImageDecoder.h"

#include <jpeglib.h>
#include <libdeflate.h>
#include <png.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <atomic>
#include <cstdlib>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace eng {

namespace {

std::atomic<std::size_t> decoded{0};

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isPng(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0;
}

bool isJpeg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Pictures wider or higher than this are refused before anything is allocated for them.
constexpr std::uint32_t kLargestSide = 16384;

// --- PNG: the packed pictures' own kind ---
//
// Every picture the game packs is 8-bit RGBA without interlacing. Those are inflated in one call
// straight into the texture's buffer (a whole-buffer inflater is several times faster than
// libpng's stream) and unfiltered there, each row moving down over its filter byte as it goes;
// every other kind of PNG goes through libpng.

enum class Plain { Decoded, Failed, OtherKind };

// Paeth's predictor for four bytes at a time, the one filter whose chain of pixels costs most.
void unpaeth(std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* up, std::size_t stride) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto widen = [zero](const std::uint8_t* p) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(v)), zero);
    };
    auto pick = [](__m128i mask, __m128i yes, __m128i no) {
        return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    };
    auto magnitude = [zero](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
    __m128i left = zero, upLeft = zero;
    for (std::size_t x = 0; x < stride; x += 4) {
        const __m128i above = widen(up + x);
        // With p = left + above - upLeft: |p - left|, |p - above| and |p - upLeft|.
        __m128i toLeft = _mm_sub_epi16(above, upLeft), toAbove = _mm_sub_epi16(left, upLeft);
        const __m128i toUpLeft = magnitude(_mm_add_epi16(toLeft, toAbove));
        toLeft = magnitude(toLeft);
        toAbove = magnitude(toAbove);
        const __m128i nearest = _mm_min_epi16(toUpLeft, _mm_min_epi16(toLeft, toAbove));
        // Ties go to the left, then to the one above.
        const __m128i predicted = pick(_mm_cmpeq_epi16(nearest, toLeft), left,
                                       pick(_mm_cmpeq_epi16(nearest, toAbove), above, upLeft));
        std::uint32_t raw;
        std::memcpy(&raw, in + x, 4);
        const __m128i pixel =
            _mm_add_epi8(_mm_cvtsi32_si128(static_cast<int>(raw)), _mm_packus_epi16(predicted, predicted));
        const std::uint32_t done = static_cast<std::uint32_t>(_mm_cvtsi128_si32(pixel));
        std::memcpy(out + x, &done, 4);
        left = _mm_unpacklo_epi8(pixel, zero);
        upLeft = above;
    }
#else
    for (std::size_t x = 0; x < stride; ++x) {
        const int a = x >= 4 ? out[x - 4] : 0, b = up[x], c = x >= 4 ? up[x - 4] : 0;
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        out[x] = static_cast<std::uint8_t>(in[x] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
    }
#endif
}

// Bytewise sums of two words, without carries from one byte into the next.
template <typename Word>
Word addBytes(Word a, Word b) {
    constexpr Word low7 = static_cast<Word>(0x7f7f7f7f7f7f7f7fULL), high = static_cast<Word>(0x8080808080808080ULL);
    return static_cast<Word>(((a & low7) + (b & low7)) ^ ((a ^ b) & high));
}

template <typename Word>
Word loadWord(const std::uint8_t* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

template <typename Word>
void storeWord(std::uint8_t* p, Word w) {
    std::memcpy(p, &w, sizeof w);
}

// Undoes one row's filter. `out` lies at or below `in` in the same buffer, so every byte is read
// before anything is written over it; `up` is the row above, already done.
bool unfilter(int filter, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* up, std::size_t stride) {
    switch (filter) {
        case 0: std::memmove(out, in, stride); return true;
        case 1: {
            // A pixel at a time (rows are whole pixels), each word read before its place is written.
            std::uint32_t left = 0;
            for (std::size_t x = 0; x < stride; x += 4) {
                left = addBytes(loadWord<std::uint32_t>(in + x), left);
                storeWord(out + x, left);
            }
            return true;
        }
        case 2: {
            std::size_t x = 0;
            for (; x + 8 <= stride; x += 8)
                storeWord(out + x, addBytes(loadWord<std::uint64_t>(in + x), loadWord<std::uint64_t>(up + x)));
            for (; x < stride; ++x) out[x] = static_cast<std::uint8_t>(in[x] + up[x]);
            return true;
        }
        case 3:
            for (std::size_t x = 0; x < 4; ++x) out[x] = static_cast<std::uint8_t>(in[x] + (up[x] >> 1));
            for (std::size_t x = 4; x < stride; ++x)
                out[x] = static_cast<std::uint8_t>(in[x] + ((out[x - 4] + up[x]) >> 1));
            return true;
        case 4: unpaeth(out, in, up, stride); return true;
        default: return false;
    }
}

bool chunkIntact(const std::uint8_t* chunk, std::uint32_t length) {
    return libdeflate_crc32(0, chunk + 4, length + 4) == bigEndian32(chunk + 8 + length);
}

Plain decodePlainPng(const std::vector<std::uint8_t>& bytes, DecodedImage& out) {
    const std::uint8_t* ihdr = bytes.data() + 8;
    if (bytes.size() < 33 || bigEndian32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) return Plain::OtherKind;
    // 8 bits, RGBA, the standard compression and filters, no interlacing.
    if (ihdr[16] != 8 || ihdr[17] != 6 || ihdr[18] != 0 || ihdr[19] != 0 || ihdr[20] != 0) return Plain::OtherKind;
    const std::uint32_t w = bigEndian32(ihdr + 8), h = bigEndian32(ihdr + 12);
    if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) {
        out.error = "the picture's size is out of range";
        return Plain::Failed;
    }
    if (!chunkIntact(ihdr, 13)) {
        out.error = "the header's checksum is wrong";
        return Plain::Failed;
    }
    // The compressed stream, gathered only when it is split over several chunks.
    const std::uint8_t* stream = nullptr;
    std::size_t streamSize = 0;
    std::vector<std::uint8_t> gathered;
    for (std::size_t at = 33; at + 12 <= bytes.size();) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t length = bigEndian32(chunk);
        if (length > bytes.size() - at - 12) break;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) {
            if (!chunkIntact(chunk, length)) {
                out.error = "a data chunk's checksum is wrong";
                return Plain::Failed;
            }
            if (!stream) {
                stream = chunk + 8;
                streamSize = length;
            } else {
                if (gathered.empty()) gathered.assign(stream, stream + streamSize);
                gathered.insert(gathered.end(), chunk + 8, chunk + 8 + length);
            }
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    if (!gathered.empty()) {
        stream = gathered.data();
        streamSize = gathered.size();
    }
    if (!stream) {
        out.error = "the picture has no data";
        return Plain::Failed;
    }
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    // Each row arrives behind its filter byte; the rows move down over those bytes as they are
    // unfiltered, and the buffer ends h bytes shorter than it was filled.
    out.pixels.resize((stride + 1) * h);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) {
        out.error = "out of memory";
        return Plain::Failed;
    }
    const libdeflate_result inflated =
        libdeflate_zlib_decompress(inflater, stream, streamSize, out.pixels.data(), out.pixels.size(), nullptr);
    libdeflate_free_decompressor(inflater);
    if (inflated != LIBDEFLATE_SUCCESS) {
        out.error = "the compressed data is damaged or short";
        return Plain::Failed;
    }
    const std::vector<std::uint8_t> none(stride, 0);
    std::uint8_t* const base = out.pixels.data();
    out.opaque = true;
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint8_t* in = base + y * (stride + 1);
        std::uint8_t* row = base + y * stride;
        std::uint8_t* above = y > 0 ? row - stride : nullptr;
        if (!unfilter(in[0], row, in + 1, above ? above : none.data(), stride)) {
            out.error = "a row has an unknown filter";
            return Plain::Failed;
        }
        // The row above served its last prediction: premultiplied now, while it is in the cache.
        if (above) out.opaque = ImageDecoder::premultiply(above, w) && out.opaque;
    }
    out.opaque = ImageDecoder::premultiply(base + (h - 1) * stride, w) && out.opaque;
    out.pixels.resize(stride * h);
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    return Plain::Decoded;
}

// --- PNG: any other kind, through libpng ---

struct PngInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
    char error[200];
};

void pngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (count > in->size - in->at) png_error(png, "the file ends early");
    std::memcpy(out, in->data + in->at, count);
    in->at += count;
}

void pngError(png_structp png, png_const_charp message) {
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(in->error, sizeof in->error, "%s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// libpng leaves this function by longjmp on an error, so nothing in its frame has a destructor;
// the buffer belongs to the caller.
bool readPng(png_structp png, png_infop info, DecodedImage& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_byte type = png_get_color_type(png, info);
    // Whatever the file holds arrives as 8-bit RGBA: palettes, low bit depths and a
    // transparent-colour chunk expanded, 16 bits cut to 8, grey widened, opaque alpha added.
    png_set_expand(png);
    png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) png_error(png, "the picture's size is out of range");
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(w) * 4) png_error(png, "unexpected row layout");
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    out.opaque = true;
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < h; ++y) {
            std::uint8_t* row = out.pixels.data() + static_cast<std::size_t>(y) * w * 4;
            png_read_row(png, row, nullptr);
            // libpng keeps its own copy of the row before for the filters, so this row may be
            // premultiplied at once, while it is still in the cache.
            if (pass == passes - 1) out.opaque = ImageDecoder::premultiply(row, w) && out.opaque;
        }
    }
    return true;
}

DecodedImage decodePng(const std::vector<std::uint8_t>& bytes) {
    DecodedImage out;
    switch (decodePlainPng(bytes, out)) {
        case Plain::Decoded: return out;
        case Plain::Failed: out.pixels = {}; return out;
        case Plain::OtherKind: break;
    }
    PngInput in{bytes.data(), bytes.size(), 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        out.error = "out of memory";
        return out;
    }
    png_set_read_fn(png, &in, pngRead);
    // The chunks' own checksums still guard the data; the compressed stream's second one is not
    // worth a pass over every decoded byte.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    const bool ok = readPng(png, info, out);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        out = DecodedImage{};
        out.error = in.error;
    }
    return out;
}

// --- JPEG ---

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// As readPng: the frame holds nothing with a destructor, as libjpeg leaves it by longjmp.
bool readJpeg(jpeg_decompress_struct& info, JpegErrors& errors, const std::vector<std::uint8_t>& bytes,
              bool sizeOnly, DecodedImage& out) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kLargestSide ||
        info.image_height > kLargestSide) {
        std::snprintf(errors.message, sizeof errors.message, "the picture's size is out of range");
        return false;
    }
    out.width = static_cast<int>(info.image_width);
    out.height = static_cast<int>(info.image_height);
    if (sizeOnly) return true;
    // The decoder writes RGBA itself: a photograph needs neither a wider copy nor premultiplying.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height) {
        std::snprintf(errors.message, sizeof errors.message, "unexpected output size");
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(out.width) * 4;
    out.pixels.resize(stride * static_cast<std::size_t>(out.height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    out.opaque = true;
    return true;
}

DecodedImage readJpegFile(const std::vector<std::uint8_t>& bytes, bool sizeOnly) {
    DecodedImage out;
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegError;
    errors.manager.emit_message = jpegQuiet;
    const bool ok = readJpeg(info, errors, bytes, sizeOnly, out);
    jpeg_destroy_decompress(&info);
    if (!ok) {
        out = DecodedImage{};
        out.error = errors.message;
    }
    return out;
}

}  // namespace

bool ImageDecoder::premultiply(std::uint8_t* rgba, std::size_t pixels) {
    bool opaque = true;
    std::uint8_t* p = rgba;
    std::uint8_t* const end = rgba + pixels * 4;
#if defined(__SSE2__)
    // Four pixels at a time; c * a / 255 rounded down is exactly ((c * a + 1) * 257) >> 16 for
    // bytes, which one high multiply gives.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), by257 = _mm_set1_epi16(257);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto half = [&](__m128i channels) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xFF), 0xFF);
        const __m128i scaled = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(channels, alpha), one), by257);
        return _mm_or_si128(_mm_and_si128(alphaLanes, channels), _mm_andnot_si128(alphaLanes, scaled));
    };
    __m128i all = _mm_set1_epi8(-1);
    for (; end - p >= 16; p += 16) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        all = _mm_and_si128(all, four);
        const __m128i done = _mm_packus_epi16(half(_mm_unpacklo_epi8(four, zero)), half(_mm_unpackhi_epi8(four, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), done);
    }
    alignas(16) std::uint8_t seen[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(seen), all);
    opaque = (seen[3] & seen[7] & seen[11] & seen[15]) == 255;
#endif
    for (; p != end; p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        opaque = false;
        p[0] = static_cast<std::uint8_t>(p[0] * a / 255);
        p[1] = static_cast<std::uint8_t>(p[1] * a / 255);
        p[2] = static_cast<std::uint8_t>(p[2] * a / 255);
    }
    return opaque;
}

ImageDecoder::Bytes ImageDecoder::readFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = "cannot open it";
        return nullptr;
    }
    const std::streamoff size = file.tellg();
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(size > 0 ? static_cast<std::size_t>(size) : 0);
    file.seekg(0);
    if (size < 0 || !file.read(reinterpret_cast<char*>(bytes->data()), size)) {
        error = "cannot read it";
        return nullptr;
    }
    return bytes;
}

PendingImage ImageDecoder::open(const std::string& path, std::launch when) {
    PendingImage pending;
    Bytes bytes = readFile(path, pending.error);
    if (!bytes || !readSize(*bytes, pending.width, pending.height, pending.error)) return pending;
    pending.pixels = std::async(when, [bytes] { return decode(*bytes); });
    return pending;
}

bool ImageDecoder::readSize(const std::vector<std::uint8_t>& bytes, int& width, int& height, std::string& error) {
    if (isPng(bytes)) {
        // The header chunk comes first: its length (13), its name, then width and height.
        if (bytes.size() < 33 || bigEndian32(&bytes[8]) != 13 || std::memcmp(&bytes[12], "IHDR", 4) != 0) {
            error = "the PNG header is damaged";
            return false;
        }
        const std::uint32_t w = bigEndian32(&bytes[16]), h = bigEndian32(&bytes[20]);
        if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) {
            error = "the picture's size is out of range";
            return false;
        }
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    if (isJpeg(bytes)) {
        const DecodedImage header = readJpegFile(bytes, true);
        if (!header.error.empty()) {
            error = header.error;
            return false;
        }
        width = header.width;
        height = header.height;
        return true;
    }
    error = "neither a PNG nor a JPEG";
    return false;
}

DecodedImage ImageDecoder::decode(const std::vector<std::uint8_t>& bytes) {
    ++decoded;
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return readJpegFile(bytes, false);
    DecodedImage out;
    out.error = "neither a PNG nor a JPEG";
    return out;
}

std::size_t ImageDecoder::decodeCount() { return decoded; }

}  // namespace eng
