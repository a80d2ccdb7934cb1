#pragma once

#include "engine/scene/LayerColor.h"

namespace eng {

/// A rectangle shaded from a start colour to an end colour in the direction of a vector
/// (default (0, -1): start at the top, end at the bottom).
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& direction);

    void setStartColor(const Color4B& color) { showChange(start_, color); }
    void setEndColor(const Color4B& color) { showChange(end_, color); }
    const Color4B& getStartColor() const { return start_; }
    const Color4B& getEndColor() const { return end_; }
    void setVector(const Vec2& direction) { showChange(direction_, direction); }
    const Vec2& getVector() const { return direction_; }

protected:
    void cornerColors(std::uint8_t displayedOpacity, Color3B displayedColor, Color4F out[4]) const override;

private:
    LayerGradient() = default;
    Color4B start_, end_;
    Vec2 direction_{0.f, -1.f};
};

}  // namespace eng
