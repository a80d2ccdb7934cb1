#pragma once

#include <functional>
#include <set>

#include "engine/input/EventListener.h"

namespace eng {

class Event;
class Touch;

/// Receives touches one at a time. onTouchBegan claims a touch by returning true; moved,
/// ended and cancelled go only to the listeners that claimed it. A swallowing listener that
/// claims a touch keeps it from the listeners below.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne* clone() const override;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
    bool swallow_ = false;
    std::set<int> claimed_;
};

}  // namespace eng
