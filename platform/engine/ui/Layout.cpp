/*
 * Draws a container widget, with its subtree cut to its own rectangle when clipping is on. visit
 * then writes the rectangle into the renderer's stencil, draws the subtree against it and pops the
 * clip; without clipping it leaves the work to Widget::visit.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace eng::ui {

Layout* Layout::create() {
    auto* layout = new Layout();
    layout->init();
    layout->autorelease();
    return layout;
}

bool Layout::init() {
    Widget::init();
    setAnchorPoint(Vec2::zero());
    return true;
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                   Color3B parentColor) {
    if (!isVisible()) return;
    if (!clipping_) {
        Widget::visit(renderer, parentWorld, parentOpacity, parentColor);
        return;
    }
    // The corners are transformed here, so the clip follows the layout's own rotation and scale as
    // well as its parents'.
    const AffineTransform world = parentWorld * getNodeToParentTransform();
    const Size size = getContentSize();
    const Vertex corners[4] = {
        {world.apply(Vec2(0.f, 0.f)), Color4B::WHITE, Vec2(0.f, 1.f)},
        {world.apply(Vec2(size.width, 0.f)), Color4B::WHITE, Vec2(1.f, 1.f)},
        {world.apply(Vec2(size.width, size.height)), Color4B::WHITE, Vec2(1.f, 0.f)},
        {world.apply(Vec2(0.f, size.height)), Color4B::WHITE, Vec2(0.f, 0.f)},
    };
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    // The rectangle itself is the stencil: a threshold of 1 means geometry, not alpha.
    renderer.beginClipStencil(1.f);
    renderer.drawTriangles(nullptr, corners, indices, nullptr, BlendFunc());
    renderer.endClipStencil(false);
    // The subtree takes the finished world transform, not the parent's. It has to be drawn between
    // endClipStencil and popClip, or it would become part of the stencil or escape the clip.
    drawSubtree(renderer, world, displayedOpacityFrom(parentOpacity), displayedColorFrom(parentColor));
    renderer.popClip();
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copyProperties(const Widget* model) {
    Widget::copyProperties(model);
    if (auto* layout = dynamic_cast<const Layout*>(model)) {
        // Set directly, because the clone needs the model's values whatever its own were.
        clipping_ = layout->clipping_;
        backGroundScale9_ = layout->backGroundScale9_;
    }
}

} // namespace eng::ui
