#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture2D;

/// A picture: a texture rectangle (usually a sprite frame) drawn over the content size, so
/// setting the content size stretches it. Anchor point (0.5, 0.5).
///
/// Missing pictures: the create functions never return null for a frame or file that does not
/// exist. The sprite shows the logged 2x2 magenta placeholder instead, and isPlaceholder() is
/// how a caller finds out (a screen logs its own error for a missing background that way).
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPoints);

    void setSpriteFrame(const std::string& name);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    /// The frame name the sprite was given ("" when it shows a file or a texture).
    const std::string& getSpriteFrameName() const { return frameName_; }
    /// Shows a whole picture (file or texture); the content size becomes its size.
    void setTexture(const std::string& file);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    /// True while the sprite shows the placeholder of a missing frame or file.
    bool isPlaceholder() const;
    /// Shows a rectangle (points) of the current texture; the content size becomes its size.
    void setTextureRect(const Rect& rectInPoints);
    Rect getTextureRect() const;
    void setProgramState(ProgramState* state) {
        if (state != programState_.get()) showChanged();
        programState_ = state;
    }
    ProgramState* getProgramState() const { return programState_.get(); }
    void setBlendFunc(const BlendFunc& blend) { showChange(blend_, blend); }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setFlippedX(bool flipped) { showChange(flippedX_, flipped); }
    void setFlippedY(bool flipped) { showChange(flippedY_, flipped); }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;
    std::string describe() const override;

protected:
    Sprite();

private:
    void showFrame(SpriteFrame* frame);

    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    std::string frameName_;
    std::string fileName_;
    RefPtr<ProgramState> programState_;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace eng
