/*
 * Keeps tasks in a multimap keyed by due time, which the worker loop in run() drains from the
 * front. One mutex guards the map and both flags; wake_ tells the worker of new work or shutdown,
 * and idle_ tells waitIdle() that nothing is due. Tasks with equal due times keep their posting
 * order, because a multimap inserts behind equal keys.
 */
#include "host/HostThread.h"

#include <utility>

namespace host {

HostThread::HostThread() : thread_([this] { run(); }) {}

HostThread::~HostThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void HostThread::post(std::function<void()> task, std::chrono::milliseconds delay) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.emplace(Clock::now() + delay, std::move(task));
    }
    wake_.notify_all();
}

void HostThread::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The busy flag is needed because a running task has already left the map.
    idle_.wait(lock, [this] { return !busy_ && (tasks_.empty() || tasks_.begin()->first > Clock::now()); });
}

void HostThread::cancelAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.clear();
    idle_.notify_all();
}

void HostThread::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        const Clock::time_point due = tasks_.begin()->first;
        if (due > Clock::now()) {
            idle_.notify_all();
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        busy_ = true;
        // Unlocked while the task runs, so that the task can itself call post().
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
    }
    idle_.notify_all();
}

}  // namespace host
