#pragma once

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <vector>

class ScratchDirectory;

// SIGTERM and SIGINT end a run cleanly: a thread of the parent waits for them, stops the workers,
// removes the scratch directory and then ends the process by the same signal, so a caller still
// sees how it ended. Workers end with their parent however it ends (a kill -9 included), so none
// is ever left playing on its own.
class TerminationWatch {
public:
    // Blocks the two signals and starts the waiting thread: made before any worker is forked
    // and before any other thread starts, which then inherit the blocked signals. Returns once
    // the thread runs, so that no fork copies a lock its start-up holds (the sanitizers'
    // allocator has one), which would leave the worker waiting on it for good.
    explicit TerminationWatch(const ScratchDirectory* scratch);
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    // A forked worker, to be stopped on termination.
    void addWorker(pid_t pid);
    // Once a signal has come, the run ends by it: the caller, seeing its workers stopped, waits
    // here instead of reporting them as failed and ending with another status.
    void holdIfEnding() const;
    // In a worker right after the fork: the signals act as by default again, and the worker
    // ends when `parent` does.
    static void enterWorker(pid_t parent);

private:
    void waitForSignal();

    const ScratchDirectory* scratch_;
    std::atomic<bool> ending_{false};
    std::atomic<bool> started_{false};
    std::mutex mutex_;
    std::vector<pid_t> workers_;
};
