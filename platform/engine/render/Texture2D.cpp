/*
 * Holds a picture's pixels either ready in memory or as a pending decode that is taken on first
 * need. Images given directly are premultiplied at once by assign; files supply only their size at
 * creation, and takePending fills in the pixels later. The size is therefore fixed before
 * decoding, and the pixel buffer has to match it whatever the decoder returns.
 */
#include "engine/render/Texture2D.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace eng {

namespace {

std::function<void(std::uint64_t)>& releaser() {
    static std::function<void(std::uint64_t)> r;
    return r;
}

}  // namespace

void Texture2D::setBackendReleaser(std::function<void(std::uint64_t)> r) { releaser() = std::move(r); }

Texture2D::~Texture2D() {
    if (handle_ != 0 && releaser()) releaser()(handle_);
}

void Texture2D::assign(const Image& image) {
    width_ = image.width;
    height_ = image.height;
    const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
    // Cuts the input to whole pixels: a 2x2 image needs 16 bytes, so if only 10 are given, 8 are
    // used. updateImage can pass such a short image; createWithImage refuses it.
    const std::size_t n = std::min(size, image.rgba.size()) / 4 * 4;
    pixels_.assign(image.rgba.begin(), image.rgba.begin() + static_cast<std::ptrdiff_t>(n));
    // premultiply stands first so that it runs for a short image too, which then counts as not
    // opaque because of its clear pixels.
    opaque_ = ImageDecoder::premultiply(pixels_.data(), n / 4) && n == size;
    pixels_.resize(size);  // a short image ends in clear pixels
}

Texture2D::Texture2D() {
    // Atomic, so textures made on different threads still get distinct serials. The first is 1,
    // which leaves 0 unused.
    static std::atomic<std::uint64_t> made{0};
    serial_ = ++made;
}

Texture2D* Texture2D::createWithImage(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::error("Texture2D: invalid image '" + path + "'");
        return nullptr;
    }
    auto* t = new Texture2D();
    t->assign(image);
    t->path_ = path;
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    return createWithPending(ImageDecoder::open(fullPath, std::launch::deferred), fullPath);
}

Texture2D* Texture2D::createWithPending(PendingImage pending, const std::string& fullPath) {
    if (!pending.error.empty()) {
        Log::error("Texture2D: cannot decode '" + fullPath + "': " + pending.error);
        return nullptr;
    }
    auto* t = new Texture2D();
    t->width_ = pending.width;
    t->height_ = pending.height;
    t->path_ = fullPath;
    t->pending_ = std::move(pending.pixels);
    t->autorelease();
    return t;
}

void Texture2D::takePending() const {
    // get() leaves the future invalid, so settle calls this once per pending picture. A deferred
    // decode runs right here, while one on another thread is waited for.
    DecodedImage image = pending_.get();
    if (image.error.empty() && (image.width != width_ || image.height != height_))
        image.error = "its size changed after its header was read";
    if (!image.error.empty()) {
        // The sprites already measured the picture by its header: it keeps its size, in magenta.
        Log::error("Texture2D: cannot decode '" + path_ + "': " + image.error);
        pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
        for (std::size_t i = 0; i < pixels_.size(); i += 4) {
            pixels_[i] = pixels_[i + 2] = pixels_[i + 3] = 255;
            pixels_[i + 1] = 0;
        }
        opaque_ = true;
        return;
    }
    pixels_ = std::move(image.pixels);
    opaque_ = image.opaque;
}

Texture2D* Texture2D::createPlaceholder(const std::string& missingPath) {
    Image image;
    image.width = 2;
    image.height = 2;
    // Four magenta pixels, filled in place: GCC 12 at -O3 misreads repeated inserts as an
    // overflow.
    image.rgba.assign(4 * 4, 255);
    for (std::size_t i = 1; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    Texture2D* t = createWithImage(image, missingPath);
    t->placeholder_ = true;
    return t;
}

Size Texture2D::getContentSize() const {
    const float csf = Director::getInstance()->getContentScaleFactor();
    return Size(static_cast<float>(width_) / csf, static_cast<float>(height_) / csf);
}

void Texture2D::updateImage(const Image& image) {
    if (image.width <= 0 || image.height <= 0) return;
    // Drops a decode not yet taken; otherwise the next settle would overwrite the new pixels with
    // the file's.
    pending_ = {};
    assign(image);
    ++version_;
    Director::getInstance()->setNeedsRedraw();
}

}  // namespace eng
