/*
 * Passes functions between threads under one mutex, which guards the tasks and the wake handler
 * but is released before either is called, so both may post again.
 */
#include "engine/core/TaskQueue.h"

namespace eng {

void TaskQueue::post(std::function<void()> task) {
    if (!task) return;
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
        wake = wake_;
    }
    if (wake) wake();
}

void TaskQueue::setWakeHandler(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(mutex_);
    wake_ = std::move(wake);
}

std::size_t TaskQueue::drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole batch keeps the lock short and ends the loop even when each task posts
        // another.
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
    return batch.size();
}

std::size_t TaskQueue::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

void TaskQueue::clear() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(tasks_);
    }
    // Destroyed outside the lock: a task's captures may post again when released.
}

}  // namespace eng
