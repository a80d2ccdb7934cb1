#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace eng {

/// Something a Menu can activate: it is selected while pressed and calls its callback with
/// itself when activated. A disabled item ignores touches. Anchor point (0.5, 0.5).
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    /// Calls the callback (when enabled).
    virtual void activate();
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// The item's area in its parent's space.
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuItem();
    Callback callback_;

private:
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
