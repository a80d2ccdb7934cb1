/*
 * Platform input waits in queue_ until dispatchQueued takes it as one batch and passes each entry
 * to dispatchTouch or dispatchKey. These ask ordered for a sorted snapshot of the listeners, and
 * canFire about each one just before its callback. Touches carry state between calls: touches_
 * maps an id to its Touch, and a touch listener's claimed_ set holds the ids it follows. While
 * dispatching_ is above zero a removal only flags the listener; the outermost endDispatch then
 * compacts the list and lets a pending scene take over. The mutex covers queue_ alone, not the
 * listeners or touches_.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        Log::error("EventDispatcher: a scene-graph listener needs a node");
        return;
    }
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) {
        Log::error("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    addListener(listener, nullptr, priority);
}

// Both public add methods end here, so a registered listener has either a node or a nonzero fixed
// priority. It can be registered only once at a time because node_, fixedPriority_ and order_ are
// stored in the listener itself.
void EventDispatcher::addListener(EventListener* listener, Node* node, int priority) {
    if (!listener) return;
    if (listener->registered_) {
        Log::error("EventDispatcher: listener already registered; use clone() for another node");
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = priority;
    // Counts up from 1 with each registration, so that ordered can put the earlier of two equal
    // listeners first.
    listener->order_ = ++nextOrder_;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    // A delivery under way may still hold this listener in its snapshot; the cleared flag makes
    // canFire skip it there.
    listener->registered_ = false;
    listener->node_ = nullptr;
    compact();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    if (!node) return;
    bool any = false;
    for (auto& l : listeners_)
        if (l->registered_ && l->node_ == node) {
            l->registered_ = false;
            l->node_ = nullptr;
            any = true;
        }
    if (any) compact();
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node, bool paused) {
    for (auto& l : listeners_)
        if (l->node_ == node) l->paused_ = paused;
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : listeners_) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    compact();
}

std::size_t EventDispatcher::getListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->registered_; }));
}

// During a delivery the flagged entries stay in the list, and endDispatch calls this again when
// the outermost one is over. Until then getListenerCount leaves them out by checking the flag.
void EventDispatcher::compact() {
    if (dispatching_ > 0) return;
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return !l->registered_; }),
        listeners_.end());
}

// Asked right before each callback rather than once per event, since an earlier callback may have
// removed, disabled or paused this listener or hidden its node. Fixed-priority listeners pass
// after the first test, so they still hear input while a scene replacement is pending.
bool EventDispatcher::canFire(const EventListener* l, bool needVisible) const {
    if (!l->registered_ || !l->enabled_ || l->paused_) return false;
    if (!l->node_) return true;  // fixed priority
    // The outgoing scene hears nothing once a replacement is pending.
    if (Director::getInstance()->isSceneReplacementPending()) return false;
    if (!l->node_->isRunning()) return false;
    return !needVisible || l->node_->isVisibleInTree();
}

// Returns a separate list of references, so callbacks can add or remove listeners without
// disturbing the loop that walks it.
std::vector<RefPtr<EventListener>> EventDispatcher::ordered(int kind, bool visibleOnly) const {
    std::unordered_map<const Node*, std::size_t> depth;  // draw index; higher is on top
    std::size_t index = 0;
    DrawOrder::forEach(Director::getInstance()->getRunningScene(), visibleOnly,
                       [&](Node* n) { depth[n] = ++index; });
    std::vector<RefPtr<EventListener>> result;
    for (const auto& l : listeners_) {
        if (static_cast<int>(l->getKind()) != kind || !l->registered_) continue;
        // A bound node that the walk did not visit has no draw index, so its listener is left out.
        // This also keeps depth.at in rank from throwing.
        if (l->node_ && !depth.count(l->node_)) continue;
        result.push_back(l);
    }
    // Pairs compare by group first, then by value, smallest first. Fixed priority -5 gives {0,
    // -5}, a node drawn 7th {1, -7}, one drawn 3rd {1, -3} and fixed priority 5 {2, 5}, which is
    // the order they are called in; the negated index puts the topmost node first.
    auto rank = [&](const EventListener* l) -> std::pair<int, long long> {
        if (!l->node_) return {l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_};
        return {1, -static_cast<long long>(depth.at(l->node_))};
    };
    std::stable_sort(result.begin(), result.end(), [&](const auto& a, const auto& b) {
        const auto ra = rank(a.get());
        const auto rb = rank(b.get());
        if (ra != rb) return ra < rb;
        return a->order_ < b->order_;
    });
    return result;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& screenPixels) {
    dispatchTouchAtWorld(phase, id, Director::getInstance()->convertToGL(screenPixels));
}

void EventDispatcher::dispatchTouchAtWorld(TouchPhase phase, int id, const Vec2& world) {
    // A press shows, even on a widget that only highlights, so the frame after input is drawn.
    Director::getInstance()->setNeedsRedraw();
    RefPtr<Touch> touch;
    if (phase == TouchPhase::Began) {
        touch = Touch::create(id, world);
        touches_[id] = touch;
        // A claim left over from an earlier touch with this id (its listener's node went away
        // before the end) must not steal this one.
        for (auto& l : listeners_)
            if (l->getKind() == EventListener::Kind::TouchOneByOne)
                static_cast<EventListenerTouchOneByOne*>(l.get())->claimed_.erase(id);
    } else {
        auto it = touches_.find(id);
        if (it == touches_.end()) return;  // never began (or began before a reset)
        touch = it->second;
        touch->moveTo(world);
    }
    const bool finishing = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // The entry goes before any callback runs, so a new touch that a callback starts under the
    // same id is not erased afterwards. The local reference keeps the Touch alive for the rest of
    // the delivery.
    if (finishing) touches_.erase(id);

    ++dispatching_;
    Event event(Event::Type::Touch);
    // Only a press is limited to visible nodes. A listener that claimed the touch still gets its
    // moves and its end if its node has been hidden since.
    for (const RefPtr<EventListener>& l :
         ordered(static_cast<int>(EventListener::Kind::TouchOneByOne), phase == TouchPhase::Began)) {
        auto* tl = static_cast<EventListenerTouchOneByOne*>(l.get());
        if (phase != TouchPhase::Began) {
            if (!tl->claimed_.count(id)) continue;
            // Dropped before the canFire test, so a paused or disabled listener also loses its
            // claim when the touch finishes.
            if (finishing) tl->claimed_.erase(id);
        }
        if (!canFire(tl, phase == TouchPhase::Began)) continue;
        // The callback may remove the node from the scene; this reference holds it until the
        // callback has returned, as the event still points to it.
        RefPtr<Node> keepNode(tl->node_);
        event.setCurrentTarget(tl->node_);
        bool claimed = true;
        switch (phase) {
            case TouchPhase::Began:
                claimed = tl->onTouchBegan && tl->onTouchBegan(touch.get(), &event);
                // A listener that removed itself inside onTouchBegan gets no claim, which it would
                // otherwise carry into a later registration.
                if (claimed && tl->registered_) tl->claimed_.insert(id);
                break;
            case TouchPhase::Moved:
                if (tl->onTouchMoved) tl->onTouchMoved(touch.get(), &event);
                break;
            case TouchPhase::Ended:
                if (tl->onTouchEnded) tl->onTouchEnded(touch.get(), &event);
                break;
            case TouchPhase::Cancelled:
                if (tl->onTouchCancelled) tl->onTouchCancelled(touch.get(), &event);
                break;
        }
        // After Began, claimed stays true because only claiming listeners get this far, so a
        // swallowing one ends the loop for moves and ends as well.
        if ((claimed && tl->swallow_) || event.isStopped()) break;
    }
    endDispatch();
}

// Keys have no claims and no visibility test: a listener on a hidden node still hears them while
// that node is running. Delivery goes on down the order until a callback stops the event.
void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
    Director::getInstance()->setNeedsRedraw();
    ++dispatching_;
    Event event(Event::Type::Keyboard);
    for (const RefPtr<EventListener>& l : ordered(static_cast<int>(EventListener::Kind::Keyboard), false)) {
        auto* kl = static_cast<EventListenerKeyboard*>(l.get());
        if (!canFire(kl, false)) continue;
        const auto& fn = pressed ? kl->onKeyPressed : kl->onKeyReleased;
        if (!fn) continue;
        RefPtr<Node> keepNode(kl->node_);
        event.setCurrentTarget(kl->node_);
        fn(keyCode, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::endDispatch() {
    // A callback may dispatch another event, so the count can be above 1. Only the outermost
    // delivery goes on to compact the list and change scenes.
    if (--dispatching_ > 0) return;
    compact();
    // A scene replaced by this event takes over now that the event is done.
    Director::getInstance()->applyPendingScene();
}

void EventDispatcher::queueTouch(TouchPhase phase, int id, const Vec2& screenPixels) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // The position stays in screen pixels and is converted only at delivery, by dispatchTouch.
    queue_.push_back({false, phase, id, screenPixels, 0, false});
}

void EventDispatcher::queueKey(int keyCode, bool pressed) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back({true, TouchPhase::Began, 0, Vec2(), keyCode, pressed});
}

void EventDispatcher::dispatchQueued() {
    std::vector<Queued> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Swapping keeps the lock short and leaves it free during callbacks, which may queue input
        // themselves; such input waits for the next call.
        batch.swap(queue_);
    }
    const Scene* scene = Director::getInstance()->getRunningScene();
    for (const Queued& q : batch) {
        // Input queued for a screen that is gone is forgotten with it: a second tap of a
        // double tap must not press whatever the next screen has at that place.
        if (Director::getInstance()->getRunningScene() != scene) break;
        if (q.key)
            dispatchKey(q.keyCode, q.pressed);
        else
            dispatchTouch(q.phase, q.id, q.screen);
    }
}

bool EventDispatcher::hasQueuedInput() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return !queue_.empty();
}

// No listener is told that its touch was cancelled. A later move or end for a forgotten id finds
// no entry in touches_ and is ignored until that id begins again.
void EventDispatcher::resetInput() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.clear();
    }
    touches_.clear();
    for (auto& l : listeners_)
        if (l->getKind() == EventListener::Kind::TouchOneByOne)
            static_cast<EventListenerTouchOneByOne*>(l.get())->claimed_.clear();
}

}  // namespace eng
