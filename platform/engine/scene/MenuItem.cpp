#include "engine/scene/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace eng {

MenuItem::MenuItem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }
void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (or its whole scene); both live until it returns.
    RefPtr<MenuItem> keep(this);
    const Callback callback = callback_;
    callback(this);
}

}  // namespace eng
