#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace eng {

namespace {
std::function<void(std::uint32_t)>& releaser() {
    static std::function<void(std::uint32_t)> r;
    return r;
}
}  // namespace

void Texture2D::setBackendReleaser(std::function<void(std::uint32_t)> r) { releaser() = std::move(r); }

Texture2D::~Texture2D() {
    if (handle_ != 0 && releaser()) releaser()(handle_);
}

void Texture2D::assign(const Image& image) {
    width_ = image.width;
    height_ = image.height;
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    const std::size_t n = std::min(pixels_.size(), image.rgba.size());
    opaque_ = n == pixels_.size();
    for (std::size_t i = 0; i + 3 < n; i += 4) {
        const unsigned a = image.rgba[i + 3];
        opaque_ = opaque_ && a == 255;
        pixels_[i] = static_cast<std::uint8_t>(image.rgba[i] * a / 255);
        pixels_[i + 1] = static_cast<std::uint8_t>(image.rgba[i + 1] * a / 255);
        pixels_[i + 2] = static_cast<std::uint8_t>(image.rgba[i + 2] * a / 255);
        pixels_[i + 3] = static_cast<std::uint8_t>(a);
    }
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
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        Log::error("Texture2D: cannot decode '" + fullPath + "': " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::error("Texture2D: cannot convert '" + fullPath + "': " + SDL_GetError());
        return nullptr;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * image.width * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return createWithImage(image, fullPath);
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
    assign(image);
    ++version_;
    Director::getInstance()->setNeedsRedraw();
}

}  // namespace eng
