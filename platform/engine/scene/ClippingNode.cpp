/*
 * Draws a subtree through a mask made by a separate stencil node. The stencil is held outside the
 * child list, so this class passes enter and exit on to it and visits it itself between the
 * renderer's clip calls.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create() {
    auto* node = new ClippingNode();
    node->autorelease();
    return node;
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ == stencil) return;
    showChanged();
    // The old stencil exits before the reference is replaced, as the assignment may drop the last
    // hold on it.
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                         Color3B parentColor) {
    if (!isVisible()) return;
    const AffineTransform world = parentWorld * getNodeToParentTransform();
    const std::uint8_t opacity = displayedOpacityFrom(parentOpacity);
    const Color3B color = displayedColorFrom(parentColor);
    if (!stencil_ || !stencil_->isVisible()) {
        // Nothing to show through: an inverted clip shows everything, a plain one nothing.
        if (inverted_) drawSubtree(renderer, world, opacity, color);
        return;
    }
    renderer.beginClipStencil(alphaThreshold_);
    // Full opacity and white are handed down so that fading or tinting this node does not change
    // which stencil pixels pass the alpha threshold.
    stencil_->visit(renderer, world, 255, Color3B::WHITE);
    renderer.endClipStencil(inverted_);
    drawSubtree(renderer, world, opacity, color);
    renderer.popClip();
}

}  // namespace eng
