#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/MenuItem.h"

namespace eng {

class Touch;

/// A layer of menu items that takes touches: the item under a touch is selected while
/// pressed and activated when the touch is released over that same item. It swallows the
/// touches it claims. Like other layers it is positioned by its lower-left corner, which is
/// at the centre of the design area by default.
class Menu : public Node {
public:
    /// Menu::create(a, b, c) — null entries (a trailing nullptr) are skipped.
    template <typename... Items>
    static Menu* create(Items... items) {
        return createWithArray({static_cast<MenuItem*>(items)...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void onExit() override;

private:
    Menu();
    MenuItem* itemForTouch(const Touch* touch) const;

    bool enabled_ = true;
    RefPtr<MenuItem> pressed_;
};

}  // namespace eng
