#pragma once
// A node that shows its children only where its stencil node draws (or only where it does not,
// when inverted). With an alpha threshold below 1 only the stencil's pixels more opaque than
// the threshold count, so a sprite mask can cut a round avatar; at 1 the stencil's geometry
// counts as drawn, so a DrawNode shape clips to its outline even when it is transparent.

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace eng {

/// Clips its children to the shape its stencil node draws.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    /// The stencil is drawn in this node's space; it is not a child and is never shown.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setAlphaThreshold(float threshold) { showChange(alphaThreshold_, threshold); }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { showChange(inverted_, inverted); }
    bool isInverted() const { return inverted_; }

    void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               Color3B parentColor) override;
    void onEnter() override;
    void onExit() override;

private:
    ClippingNode() = default;
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.f;
    bool inverted_ = false;
};

}  // namespace eng
