#pragma once
// The host program's own thread: the phone raises ad events and other callbacks from threads of
// its own, never from the engine's, and so does every host here.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace host {

/// One worker thread running tasks at their due time, in due-time then posting order.
class HostThread {
public:
    HostThread();
    /// Drops the tasks not yet due and joins the thread.
    ~HostThread();
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;

    void post(std::function<void()> task, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    /// Blocks until every task due by now has run (tests).
    void waitIdle();
    /// Drops the tasks that have not run yet.
    void cancelAll();

private:
    using Clock = std::chrono::steady_clock;
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<Clock::time_point, std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace host
