#pragma once

#include "engine/scene/Node.h"

namespace eng {

/// A filled rectangle of its content size (default: the design size); its opacity is the
/// colour's alpha. Positioned by its lower-left corner.
class LayerColor : public Node {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

protected:
    LayerColor();
    bool initWithColor(const Color4B& color, float width, float height);
    /// Straight-alpha colours of the corners: bottom-left, bottom-right, top-left, top-right.
    virtual void cornerColors(std::uint8_t displayedOpacity, Color3B displayedColor, Color4F out[4]) const;
};

}  // namespace eng
