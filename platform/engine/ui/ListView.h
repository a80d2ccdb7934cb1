#pragma once
// A scroll view whose children are items laid out one after another (top to bottom, or left
// to right), with a margin between them and a gravity across the list. Items can be copies of
// an item model.

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"

namespace eng::ui {

/// List widget; vertical from creation.
class ListView : public ScrollView {
public:
    /// Placement across the list: LEFT/RIGHT/CENTER_HORIZONTAL count for a vertical list,
    /// TOP/BOTTOM/CENTER_VERTICAL for a horizontal one; the others leave items at the start.
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView* create();

    /// The widget that pushBackDefaultItem and insertDefaultItem copy.
    void setItemModel(Widget* model) { model_ = model; }
    Widget* getItemModel() const { return model_.get(); }
    void pushBackDefaultItem();
    void insertDefaultItem(int index);
    void pushBackCustomItem(Widget* item);
    /// An index past the end appends.
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    /// Null for an index out of range.
    Widget* getItem(int index) const;
    std::vector<Widget*> getItems() const;
    std::size_t getItemCount() const;
    /// -1 for a widget that is not an item.
    int getIndex(const Widget* item) const;

    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }

    /// Lays the items out now (otherwise it happens before the next drawing).
    void forceDoLayout();
    void doLayout();
    /// Moves the list, without animation, so that the point of the item at `itemAnchorPoint`
    /// (fractions of its size) lies at `positionRatioInView` (fractions of the view's size), as
    /// far as the scroll range allows.
    void jumpToItem(int index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);

    void setDirection(Direction direction) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               Color3B parentColor) override;

protected:
    ListView() = default;
    bool init();

private:
    RefPtr<Widget> model_;
    /// Drops items that were taken out of the container behind the list's back.
    void prune() const;

    mutable std::vector<RefPtr<Widget>> items_; // children of the inner container, in list order
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
    float margin_ = 0.f;
    bool layoutDirty_ = true;
};

} // namespace eng::ui
