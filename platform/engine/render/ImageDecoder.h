#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace eng {

/// A picture as a texture keeps it: RGBA8 with premultiplied alpha, rows top to bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    PixelBuffer pixels;
    bool opaque = false;
    /// Why the picture could not be decoded; empty when it was.
    std::string error;
};

/// A picture whose size is known and whose pixels are on their way.
struct PendingImage {
    int width = 0;
    int height = 0;
    std::future<DecodedImage> pixels;
    /// Why the file cannot be a picture (unreadable, no PNG or JPEG, a damaged header); empty
    /// when `pixels` will come.
    std::string error;
};

/// Decodes PNG and JPEG files straight into a texture's buffer: the decoder writes each row
/// once, where it stays, premultiplied while the row is still in the cache. Safe to call from
/// any thread (each call has its own decoder state).
class ImageDecoder {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    /// Reads the file and its header now; the pixels are decoded on another thread at once
    /// (std::launch::async) or by the first thread that asks for them (std::launch::deferred).
    static PendingImage open(const std::string& path, std::launch when);
    /// The whole file, or null (and the reason) when it cannot be read.
    static Bytes readFile(const std::string& path, std::string& error);
    /// The picture's size from its header alone; false (and the reason) when the bytes are no
    /// PNG or JPEG or their header is damaged.
    static bool readSize(const std::vector<std::uint8_t>& bytes, int& width, int& height, std::string& error);
    /// Decodes the whole picture; on failure `error` says why and there are no pixels.
    static DecodedImage decode(const std::vector<std::uint8_t>& bytes);
    /// Premultiplies straight-alpha RGBA pixels where they lie; true when every one is opaque.
    static bool premultiply(std::uint8_t* rgba, std::size_t pixels);
    /// Pictures decoded in this process so far (how tests see what a load costs).
    static std::size_t decodeCount();
};

}  // namespace eng
