/*
 * Turns a frame name, a file, a texture or a rectangle into one SpriteFrame and draws it as a quad
 * stretched over the content size. The factories make an empty sprite and pass their argument to a
 * setter; the setters go through showFrame(), which keeps frame, texture and content size in step.
 * The names are recorded after that call and serve queries, not drawing.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {
// The rectangle is in pixels. Each call makes a new frame, so showFrame() sees a change even for
// the same texture.
SpriteFrame* wholeTextureFrame(Texture2D* texture) {
    return SpriteFrame::create(texture, Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                             static_cast<float>(texture->getPixelsHigh())));
}

SpriteFrame* placeholderFrame() { return wholeTextureFrame(TextureCache::getInstance()->getPlaceholderTexture()); }
}  // namespace

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite* Sprite::create() {
    auto* s = new Sprite();
    s->autorelease();
    return s;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = create();
    s->setTexture(file);
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* s = create();
    s->setSpriteFrame(name);
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = create();
    s->setSpriteFrame(frame);
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* s = create();
    s->setTexture(texture);
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPoints) {
    Sprite* s = createWithTexture(texture);
    // Needs the texture set above; without one it would return at once.
    s->setTextureRect(rectInPoints);
    return s;
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name);
    if (!frame) {
        Log::error("Sprite: frame '" + name + "' not found; showing a placeholder");
        frame = placeholderFrame();
    }
    showFrame(frame);
    // Kept even when the placeholder is shown, so describe() still tells which frame was asked
    // for.
    frameName_ = name;
    fileName_.clear();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        Log::error("Sprite: null frame; showing a placeholder");
        frame = placeholderFrame();
    }
    showFrame(frame);
    frameName_.clear();
    fileName_.clear();
}

void Sprite::showFrame(SpriteFrame* frame) {
    // Compared before frame_ is overwritten, or no change would be noticed.
    if (frame != frame_.get()) showChanged();
    frame_ = frame;
    texture_ = frame->getTexture();
    // Replaces any size set earlier, so a stretched sprite has to be stretched again after its
    // picture changes.
    Node::setContentSize(frame->getOriginalSize());
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::getInstance()->addImage(file));
    // Set last, because the texture overload clears both names.
    fileName_ = file;
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) {
        Log::error("Sprite: null texture; showing a placeholder");
        texture = TextureCache::getInstance()->getPlaceholderTexture();
    }
    showFrame(wholeTextureFrame(texture));
    frameName_.clear();
    fileName_.clear();
}

void Sprite::setTextureRect(const Rect& rectInPoints) {
    if (!texture_) return;
    const float csf = Director::getInstance()->getContentScaleFactor();
    // Points become pixels: at a scale factor of 2, a 30x40 rectangle at (10, 20) becomes 60x80 at
    // (20, 40).
    showFrame(SpriteFrame::create(texture_.get(), Rect(rectInPoints.origin * csf, rectInPoints.size * csf)));
}

Rect Sprite::getTextureRect() const { return frame_ ? frame_->getRect() : Rect(); }

void Sprite::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
    if (!frame_ || !texture_) return;
    const Size content = getContentSize();
    const Size untrimmed = frame_->getOriginalSize();
    const Rect rect = frame_->getRect();
    // Guards the divisions below.
    if (untrimmed.width <= 0.f || untrimmed.height <= 0.f) return;
    // The frame's rectangle sits inside its untrimmed size; all of it stretches to the content.
    const float sx = content.width / untrimmed.width;
    const float sy = content.height / untrimmed.height;
    const Vec2 offset = frame_->getOffset();
    // The offset is measured between the centres of the trimmed and untrimmed rectangles. With 100
    // untrimmed, 60 trimmed, offset 5 and content width 200, sx is 2, x0 is (20 + 5) * 2 = 50 and
    // x1 is 170.
    const float x0 = ((untrimmed.width - rect.size.width) / 2.f + offset.x) * sx;
    const float y0 = ((untrimmed.height - rect.size.height) / 2.f + offset.y) * sy;
    const float x1 = x0 + rect.size.width * sx;
    const float y1 = y0 + rect.size.height * sy;

    // Texture coordinates: v = 0 at the top row of the texture.
    const Rect px = frame_->getRectInPixels();
    const float tw = static_cast<float>(texture_->getPixelsWide());
    const float th = static_cast<float>(texture_->getPixelsHigh());
    Vec2 bl, br, tl, tr;
    if (frame_->isRotated()) {
        // Stored turned 90 degrees clockwise: the region is height x width in the atlas.
        const float u0 = px.origin.x / tw, u1 = (px.origin.x + px.size.height) / tw;
        const float v0 = px.origin.y / th, v1 = (px.origin.y + px.size.width) / th;
        // Turning clockwise moves the picture's bottom-left corner to the region's top left and
        // its bottom-right corner to the region's bottom left. A 30x40 frame at (10, 20) thus
        // covers u from 10 to 50 and v from 20 to 50, before division by the texture size.
        bl = {u0, v0};
        br = {u0, v1};
        tl = {u1, v0};
        tr = {u1, v1};
    } else {
        const float u0 = px.origin.x / tw, u1 = (px.origin.x + px.size.width) / tw;
        const float v0 = px.origin.y / th, v1 = (px.origin.y + px.size.height) / th;
        bl = {u0, v1};
        br = {u1, v1};
        tl = {u0, v0};
        tr = {u1, v0};
    }
    if (flippedX_) {
        std::swap(bl, br);
        std::swap(tl, tr);
    }
    if (flippedY_) {
        std::swap(bl, tl);
        std::swap(br, tr);
    }
    // The colour is multiplied by the opacity to match the default premultiplied blending: red 200
    // at opacity 128 gives 100.
    const Color4B c(static_cast<std::uint8_t>(color.r * opacity / 255), static_cast<std::uint8_t>(color.g * opacity / 255),
                    static_cast<std::uint8_t>(color.b * opacity / 255), opacity);
    const Vertex vertices[4] = {{world.apply({x0, y0}), c, bl},
                                {world.apply({x1, y0}), c, br},
                                {world.apply({x0, y1}), c, tl},
                                {world.apply({x1, y1}), c, tr}};
    static const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(texture_.get(), vertices, indices, programState_.get(), blend_);
}

// Asks the texture, so a rectangle cut from the placeholder still counts; an empty sprite does
// not.
bool Sprite::isPlaceholder() const { return texture_ && texture_->isPlaceholder(); }

std::string Sprite::describe() const { return !frameName_.empty() ? frameName_ : fileName_; }

}  // namespace eng
