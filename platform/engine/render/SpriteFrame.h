#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace eng {

/// A named rectangle of a texture. The rectangle is in texture pixels (y from the top); a
/// rotated frame is stored turned 90 degrees clockwise in the texture.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels, bool rotated = false,
                               const Vec2& offsetInPixels = Vec2(), const Size& originalSizeInPixels = Size());

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffsetInPixels() const { return offset_; }
    const Size& getOriginalSizeInPixels() const { return originalSize_; }
    /// Sizes in points (content scale factor applied).
    Rect getRect() const;
    Size getOriginalSize() const;
    Vec2 getOffset() const;
    /// True for the stand-in of a frame that was not found.
    bool isPlaceholder() const { return texture_ && texture_->isPlaceholder(); }

private:
    SpriteFrame() = default;
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace eng
