#pragma once

#include "engine/base/Types.h"
#include "engine/scene/LayerColor.h"

// The base of the game's full-screen modal layers: a transparent layer over the whole visible
// area that keeps every touch from the scene below and works out the rectangle (at most 1.5
// times as wide as high, or as high as wide) in which a subclass lays out its panel.
class VELBaseLayer : public eng::LayerColor {
public:
    virtual bool init();
    // Claims touches on the visible area, or every touch when swallowAll is set.
    void addTouchHandler(bool swallowAll);
    // A touch ended on the layer.
    virtual void clicked() {}
    // Works the rectangle out again for the current visible size (the rotation rule).
    virtual void applicationHasNewRotation();

    eng::Rect contentRect;
    bool landscape = false;

    // The two rules, for a visible size of w x h.
    static eng::Rect creationRect(float w, float h);
    static eng::Rect rotationRect(float w, float h);

protected:
    VELBaseLayer() = default;
    ~VELBaseLayer() override = default;
};
