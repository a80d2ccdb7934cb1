#pragma once
// Delivers touches and keys to listeners, topmost node first. Bound listeners follow the
// drawing order of the running scene (higher global z, then local z and order of arrival,
// children above their parent), after the fixed-priority listeners below zero and before those
// above. Listeners may be added or removed while an event is being delivered: a removed one
// gets nothing more, an added one waits for the next event.

#include <map>
#include <mutex>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace eng {

class EventListener;
class Node;
class Touch;

/// The input router.
class EventDispatcher {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Priority below 0: before the scene's listeners; above 0: after them. Lower goes first.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void pauseEventListenersForTarget(const Node* node, bool paused);
    void removeAllEventListeners();
    std::size_t getListenerCount() const;

    /// Delivers a touch now; `screenPixels` has y down from the top of the frame.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& screenPixels);
    /// Delivers a touch now at a world (design) location.
    void dispatchTouchAtWorld(TouchPhase phase, int id, const Vec2& world);
    /// Delivers a key press or release now.
    void dispatchKey(int keyCode, bool pressed);

    /// Queue input from the platform; it is delivered at the input stage of the next frame.
    /// Once an event has replaced the scene, the rest of the frame's queue is dropped.
    void queueTouch(TouchPhase phase, int id, const Vec2& screenPixels);
    void queueKey(int keyCode, bool pressed);
    void dispatchQueued();
    bool hasQueuedInput() const;
    /// Forgets touches in progress and queued input.
    void resetInput();

private:
    struct Queued {
        bool key;
        TouchPhase phase;
        int id;
        Vec2 screen;
        int keyCode;
        bool pressed;
    };
    void addListener(EventListener* listener, Node* node, int priority);
    std::vector<RefPtr<EventListener>> ordered(int kind, bool visibleOnly) const;
    bool canFire(const EventListener* listener, bool needVisible) const;
    void endDispatch();
    void compact();

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, RefPtr<Touch>> touches_;
    std::vector<Queued> queue_;
    mutable std::mutex queueMutex_;
    unsigned long long nextOrder_ = 0;
    int dispatching_ = 0;
};

}  // namespace eng
