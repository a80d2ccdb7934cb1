/*
 * Maintains an ordered list of widgets beside the scroll view's inner container and places them
 * along one axis. Changes to the items, margin, gravity or direction just set layoutDirty_; the
 * positions are worked out by doLayout, which visit calls before drawing. The item list and the
 * container's children can drift apart when a widget is moved elsewhere directly, so the lookups
 * and doLayout call prune first.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace eng::ui {

ListView* ListView::create() {
    auto* list = new ListView();
    list->init();
    list->autorelease();
    return list;
}

bool ListView::init() {
    ScrollView::init();
    ScrollView::setDirection(Direction::VERTICAL);
    return true;
}

void ListView::setDirection(Direction direction) {
    // A list runs along one axis.
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? Direction::HORIZONTAL : Direction::VERTICAL);
    layoutDirty_ = true;
}

// An item counts as long as its parent is the inner container. The list's own reference keeps a
// departed widget alive until this runs, so looking at its parent is still valid. It is const
// because the const getters depend on it.
void ListView::prune() const {
    const Node* container = getInnerContainer();
    const auto before = items_.size();
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [container](const RefPtr<Widget>& item) { return item->getParent() != container; }),
                 items_.end());
    if (items_.size() != before) const_cast<ListView*>(this)->layoutDirty_ = true;
}

std::vector<Widget*> ListView::getItems() const {
    prune();
    std::vector<Widget*> out;
    for (const auto& item : items_) out.push_back(item.get());
    return out;
}

std::size_t ListView::getItemCount() const {
    prune();
    return items_.size();
}

void ListView::pushBackDefaultItem() { insertDefaultItem(static_cast<int>(getItemCount())); }

void ListView::insertDefaultItem(int index) {
    if (model_) insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<int>(getItemCount())); }

void ListView::insertCustomItem(Widget* item, int index) {
    // Null and widgets already in the list are ignored. getIndex also prunes, so the size used for
    // clamping below is current.
    if (!item || getIndex(item) >= 0) return;
    // The list is the item's one parent.
    if (item->getParent()) item->removeFromParentAndCleanup(false);
    // With 4 items, index -3 becomes 0 and index 99 becomes 4, which appends.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(items_.size())));
    // The item has no parent in the container until the next call, so a prune between the two
    // would drop it again.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), RefPtr<Widget>(item));
    ScrollView::addChild(item);
    layoutDirty_ = true;
}

void ListView::removeItem(int index) {
    if (Widget* item = getItem(index)) removeChild(item, true);
}

// On an empty list the index is -1, for which getItem returns null and nothing happens.
void ListView::removeLastItem() { removeItem(static_cast<int>(getItemCount()) - 1); }

void ListView::removeAllItems() { removeAllChildren(); }

Widget* ListView::getItem(int index) const {
    prune();
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
}

int ListView::getIndex(const Widget* item) const {
    prune();
    auto it = std::find_if(items_.begin(), items_.end(), [item](const RefPtr<Widget>& w) { return w.get() == item; });
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ListView::removeChild(Node* child, bool cleanup) {
    // Erasing the entry gives up the list's reference; this one keeps the child alive for the call
    // to ScrollView below.
    RefPtr<Node> keep(child);
    auto it = std::find_if(items_.begin(), items_.end(), [child](const RefPtr<Widget>& w) { return w.get() == child; });
    if (it != items_.end()) {
        items_.erase(it);
        layoutDirty_ = true;
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    items_.clear();
    layoutDirty_ = true;
    ScrollView::removeAllChildrenWithCleanup(cleanup);
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    layoutDirty_ = true;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    layoutDirty_ = true;
}

void ListView::forceDoLayout() {
    // Resizing an item does not set the flag, so without this line doLayout would return early and
    // leave the old positions.
    layoutDirty_ = true;
    doLayout();
}

void ListView::doLayout() {
    prune();
    if (!layoutDirty_) return;
    layoutDirty_ = false;
    const bool vertical = getDirection() != Direction::HORIZONTAL;
    const Size view = getContentSize();

    // Three items 40 high with a margin of 10 make 40 + 50 + 50 = 140; the first item adds no
    // margin.
    float length = 0.f;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Size s = items_[i]->getBoundingBox().size;
        length += (vertical ? s.height : s.width) + (i > 0 ? margin_ : 0.f);
    }
    setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
    // Read back because the container is never made smaller than the view. For a length of 140 in
    // a view 200 high it is 200, and the items' lower edges land at 160, 110 and 60.
    const Size inner = getInnerContainerSize();

    // The first item sits at the top (or the left) of the container.
    float cursor = vertical ? inner.height : 0.f;
    for (const auto& item : items_) {
        const Size size(item->getContentSize().width * item->getScaleX(),
                        item->getContentSize().height * item->getScaleY());
        const Vec2 anchor = item->isIgnoreAnchorPointForPosition() ? Vec2::zero() : item->getAnchorPoint();
        float x = 0.f;
        float y = 0.f;
        if (vertical) {
            // Gravities meant for the other axis leave x at 0, so a vertical list with the initial
            // CENTER_VERTICAL lines up on the left.
            if (gravity_ == Gravity::RIGHT) x = inner.width - size.width;
            else if (gravity_ == Gravity::CENTER_HORIZONTAL) x = (inner.width - size.width) * 0.5f;
            y = cursor - size.height;
            cursor = y - margin_;
        } else {
            if (gravity_ == Gravity::TOP) y = inner.height - size.height;
            else if (gravity_ == Gravity::CENTER_VERTICAL) y = (inner.height - size.height) * 0.5f;
            x = cursor;
            cursor = x + size.width + margin_;
        }
        // x and y are the item's lower-left corner, while a position refers to the anchor: an item
        // 100 wide with anchor 0.5 and its left edge at 0 goes to 50.
        item->setPosition(x + anchor.x * size.width, y + anchor.y * size.height);
    }
}

void ListView::jumpToItem(int index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
    Widget* item = getItem(index);
    if (!item) return;
    // The item's box is valid only after pending changes have been laid out.
    doLayout();
    const Rect box = item->getBoundingBox();
    const Vec2 itemPoint(box.getMinX() + box.size.width * itemAnchorPoint.x,
                         box.getMinY() + box.size.height * itemAnchorPoint.y);
    const Size view = getContentSize();
    const Vec2 viewPoint(view.width * positionRatioInView.x, view.height * positionRatioInView.y);
    stopAutoScroll();
    // A point of the container appears in the view at the container's position plus that point. To
    // bring an item point at 300 to 100 in the view, the container goes to 100 - 300 = -200.
    moveInnerTo(viewPoint - itemPoint);
}

void ListView::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                     Color3B parentColor) {
    doLayout();
    ScrollView::visit(renderer, parentWorld, parentOpacity, parentColor);
}

} // namespace eng::ui
