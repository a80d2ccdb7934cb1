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

// Premultiplies straight-alpha RGBA pixels where they lie; true when every one is opaque.
bool premultiplyInPlace(std::uint8_t* rgba, std::size_t pixels) {
    bool opaque = true;
    for (std::uint8_t* p = rgba; p != rgba + pixels * 4; p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        opaque = false;
        p[0] = static_cast<std::uint8_t>(p[0] * a / 255);
        p[1] = static_cast<std::uint8_t>(p[1] * a / 255);
        p[2] = static_cast<std::uint8_t>(p[2] * a / 255);
    }
    return opaque;
}

}  // namespace

void Texture2D::setBackendReleaser(std::function<void(std::uint32_t)> r) { releaser() = std::move(r); }

Texture2D::~Texture2D() {
    if (handle_ != 0 && releaser()) releaser()(handle_);
}

void Texture2D::assign(const Image& image) {
    width_ = image.width;
    height_ = image.height;
    const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
    const std::size_t n = std::min(size, image.rgba.size()) / 4 * 4;
    pixels_.assign(image.rgba.begin(), image.rgba.begin() + static_cast<std::ptrdiff_t>(n));
    opaque_ = premultiplyInPlace(pixels_.data(), n / 4) && n == size;
    pixels_.resize(size);  // a short image ends in clear pixels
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
    SDL_Surface* rgba = IMG_Load(fullPath.c_str());
    if (!rgba) {
        Log::error("Texture2D: cannot decode '" + fullPath + "': " + IMG_GetError());
        return nullptr;
    }
    // Pictures with alpha come from the decoder as RGBA already; others (a photograph's RGB)
    // are widened once.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rgba);
        rgba = converted;
        if (!rgba) {
            Log::error("Texture2D: cannot convert '" + fullPath + "': " + SDL_GetError());
            return nullptr;
        }
    }
    if (rgba->w <= 0 || rgba->h <= 0) {
        Log::error("Texture2D: invalid image '" + fullPath + "'");
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    auto* t = new Texture2D();
    t->width_ = rgba->w;
    t->height_ = rgba->h;
    t->path_ = fullPath;
    // Premultiplied where the decoder left it, then one copy into the texture.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    t->pixels_.reserve(row * static_cast<std::size_t>(rgba->h));
    t->opaque_ = true;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        auto* line = static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        t->opaque_ = premultiplyInPlace(line, static_cast<std::size_t>(rgba->w)) && t->opaque_;
        t->pixels_.insert(t->pixels_.end(), line, line + row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    t->autorelease();
    return t;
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
