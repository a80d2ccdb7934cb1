#pragma once

#include <string>

// The run's private directory for the workers' saved files: `<temp>/hearts-selfplay-<pid>`, one
// owner-only folder per worker inside. The run removes it when it ends, on SIGTERM and SIGINT too
// (TerminationWatch); one left by a run that was killed outright or aborted is removed by the
// next run, which knows it by the process id in its name no longer being alive.
class ScratchDirectory {
public:
    // Removes the directories of runs that are gone. Only this user's directories of that exact
    // name pattern are touched; one whose process id is alive again is left alone.
    static void sweepAbandoned();

    // Creates the directory and the folders of `workers` workers; false with the reason in
    // `error` when it cannot.
    bool create(int workers, std::string& error);
    // Removes it with everything in it; safe to call from another thread and more than once.
    void remove() const;
    // Worker `job`'s folder, with its trailing "/".
    std::string workerPath(int job) const;

private:
    std::string path_;
};
