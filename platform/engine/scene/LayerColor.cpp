/*
 * Builds rectangles of one colour and draws each as two triangles. The creation colour is split
 * into the node's colour and opacity, so tints, fades and cascading from the parent act on it as
 * on other nodes. When drawn, the layer asks the virtual cornerColors for four straight-alpha
 * colours, premultiplies them and submits the quad, so a subclass changes the shading by
 * overriding that one method.
 */
#include "engine/scene/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

LayerColor::LayerColor() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

void LayerColor::cornerColors(std::uint8_t opacity, Color3B color, Color4F out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = Color4F(color, opacity / 255.f);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
    Color4F corners[4];
    cornerColors(opacity, color, corners);
    const Size s = getContentSize();
    const Vec2 points[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Color4F& c = corners[i];
        // Colours are premultiplied to match the blend function passed below, and the casts
        // truncate: pure red at alpha 0.5 is stored as (127, 0, 0, 127).
        vertices[i] = {world.apply(points[i]),
                       Color4B(static_cast<std::uint8_t>(c.r * c.a * 255.f), static_cast<std::uint8_t>(c.g * c.a * 255.f),
                               static_cast<std::uint8_t>(c.b * c.a * 255.f), static_cast<std::uint8_t>(c.a * 255.f)),
                       Vec2()};
    }
    // The two triangles share the diagonal from corner 1 (bottom right) to corner 2 (top left).
    static const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(nullptr, vertices, indices, nullptr, BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace eng
