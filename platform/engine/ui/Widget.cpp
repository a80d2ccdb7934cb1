/*
 * Turns raw touches into a press state, touch events and clicks. A touch that began on the widget
 * is reported to the parent widgets before the widget's own callbacks, so that a parent can take
 * it over through cancelTouch. The highlight follows the finger and decides at release whether
 * there was a click. Subclasses redraw in onPressStateChanged, and init must run before touch is
 * enabled or swallowing is set, because it creates the listener.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace eng::ui {

Widget::Widget() = default;
Widget::~Widget() {
    // The listener's functions capture this, so it must not stay in the dispatcher after the
    // widget is gone.
    if (listener_) Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

Widget* Widget::create() {
    auto* widget = new Widget();
    widget->init();
    widget->autorelease();
    return widget;
}

bool Widget::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A widget is one thing on the screen: fading or tinting it fades or tints its pictures.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    return true;
}

void Widget::registerTouchListener() {
    // Both setTouchEnabled and onEnter come here; the check prevents a second registration.
    if (touchEnabled_ && !listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        registerTouchListener();
    } else {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
        highlighted_ = false;
    }
}

void Widget::onEnter() {
    Node::onEnter();
    // Removing a node with clean-up drops its listeners; a widget added again must hear again.
    registerTouchListener();
}

void Widget::onExit() {
    // The widget leaves the tree in mid-touch. Its parents hear CANCELED so they can let go of the
    // touch, but its own touch callback is not called. Moving the touch out first means a nested
    // exit finds none and reports nothing twice.
    if (RefPtr<Touch> touch = std::move(touch_)) {
        touch_ = nullptr;
        propagate(TouchEventType::CANCELED, touch.get());
        touchCancelled_ = false;
        setHighlighted(false);
    }
    Node::onExit();
}

void Widget::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }
bool Widget::isSwallowTouches() const { return listener_->isSwallowTouches(); }

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Set directly, not through setHighlighted, so onPressStateChanged runs once, with both values
    // final.
    if (!enabled) highlighted_ = false;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    // Returns to the last size given to setContentSize; sizes set through Node never changed it.
    if (!ignore) Node::setContentSize(customSize_);
}

void Widget::setContentSize(const Size& size) {
    customSize_ = size;
    Node::setContentSize(size);
}

bool Widget::hitTest(const Vec2& world) const {
    // Testing in the widget's own space takes its position, scale and rotation into account.
    const Vec2 local = convertToNodeSpace(world);
    return Rect(Vec2::zero(), getContentSize()).containsPoint(local);
}

// A widget scrolled out of a clipping ancestor still has its rectangle, so without this check it
// could be pressed where it cannot be seen.
bool Widget::isClippingParentContainsPoint(const Vec2& world) const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->isClippingEnabled() && !widget->hitTest(world)) return false;
    }
    return true;
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    return nullptr;
}

// By default passes the event upwards with the original sender, until a widget that overrides this
// handles it.
void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::propagate(TouchEventType event, Touch* touch) {
    // Holds back only this widget's own touches; events from its children still pass through
    // interceptTouchEvent.
    if (!propagateTouchEvents_) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, this, touch);
}

// Meant for a parent that takes the touch over. Later moves still reach the parents but not the
// touch callback, and the release gives CANCELED with no click.
void Widget::cancelTouch() {
    touchCancelled_ = true;
    setHighlighted(false);
}

void Widget::fireTouchEvent(TouchEventType event) {
    if (touchCallback_) touchCallback_(this, event);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    const Vec2 location = touch->getLocation();
    if (!enabled_ || !touchEnabled_ || !isVisibleInTree() || !hitTest(location) ||
        !isClippingParentContainsPoint(location))
        return false;
    // Listeners may remove this widget; it must outlive the handler.
    RefPtr<Widget> keep(this);
    touchBeganPosition_ = touchMovePosition_ = location;
    touchCancelled_ = false;
    touch_ = touch;
    setHighlighted(true);
    propagate(TouchEventType::BEGAN, touch);
    fireTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchMovePosition_ = touch->getLocation();
    propagate(TouchEventType::MOVED, touch);
    // Checked after propagate, since a parent may have cancelled the touch during this very move.
    if (touchCancelled_) return;
    setHighlighted(hitTest(touchMovePosition_));
    fireTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchEndPosition_ = touch->getLocation();
    touch_ = nullptr;
    propagate(TouchEventType::ENDED, touch);
    // Taken after the parents have heard ENDED and before the flags are cleared. Sliding off and
    // releasing gives CANCELED; sliding back on first gives ENDED and then the click.
    const bool clicked = highlighted_ && !touchCancelled_ && enabled_;
    touchCancelled_ = false;
    setHighlighted(false);
    if (!clicked) {
        fireTouchEvent(TouchEventType::CANCELED);
        return;
    }
    fireTouchEvent(TouchEventType::ENDED);
    if (clickCallback_) clickCallback_(this);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchEndPosition_ = touch->getLocation();
    touch_ = nullptr;
    propagate(TouchEventType::CANCELED, touch);
    touchCancelled_ = false;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED);
}

Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copyProperties(const Widget* model) {
    setName(model->getName());
    setTag(model->getTag());
    setLocalZOrder(model->getLocalZOrder());
    setGlobalZOrder(model->getGlobalZOrder());
    setAnchorPoint(model->getAnchorPoint());
    setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
    setPosition(model->getPosition());
    setScale(model->getScaleX(), model->getScaleY());
    setRotation(model->getRotation());
    setVisible(model->isVisible());
    setOpacity(model->getOpacity());
    setColor(model->getColor());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    customSize_ = model->customSize_;
    ignoreSize_ = model->ignoreSize_;
    // The Node version sets the current size without overwriting the custom size copied above,
    // which may differ when the size follows the content.
    Node::setContentSize(model->getContentSize());
    setSwallowTouches(model->isSwallowTouches());
    setPropagateTouchEvents(model->propagateTouchEvents_);
    setEnabled(model->enabled_);
    setTouchEnabled(model->touchEnabled_);
    // The copied callbacks keep whatever they captured, so the copy's events reach the same
    // targets as the model's, with the copy as sender.
    touchCallback_ = model->touchCallback_;
    clickCallback_ = model->clickCallback_;
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    for (Node* child : getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child)) copy->addChild(widget->clone(), child->getLocalZOrder());
    return copy;
}

} // namespace eng::ui
