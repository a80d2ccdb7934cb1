/*
 * Shades a rectangle between two colours by replacing only the corner colours that LayerColor
 * draws with. The base layer is created opaque white, so the node's own colour and opacity act
 * purely as a tint and a fade over both end colours.
 */
#include "engine/scene/LayerGradient.h"

#include <cmath>

#include "engine/core/Director.h"

namespace eng {

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0.f, -1.f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& direction) {
    auto* layer = new LayerGradient();
    const Size win = Director::getInstance()->getWinSize();
    layer->initWithColor(Color4B(255, 255, 255, 255), win.width, win.height);
    layer->start_ = start;
    layer->end_ = end;
    layer->direction_ = direction;
    layer->autorelease();
    return layer;
}

void LayerGradient::cornerColors(std::uint8_t opacity, Color3B tint, Color4F out[4]) const {
    const float length = direction_.length();
    const float k = opacity / 255.f;
    auto tinted = [&](const Color4B& c) {
        // Channel and tint each run from 0 to 255, so dividing by 255 * 255 brings their product
        // to 0..1.
        return Color4F(c.r * tint.r / 65025.f, c.g * tint.g / 65025.f, c.b * tint.b / 65025.f, c.a / 255.f * k);
    };
    const Color4F s = tinted(start_);
    const Color4F e = tinted(end_);
    // A zero vector has no direction and would divide by zero below, so the start colour fills
    // everything.
    if (length == 0.f) {
        for (int i = 0; i < 4; ++i) out[i] = s;
        return;
    }
    // The corners are projected on the direction, stretched so that the two extreme corners
    // get exactly the start and the end colour.
    const float root2 = std::sqrt(2.f);
    Vec2 u(direction_.x / length, direction_.y / length);
    u = u * (root2 / (std::fabs(u.x) + std::fabs(u.y)));
    // Each weight is the start colour's share. For (0, -1), u becomes (0, -root2): both bottom
    // corners get 0 and both top corners 1.
    const float weights[4] = {(root2 + u.x + u.y) / (2.f * root2), (root2 - u.x + u.y) / (2.f * root2),
                              (root2 + u.x - u.y) / (2.f * root2), (root2 - u.x - u.y) / (2.f * root2)};
    for (int i = 0; i < 4; ++i) {
        const float w = weights[i];
        out[i] = Color4F(e.r + (s.r - e.r) * w, e.g + (s.g - e.g) * w, e.b + (s.b - e.b) * w, e.a + (s.a - e.a) * w);
    }
}

}  // namespace eng
