#pragma once
// A view onto a larger inner container that the player drags (vertically, horizontally or
// both), with optional bounce past the edges, inertia after a flick, and scrolling from code
// over a time. Children added to the scroll view go into the inner container. A drag that
// starts on a child widget scrolls the view and cancels the child's click.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/ui/Layout.h"

namespace eng::ui {

/// Scroll view widget; clips to its rectangle and takes touches from creation.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED
    };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    /// How far (points, along a scroll axis) a touch travels before it counts as a drag.
    static constexpr float DRAG_THRESHOLD = 12.f;

    static ScrollView* create();

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    /// Never smaller than the view; keeps the container's offset from the top-left corner.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Layout* getInnerContainer() const { return inner_; }
    /// The inner container's lower-left corner in the view (clamped to the scroll range).
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    /// Percent 0 is the top (or left) end, 100 the bottom (or right) end.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);
    /// Scrolls over `timeInSec`; attenuated scrolls slow down towards the end.
    void scrollToTop(float timeInSec, bool attenuated);
    void scrollToBottom(float timeInSec, bool attenuated);
    void scrollToLeft(float timeInSec, bool attenuated);
    void scrollToRight(float timeInSec, bool attenuated);
    void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
    void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated);
    /// 0 at the top (or left) end, 100 at the other; 0 when there is nothing to scroll.
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    bool isScrolling() const { return dragging_; }
    bool isAutoScrolling() const { return autoScrolling_; }
    void stopAutoScroll() { autoScrolling_ = false; }

    void addEventListener(ccScrollViewCallback callback) { callback_ = std::move(callback); }

    // Children live in the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    /// Lookups through a scroll view see the inner container's children.
    const std::vector<Node*>& getChildren() const { return inner_->getChildren(); }
    std::size_t getChildrenCount() const { return inner_->getChildrenCount(); }
    Node* getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
    Node* getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
    template <typename T>
    T* getChildByName(const std::string& name) const { return inner_->getChildByName<T>(name); }
    template <typename T>
    T* getChildByTag(int tag) const { return inner_->getChildByTag<T>(tag); }

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void update(float dt) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    ScrollView() = default;
    bool init();
    void fire(EventType type);
    /// Lowest allowed container position (the container's right / top end in view).
    Vec2 minPosition() const;
    /// Moves the container to `position` within the scroll range.
    void moveInnerTo(const Vec2& position);

private:
    bool scrollsX() const { return direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH; }
    bool scrollsY() const { return direction_ == Direction::VERTICAL || direction_ == Direction::BOTH; }
    Vec2 clampToRange(const Vec2& position) const;
    Vec2 positionForPercent(const Vec2& percent) const;
    void startAutoScroll(const Vec2& target, float timeInSec, bool attenuated);
    void beginTouch(Touch* touch);
    void followTouch(Touch* touch);
    void endDrag();
    void dragBy(Vec2 delta);

    Layout* inner_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertia_ = true;
    ccScrollViewCallback callback_;

    // The touch being followed. The object, not its id: ids come back with every new press.
    RefPtr<Touch> touch_;
    bool dragging_ = false;
    Vec2 touchStart_;
    Vec2 lastTouch_;
    struct Sample {
        Vec2 delta;
        double time;
    };
    std::vector<Sample> samples_;

    bool autoScrolling_ = false;
    Vec2 autoFrom_, autoTo_;
    float autoTime_ = 0.f, autoElapsed_ = 0.f;
    bool autoAttenuated_ = false;
};

} // namespace eng::ui
