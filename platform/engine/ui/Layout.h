#pragma once
// A container widget: children placed by hand, an optional clip to its own rectangle.

#include "engine/ui/Widget.h"

namespace eng::ui {

/// Container widget; anchor (0, 0).
class Layout : public Widget {
public:
    static Layout* create();

    /// Children show only inside the layout's rectangle (through the renderer's stencil).
    void setClippingEnabled(bool enabled) { showChange(clipping_, enabled); }
    bool isClippingEnabled() const override { return clipping_; }
    /// Whether a background picture would be nine-sliced to the layout's size. Layouts draw no
    /// background picture of their own yet, so for now only the setting is kept (lists that ask
    /// for it show their empty background either way).
    void setBackGroundImageScale9Enabled(bool enabled) { showChange(backGroundScale9_, enabled); }
    bool isBackGroundImageScale9Enabled() const { return backGroundScale9_; }

    void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               Color3B parentColor) override;

protected:
    Layout() = default;
    bool init();
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    bool clipping_ = false;
    bool backGroundScale9_ = false;
};

} // namespace eng::ui
