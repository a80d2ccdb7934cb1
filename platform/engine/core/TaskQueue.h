#pragma once
// A thread-safe first-in first-out queue of functions for the engine thread.

#include <deque>
#include <functional>
#include <mutex>

namespace eng {

/// Tasks posted from any thread, run in posting order by the engine thread.
class TaskQueue {
public:
    void post(std::function<void()> task);
    /// Runs the tasks posted before the call; tasks they post wait for the next drain.
    /// Returns how many ran.
    std::size_t drain();
    std::size_t size() const;
    void clear();
    /// Called (on the posting thread) after each post, so a main loop asleep until its next
    /// event wakes for the task; null for none.
    void setWakeHandler(std::function<void()> wake);

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    std::function<void()> wake_;
};

}  // namespace eng
