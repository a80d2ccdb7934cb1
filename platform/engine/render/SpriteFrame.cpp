/*
 * Stores a frame's measurements in texture pixels and divides by the director's content scale
 * factor on every call for points, so the results follow a change of that factor.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Director.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                 const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    f->rect_ = rectInPixels;
    f->rotated_ = rotated;
    f->offset_ = offsetInPixels;
    // Without a positive original size the rectangle's own size is used, so a 40x50 rectangle
    // given a 0x0 original reports 40x50.
    f->originalSize_ = originalSizeInPixels.width > 0.f && originalSizeInPixels.height > 0.f
                           ? originalSizeInPixels
                           : rectInPixels.size;
    f->autorelease();
    return f;
}

Rect SpriteFrame::getRect() const {
    const float csf = Director::getInstance()->getContentScaleFactor();
    return Rect(rect_.origin / csf, rect_.size / csf);
}

Size SpriteFrame::getOriginalSize() const { return originalSize_ / Director::getInstance()->getContentScaleFactor(); }

Vec2 SpriteFrame::getOffset() const { return offset_ / Director::getInstance()->getContentScaleFactor(); }

}  // namespace eng
