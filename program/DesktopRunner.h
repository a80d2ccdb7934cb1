#pragma once
// The main loop on a Linux desktop: opens the window (or the offscreen surface), turns the
// operating system's events into the engine's and steps the director until the window closes,
// the game ends itself or the requested number of frames is drawn.

#include <functional>

#include "CommandLine.h"

namespace eng {
class Application;
}

namespace desktop {

/// Runs one application under the options of the command line.
class DesktopRunner {
public:
    explicit DesktopRunner(CommandLine options) : options_(std::move(options)) {}
    /// The process exit code: 0 after a normal end, non-zero when it could not run.
    /// The data directory is the caller's to claim (see DataDirectory). `beforeLaunch` runs once
    /// the window is set up, just before the application is told that launching has finished
    /// (the host program starts there).
    int run(eng::Application& app, const std::function<void()>& beforeLaunch = nullptr);
    /// False, with the reason printed, when a window is asked for and no display is named.
    static bool displayNamed(const CommandLine& options);

private:
    CommandLine options_;
};

}  // namespace desktop
