/*
 * Scrolls by moving one inner container, which holds the view's children, behind the view's clip.
 * Drags, jumps and timed scrolls all go through moveInnerTo, which locks the axes that do not
 * scroll, limits the range and fires the events. A touch runs through beginTouch, followTouch and
 * endDrag, reached either from the view's own touch handlers or from interceptTouchEvent when a
 * child took the touch. endDrag may start an automatic scroll, to bounce back or to coast, and
 * update carries it on frame by frame.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"

namespace eng::ui {
namespace {

constexpr float kBounceBackTime = 0.3f;
constexpr float kInertiaTime = 0.6f;
constexpr float kInertiaWindow = 0.15f; // seconds of drag that decide a flick's speed
constexpr float kMinFlickSpeed = 100.f; // points per second

// NaN and infinities become 0, since clamping would let NaN through into the container's position.
float clampPercent(float percent) { return std::isfinite(percent) ? std::clamp(percent, 0.f, 100.f) : 0.f; }

} // namespace

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    view->init();
    view->autorelease();
    return view;
}

bool ScrollView::init() {
    Layout::init();
    inner_ = Layout::create();
    // The base version is needed here: the view's own addChild passes children to inner_, which
    // would add the container to itself.
    Layout::addChild(inner_, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    // Moving to the current position applies the range again under the new direction.
    moveInnerTo(getInnerContainerPosition());
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }
const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    const Size old = inner_->getContentSize();
    const Vec2 pos = inner_->getPosition();
    // What the player sees must not jump: keep the distance of the container's top-left corner
    // from the view's top-left corner.
    const float fromTop = (pos.y + old.height) - view.height;
    // The container is at least as large as the view, which leaves no empty strip when the content
    // is short.
    const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    inner_->setContentSize(fitted);
    // In a view 200 high, a container 300 high at y -100 has its top at the view's top. Grown to
    // 500, it goes to 200 + 0 - 500 = -300 and the top stays put. The position is set directly, so
    // no scroll events fire.
    inner_->setPosition(clampToRange(Vec2(pos.x, view.height + fromTop - fitted.height)));
}

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // inner_ is still null if the size is set before init has created it.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerPosition(const Vec2& position) { moveInnerTo(position); }

// The lowest position the container may take; the highest is 0 on both axes. With a view 200 high
// and a container 500 high, y runs from -300, which shows the top, to 0, which shows the bottom.
// For x, 0 shows the left edge.
Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    return Vec2(std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height));
}

Vec2 ScrollView::clampToRange(const Vec2& position) const {
    const Vec2 low = minPosition();
    // std::clamp needs its low bound no higher than its high one; minPosition ensures this by not
    // exceeding 0.
    return Vec2(std::clamp(position.x, low.x, 0.f), std::clamp(position.y, low.y, 0.f));
}

void ScrollView::fire(EventType type) {
    if (callback_) callback_(this, type);
}

void ScrollView::moveInnerTo(const Vec2& position) {
    const Vec2 old = inner_->getPosition();
    Vec2 next = position;
    // An axis that does not scroll ignores the request and keeps its old coordinate, brought back
    // into range if necessary.
    if (!scrollsX()) next.x = clampToRange(old).x;
    if (!scrollsY()) next.y = clampToRange(old).y;
    // Only a bouncing view goes past its edges: under the finger, and on its way back.
    const bool mayOvershoot = bounce_ && (dragging_ || autoScrolling_);
    if (!mayOvershoot) next = clampToRange(next);
    // Set before the events, so that listeners read the new position.
    inner_->setPosition(next);
    if (next == old) return;
    // A listener may drop the last outside reference to the view, and its members are still used
    // after the callback.
    RefPtr<ScrollView> keep(this);
    fire(EventType::SCROLLING);
    fire(EventType::CONTAINER_MOVED);
    // Computed after the first two events, because their listeners may have resized the container.
    const Vec2 low = minPosition();
    // Edge events mark an arrival: next must equal the edge and old must not, so pushing on
    // against an edge does not repeat them.
    if (scrollsY() && next.y == low.y && old.y != low.y) fire(EventType::SCROLL_TO_TOP);
    if (scrollsY() && next.y == 0.f && old.y != 0.f) fire(EventType::SCROLL_TO_BOTTOM);
    if (scrollsX() && next.x == 0.f && old.x != 0.f) fire(EventType::SCROLL_TO_LEFT);
    if (scrollsX() && next.x == low.x && old.x != low.x) fire(EventType::SCROLL_TO_RIGHT);
}

// Vertical percent counts from the top, where y is lowest. With low.y = -300, 0 gives -300, 25
// gives -300 + 75 = -225 and 100 gives 0. Horizontal percent starts at x = 0, so 25 with low.x =
// -400 gives -100.
Vec2 ScrollView::positionForPercent(const Vec2& percent) const {
    const Vec2 low = minPosition();
    const Vec2 pos = inner_->getPosition();
    return Vec2(scrollsX() ? low.x * clampPercent(percent.x) / 100.f : pos.x,
                scrollsY() ? low.y - low.y * clampPercent(percent.y) / 100.f : pos.y);
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0.f); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100.f); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0.f); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100.f); }

void ScrollView::jumpToPercentVertical(float percent) {
    // The other axis is given its current percent so that it stays where it is.
    jumpToPercentBothDirection(Vec2(getScrolledPercentHorizontal(), percent));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    jumpToPercentBothDirection(Vec2(percent, getScrolledPercentVertical()));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    // Cleared before the move, so that the jump is held to the range and update does not pull the
    // container away afterwards.
    autoScrolling_ = false;
    moveInnerTo(positionForPercent(percent));
}

void ScrollView::scrollToTop(float t, bool attenuated) { scrollToPercentVertical(0.f, t, attenuated); }
void ScrollView::scrollToBottom(float t, bool attenuated) { scrollToPercentVertical(100.f, t, attenuated); }
void ScrollView::scrollToLeft(float t, bool attenuated) { scrollToPercentHorizontal(0.f, t, attenuated); }
void ScrollView::scrollToRight(float t, bool attenuated) { scrollToPercentHorizontal(100.f, t, attenuated); }

void ScrollView::scrollToPercentVertical(float percent, float t, bool attenuated) {
    scrollToPercentBothDirection(Vec2(getScrolledPercentHorizontal(), percent), t, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float t, bool attenuated) {
    scrollToPercentBothDirection(Vec2(percent, getScrolledPercentVertical()), t, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float t, bool attenuated) {
    startAutoScroll(positionForPercent(percent), t, attenuated);
}

float ScrollView::getScrolledPercentVertical() const {
    const float low = minPosition().y;
    // Content that fits the view has nothing to scroll; returning here also avoids a division by
    // zero.
    if (low >= 0.f) return 0.f;
    // The reverse of positionForPercent: at y -225 with low -300 it is 75 / 300, or 25. While the
    // container is past an edge the result stays at 0 or 100.
    return clampPercent((inner_->getPositionY() - low) / -low * 100.f);
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float low = minPosition().x;
    if (low >= 0.f) return 0.f;
    return clampPercent(inner_->getPositionX() / low * 100.f);
}

void ScrollView::startAutoScroll(const Vec2& target, float timeInSec, bool attenuated) {
    autoFrom_ = inner_->getPosition();
    autoTo_ = target;
    // A negative or non-finite time counts as 0.
    autoTime_ = std::isfinite(timeInSec) ? std::max(0.f, timeInSec) : 0.f;
    autoElapsed_ = 0.f;
    autoAttenuated_ = attenuated;
    autoScrolling_ = true;
    // A scroll without duration completes here, so AUTOSCROLL_ENDED fires before this method
    // returns.
    if (autoTime_ == 0.f) update(0.f);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (!autoScrolling_) return;
    autoElapsed_ += std::max(0.f, dt);
    const float t = autoTime_ > 0.f ? std::min(1.f, autoElapsed_ / autoTime_) : 1.f;
    // The attenuated curve starts fast and slows towards the end: at half the time, 1 - 0.125 =
    // 0.875 of the way is done.
    const float f = autoAttenuated_ ? 1.f - (1.f - t) * (1.f - t) * (1.f - t) : t;
    // autoScrolling_ must still be set during the move, or a container on its way back from past
    // an edge would be clamped there at once.
    moveInnerTo(autoFrom_ + (autoTo_ - autoFrom_) * f);
    if (t < 1.f) return;
    // Cleared before the event, so that a listener can start another scroll from it.
    autoScrolling_ = false;
    fire(EventType::AUTOSCROLL_ENDED);
}

// Touches: the view follows one touch, whether it took the touch itself or a child widget
// took it and passed it up.

void ScrollView::beginTouch(Touch* touch) {
    // A press catches a running scroll where it is, without an AUTOSCROLL_ENDED event.
    autoScrolling_ = false;
    touch_ = touch;
    dragging_ = false;
    touchStart_ = lastTouch_ = touch->getLocation();
    samples_.clear();
    // The first move's distance was covered since the press.
    samples_.push_back(Sample{Vec2::zero(), Director::getInstance()->getClock()});
}

void ScrollView::dragBy(Vec2 delta) {
    if (!scrollsX()) delta.x = 0.f;
    if (!scrollsY()) delta.y = 0.f;
    const Vec2 pos = inner_->getPosition();
    Vec2 next = pos + delta;
    if (bounce_) {
        // Past an edge the container follows the finger at half speed, and at most half a view.
        const Vec2 low = minPosition();
        const Size view = getContentSize();
        // p is the position, d the step, lo the lowest position and limit the furthest overshoot.
        // With a limit of 100, p = 20 and d = 10 give 25. The step is halved according to where it
        // starts, so one that crosses the edge from inside counts in full.
        auto resist = [](float p, float d, float lo, float limit) {
            if ((p > 0.f && d > 0.f) || (p < lo && d < 0.f)) d *= 0.5f;
            return std::clamp(p + d, lo - limit, limit);
        };
        next = Vec2(resist(pos.x, delta.x, low.x, view.width * 0.5f), resist(pos.y, delta.y, low.y, view.height * 0.5f));
    }
    moveInnerTo(next);
}

void ScrollView::followTouch(Touch* touch) {
    const Vec2 location = touch->getLocation();
    const Vec2 delta = location - lastTouch_;
    // Updated below the threshold too, so the first real drag step covers the latest move and the
    // content does not leap by the whole distance since the press. If the same move arrives by
    // both routes, the second delta is zero.
    lastTouch_ = location;
    if (!dragging_) {
        const Vec2 travelled = location - touchStart_;
        // Distance counts on scrollable axes only, so a sideways swipe does not start a drag in a
        // vertical view.
        const float along = std::max(scrollsX() ? std::fabs(travelled.x) : 0.f, scrollsY() ? std::fabs(travelled.y) : 0.f);
        if (along <= DRAG_THRESHOLD) return;
        // Set before dragBy, because moveInnerTo lets a bouncing view pass its edges under the
        // finger only while this is true.
        dragging_ = true;
        fire(EventType::SCROLLING_BEGAN);
    }
    const double now = Director::getInstance()->getClock();
    samples_.push_back(Sample{delta, now});
    dragBy(delta);
}

void ScrollView::endDrag() {
    // Both touch routes compare with touch_, so once it is cleared a second end of the same touch
    // does nothing.
    touch_ = nullptr;
    if (!dragging_) return;
    dragging_ = false;
    RefPtr<ScrollView> keep(this);
    fire(EventType::SCROLLING_ENDED);

    // Read after the event, whose listener may have moved the container.
    const Vec2 pos = inner_->getPosition();
    const Vec2 inRange = clampToRange(pos);
    // Coming back from past an edge takes precedence over coasting. A y above 0 is past the bottom
    // and a y below the range is past the top.
    if (!(inRange == pos)) {
        if (pos.y > 0.f) fire(EventType::BOUNCE_BOTTOM);
        if (pos.y < inRange.y) fire(EventType::BOUNCE_TOP);
        if (pos.x > 0.f) fire(EventType::BOUNCE_LEFT);
        if (pos.x < inRange.x) fire(EventType::BOUNCE_RIGHT);
        startAutoScroll(inRange, kBounceBackTime, true);
        return;
    }
    if (!inertia_) return;
    const double now = Director::getInstance()->getClock();
    Vec2 moved;
    double since = now;
    for (const Sample& s : samples_) {
        // Old samples are left out, so a finger that rests before lifting does not fling the view.
        if (now - s.time > kInertiaWindow) continue;
        moved += s.delta;
        since = std::min(since, s.time);
    }
    // Touches that all arrived within one frame carry no speed.
    const double span = now - since;
    if (span <= 1e-3) return;
    // 30 points over 0.1 seconds make 300 points per second, which passes the minimum below.
    const Vec2 velocity = moved / static_cast<float>(span);
    if (velocity.length() < kMinFlickSpeed) return;
    // At 300 points per second the view coasts 300 * 0.3 = 90 points. The target is clamped, so
    // coasting stops at an edge and does not bounce.
    startAutoScroll(clampToRange(pos + velocity * (kInertiaTime * 0.5f)), kInertiaTime, true);
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    RefPtr<ScrollView> keep(this);
    switch (event) {
        case TouchEventType::BEGAN:
            beginTouch(touch);
            break;
        case TouchEventType::MOVED:
            // Other fingers do not move the view while it follows this touch.
            if (touch != touch_.get()) break;
            followTouch(touch);
            // Once the touch became a drag it belongs to the view: the child must not click.
            if (dragging_ && sender != this) sender->cancelTouch();
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            if (touch == touch_.get()) endDrag();
            break;
    }
    // The base class receives the event in each case, including touches that this view does not
    // follow.
    Layout::interceptTouchEvent(event, sender, touch);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A child that does not swallow already handed this touch to the view.
    if (touch == touch_.get()) return false;
    // If the base class declines the touch, the view must not begin to follow it.
    if (!Layout::onTouchBegan(touch, event)) return false;
    beginTouch(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    if (touch == touch_.get()) followTouch(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    if (touch == touch_.get()) endDrag();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    if (touch == touch_.get()) endDrag();
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { inner_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { inner_->addChild(child, z, name); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The inner container is itself a child of the view, so a child with any other parent is left
    // to the base class.
    if (child && child->getParent() == inner_) inner_->removeChild(child, cleanup);
    else Layout::removeChild(child, cleanup);
}

// Empties the inner container but keeps it, since the rest of the class uses inner_ without
// checking for null.
void ScrollView::removeAllChildren() { inner_->removeAllChildren(); }
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

} // namespace eng::ui
