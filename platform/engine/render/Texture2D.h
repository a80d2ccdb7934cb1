#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace eng {

/// A picture in memory, ready for a backend to upload. Pixels are RGBA8 with premultiplied
/// alpha, rows top to bottom; the GL renderer keeps its own handle in the texture and
/// re-uploads when the version changes.
class Texture2D : public Ref {
public:
    /// From straight-alpha pixels (premultiplied here).
    static Texture2D* createWithImage(const Image& image, const std::string& path = {});
    /// Decodes a picture file (PNG, JPEG); null and a log line when it cannot.
    static Texture2D* createWithFile(const std::string& fullPath);
    /// The 2x2 magenta stand-in for a missing picture.
    static Texture2D* createPlaceholder(const std::string& missingPath);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    /// Size in points (pixels divided by the director's content scale factor).
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
    bool hasPremultipliedAlpha() const { return true; }
    /// Every pixel is fully opaque (a photograph, a backdrop).
    bool isOpaque() const { return opaque_; }
    const std::string& getPath() const { return path_; }
    bool isPlaceholder() const { return placeholder_; }
    /// Replaces the pixels (straight alpha); the backend re-uploads.
    void updateImage(const Image& image);
    unsigned getVersion() const { return version_; }
    void setAntiAlias(bool linear) { linear_ = linear; }
    bool isAntiAlias() const { return linear_; }

    // Backend bookkeeping (the GL renderer's texture name and the version it uploaded).
    std::uint32_t getBackendHandle() const { return handle_; }
    void setBackendHandle(std::uint32_t handle, unsigned uploadedVersion) const {
        handle_ = handle;
        uploadedVersion_ = uploadedVersion;
    }
    unsigned getUploadedVersion() const { return uploadedVersion_; }
    /// Called with the handle when a texture that has one is destroyed.
    static void setBackendReleaser(std::function<void(std::uint32_t)> releaser);

private:
    Texture2D() = default;
    void assign(const Image& image);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::string path_;
    bool placeholder_ = false;
    bool opaque_ = false;
    bool linear_ = true;
    unsigned version_ = 1;
    mutable std::uint32_t handle_ = 0;
    mutable unsigned uploadedVersion_ = 0;
};

}  // namespace eng
