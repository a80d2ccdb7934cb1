/*
 * Routes one touch at a time to the item under it. Creation registers a swallowing listener whose
 * callbacks share pressed_: a press claims and selects an item, moving off and back toggles its
 * selection, and release or cancel clears it. The same hit test serves press, move and release, so
 * an item disabled or hidden while held is not activated.
 */
#include "engine/scene/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace eng {

Menu::Menu() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    const Size win = Director::getInstance()->getWinSize();
    setContentSize(win);
    // The position is the lower-left corner, so an item at (0, 0) sits at the centre of the design
    // area.
    setPosition(Vec2(win.width / 2.f, win.height / 2.f));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    menu->autorelease();
    for (MenuItem* item : items)
        if (item) menu->addChild(item);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [menu](Touch* touch, Event*) {
        // While an item is held, a second finger is refused and so is not claimed by this menu.
        if (!menu->enabled_ || menu->pressed_) return false;
        MenuItem* item = menu->itemForTouch(touch);
        if (!item) return false;
        menu->pressed_ = item;
        item->selected();
        return true;
    };
    listener->onTouchMoved = [menu](Touch* touch, Event*) {
        if (!menu->pressed_) return;
        const bool over = menu->itemForTouch(touch) == menu->pressed_.get();
        if (over && !menu->pressed_->isSelected()) menu->pressed_->selected();
        if (!over && menu->pressed_->isSelected()) menu->pressed_->unselected();
    };
    listener->onTouchEnded = [menu](Touch* touch, Event*) {
        // The press is cleared before activate runs, because the callback may remove the menu and
        // onExit must then find nothing held. The local reference keeps the item alive meanwhile.
        RefPtr<MenuItem> item = std::move(menu->pressed_);
        menu->pressed_ = nullptr;
        if (!item) return;
        item->unselected();
        if (menu->itemForTouch(touch) == item.get()) item->activate();
    };
    listener->onTouchCancelled = [menu](Touch*, Event*) {
        RefPtr<MenuItem> item = std::move(menu->pressed_);
        menu->pressed_ = nullptr;
        if (item) item->unselected();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, menu);
    return menu;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const std::vector<Node*>& children = getChildren();
    // Topmost first: the last drawn child wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        // Only the item's own area is tested, so items outside the menu's content size still take
        // touches.
        const Size size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::onExit() {
    // If pressed_ stayed set, onTouchBegan would refuse new touches.
    if (pressed_) {
        pressed_->unselected();
        pressed_ = nullptr;
    }
    Node::onExit();
}

}  // namespace eng
