#pragma once
// The base of the engine's widgets: a node that can take touches, report them as
// began/moved/ended/cancelled, call a click listener when a touch is released over it, and
// hand its touches to an enclosing scroll view, which takes over touches that become drags.

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace eng

namespace eng::ui {

/// A touchable node (touches are off until setTouchEnabled(true)).
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    /// Where a widget's pictures come from: a file or a frame of a loaded sprite sheet.
    enum class TextureResType { LOCAL, PLIST };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    ~Widget() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// A swallowing widget (the default) keeps the touches it takes from the nodes below it.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    /// A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    /// With propagation on (the default) the touches this widget takes also reach its ancestors'
    /// interceptTouchEvent, which is how a scroll view scrolls when a drag starts on a child.
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }

    void addTouchEventListener(ccWidgetTouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ccWidgetClickCallback callback) { clickCallback_ = std::move(callback); }

    /// When true (the default for pictures) the content size follows what the widget shows;
    /// when false the size set by setContentSize is kept and the pictures stretch to it.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size) override;

    /// Whether a world point lies on the widget's content rectangle.
    virtual bool hitTest(const Vec2& world) const;
    /// Whether every clipping ancestor shows the world point (a widget scrolled out of its view
    /// cannot be touched).
    bool isClippingParentContainsPoint(const Vec2& world) const;
    /// Whether this widget shows its children only inside its own rectangle.
    virtual bool isClippingEnabled() const { return false; }
    Vec2 getTouchBeganPosition() const { return touchBeganPosition_; }
    Vec2 getTouchMovePosition() const { return touchMovePosition_; }
    Vec2 getTouchEndPosition() const { return touchEndPosition_; }

    /// Receives every phase of a touch that a descendant (`sender`) took. The default passes it
    /// on to the next widget up; scroll views override it.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    /// Ends the touch in progress without a click: the rest of it reports CANCELED.
    void cancelTouch();

    /// A copy of the widget with its properties and its widget children (other children are
    /// not copied); autoreleased.
    Widget* clone() const;

    void onEnter() override;
    /// A widget that leaves while it holds a touch tells its ancestors the touch is cancelled:
    /// the rest of that touch would have come through this widget.
    void onExit() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    Widget();
    bool init();
    /// Called when the pressed or enabled look has to change.
    virtual void onPressStateChanged() {}
    /// A new, empty object of the same class, for clone().
    virtual Widget* createCloneInstance() const;
    /// Copies this class's own settings from `model` (subclasses call their base first).
    virtual void copyProperties(const Widget* model);
    /// The first ancestor that is a widget.
    Widget* getWidgetParent() const;
    void propagate(TouchEventType event, Touch* touch);
    /// True while an ancestor has taken over the current touch.
    bool isTouchCancelled() const { return touchCancelled_; }
    void fireTouchEvent(TouchEventType event);
    Size customSize_;

private:
    void registerTouchListener();

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool propagateTouchEvents_ = true;
    bool ignoreSize_ = false;
    bool touchCancelled_ = false;
    Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<Touch> touch_;  // the touch this widget took, until it ends
    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
};

} // namespace eng::ui
