/*
 * Keeps timers in one list in scheduling order and walks it once per update, firing those whose
 * elapsed time has reached their due time. Cancelling only marks a timer; compact() erases the
 * marked ones when no update is running, so callbacks may schedule and unschedule freely. Pausing
 * is held per target in a separate set, and a paused timer keeps its elapsed time.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/base/StepTolerance.h"

namespace eng {

struct Scheduler::Timer {
    const void* target;
    std::string key;
    Callback callback;
    double interval;
    double due;       // seconds until the next call
    double elapsed = 0.0;  // double: a long wait summed in floats drifts by frames
    unsigned remaining;  // calls left after the next one (REPEAT_FOREVER: unlimited)
    // The value of generation_ when the timer was made; update() uses it to pass over timers added
    // during the same pass.
    std::uint64_t generation;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// With delay 2, interval 0.5 and repeat 3 there are four calls, due at 2, 2.5, 3 and 3.5 seconds.
void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback) return;
    unschedule(key, target);
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.f, interval);
    timer->due = delay > 0.f ? static_cast<double>(delay) : timer->interval;
    timer->remaining = repeat;
    timer->generation = generation_;
    timers_.push_back(std::move(timer));
    // The flag sets the state of the whole target, so it also pauses or resumes the target's other
    // timers.
    if (paused)
        paused_.insert(target);
    else
        paused_.erase(target);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (auto& t : timers_)
        if (!t->cancelled && t->target == target && t->key == key) t->cancelled = true;
    compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_)
        if (t->target == target) t->cancelled = true;
    paused_.erase(target);
    compact();
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_) t->cancelled = true;
    paused_.clear();
    compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->cancelled && t->target == target && t->key == key; });
}

void Scheduler::pauseTarget(const void* target) { paused_.insert(target); }
void Scheduler::resumeTarget(const void* target) { paused_.erase(target); }
bool Scheduler::isTargetPaused(const void* target) const { return paused_.count(target) > 0; }

void Scheduler::update(float dt) {
    // The pass keeps the old number while the counter moves on: in pass 7 a new timer gets 8,
    // which is greater than 7, and is skipped until the next pass.
    const std::uint64_t generation = generation_++;
    ++updating_;
    // Timers are only appended or cancelled while updating, so indices stay valid.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        // Copied rather than referenced, since a callback that schedules may make the vector
        // reallocate.
        std::shared_ptr<Timer> timer = timers_[i];
        if (timer->cancelled || timer->generation > generation || paused_.count(timer->target)) continue;
        timer->elapsed += dt;
        if (!reached(timer->elapsed, timer->due)) continue;
        const auto elapsed = static_cast<float>(timer->elapsed);
        // Time beyond the due point is not carried over: an interval of 0.1 and a step of 0.35
        // give one call with 0.35, then a fresh count.
        timer->elapsed = 0.0;
        timer->due = timer->interval;
        if (timer->remaining == 0)
            timer->cancelled = true;  // before the call, so the call may schedule its key again
        else if (timer->remaining != REPEAT_FOREVER)
            --timer->remaining;
        // `timer` is held here, so the function outlives an unschedule from inside the call.
        timer->callback(elapsed);
    }
    --updating_;
    compact();
}

double Scheduler::getTimeToNextCall() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& t : timers_)
        if (!t->cancelled && !paused_.count(t->target)) next = std::min(next, std::max(0.0, t->due - t->elapsed));
    return next;
}

void Scheduler::skipTime(double seconds) {
    if (!(seconds > 0.0)) return;
    // Capped at the due time: a timer due at 0.5 with 0.2 elapsed stops at 0.5 after a skip of 1,
    // and the next update fires it.
    for (auto& t : timers_)
        if (!t->cancelled && !paused_.count(t->target)) t->elapsed = std::min(t->due, t->elapsed + seconds);
}

void Scheduler::compact() {
    // Erasing during an update would shift the indices its loop relies on; update() calls this
    // again once it has finished.
    if (updating_ > 0) return;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->cancelled; }),
                  timers_.end());
}

void Scheduler::performFunctionInEngineThread(std::function<void()> task) { tasks_.post(std::move(task)); }

std::size_t Scheduler::runPostedTasks() { return tasks_.drain(); }

}  // namespace eng
