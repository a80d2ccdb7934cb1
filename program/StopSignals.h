#pragma once
// The signals that ask the game to stop: SIGINT (Ctrl-C), SIGTERM (the session ending, kill) and
// SIGHUP (the terminal it runs in closed). While an object lives, each only marks the stop, for
// the loop to end at its next frame the way closing the window does (through the background
// step, which saves a match in progress); the handlers before it come back afterwards.

#include <signal.h>

namespace desktop {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    /// True once one of the signals came.
    bool raised() const;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction old_[3] {};
};

}  // namespace desktop
