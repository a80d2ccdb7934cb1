#pragma once
// Timed calls keyed by (target, key), and the queue of functions for the engine thread.
// Calls fire in the order they were scheduled; a call scheduled during an update first
// counts time in the next one. A delay of d seconds at a fixed step s fires on step d / s when
// that is whole (float steps falling short by a hair still count, see StepTolerance.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/TaskQueue.h"

namespace eng {

/// The engine's timer service.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = 0xFFFFFFFFu;

    Scheduler();
    ~Scheduler();

    /// Calls `callback` after `delay` seconds (or `interval` when the delay is 0), then every
    /// `interval` seconds (0: every frame), `repeat` more times, with the time since the last
    /// call. A (target, key) pair names one call: scheduling it again replaces it.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    /// Every `interval` seconds until unscheduled.
    void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.f, paused, key);
    }
    void scheduleOnce(Callback callback, const void* target, float delay, bool paused, const std::string& key) {
        schedule(std::move(callback), target, 0.f, 0, delay, paused, key);
    }
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    /// Advances every call by `dt` seconds.
    void update(float dt);
    /// Seconds until the next call that is not paused is due: 0 for a call every frame,
    /// infinity when none is waiting.
    double getTimeToNextCall() const;
    /// Counts `seconds` towards every call that is not paused, without calling any: a call
    /// that comes due on the way waits, due, for the next update.
    void skipTime(double seconds);

    /// Thread-safe: runs `task` on the engine thread at the start of the next frame.
    void performFunctionInEngineThread(std::function<void()> task);
    /// Runs the posted tasks (the first stage of a frame).
    std::size_t runPostedTasks();
    TaskQueue& getTaskQueue() { return tasks_; }

private:
    struct Timer;
    void compact();

    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_set<const void*> paused_;
    std::uint64_t generation_ = 0;
    int updating_ = 0;
    TaskQueue tasks_;
};

}  // namespace eng
