#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"

namespace eng {

/// A picture in memory, ready for a backend to upload. Pixels are RGBA8 with premultiplied
/// alpha, rows top to bottom; the GL renderer keeps its own handle in the texture and
/// re-uploads when the version changes. A picture file's pixels are decoded when they are
/// first needed (drawn, read or asked whether opaque), so a sheet that is loaded but not shown
/// costs only its header.
class Texture2D : public Ref {
public:
    /// From straight-alpha pixels (premultiplied here).
    static Texture2D* createWithImage(const Image& image, const std::string& path = {});
    /// A picture file (PNG, JPEG), its header read now; null and a log line when it is no
    /// picture. Pixels the decoder cannot make later show magenta, with a log line.
    static Texture2D* createWithFile(const std::string& fullPath);
    /// A picture opened by ImageDecoder::open (perhaps decoding on another thread already).
    static Texture2D* createWithPending(PendingImage pending, const std::string& fullPath);
    /// The 2x2 magenta stand-in for a missing picture.
    static Texture2D* createPlaceholder(const std::string& missingPath);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    /// Size in points (pixels divided by the director's content scale factor).
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    const PixelBuffer& getPixels() const {
        settle();
        return pixels_;
    }
    bool hasPremultipliedAlpha() const { return true; }
    /// Every pixel is fully opaque (a photograph, a backdrop).
    bool isOpaque() const {
        settle();
        return opaque_;
    }
    /// The pixels are in memory (a picture file's are decoded on first use).
    bool isDecoded() const { return !pending_.valid(); }
    const std::string& getPath() const { return path_; }
    bool isPlaceholder() const { return placeholder_; }
    /// Replaces the pixels (straight alpha); the backend re-uploads.
    void updateImage(const Image& image);
    unsigned getVersion() const { return version_; }
    /// Names this texture among every texture of the program's life, so that a texture made
    /// where a destroyed one stood is not taken for it.
    std::uint64_t getSerial() const { return serial_; }
    void setAntiAlias(bool linear) { linear_ = linear; }
    bool isAntiAlias() const { return linear_; }

    // Backend bookkeeping: what the renderer that drew it last knows it by (TextureHandles).
    std::uint64_t getBackendHandle() const { return handle_; }
    void setBackendHandle(std::uint64_t handle) const { handle_ = handle; }
    /// Called with the handle when a texture that has one is destroyed.
    static void setBackendReleaser(std::function<void(std::uint64_t)> releaser);

private:
    Texture2D();
    void assign(const Image& image);
    // Takes the pending pixels (waiting for their decoder where it still runs).
    void settle() const {
        if (pending_.valid()) takePending();
    }
    void takePending() const;

    int width_ = 0;
    int height_ = 0;
    mutable PixelBuffer pixels_;
    mutable std::future<DecodedImage> pending_;
    std::string path_;
    bool placeholder_ = false;
    mutable bool opaque_ = false;
    bool linear_ = true;
    unsigned version_ = 1;
    std::uint64_t serial_;
    mutable std::uint64_t handle_ = 0;
};

}  // namespace eng
