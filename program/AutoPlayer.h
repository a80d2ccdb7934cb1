#pragma once
// A test tool, not a game feature: plays whole matches as the human through synthetic touches,
// from the main menu through the room list and the stake screen to the real card nodes (found
// by name in the scene), on the stepped clock as fast as the machine goes (nothing is drawn), and
// prints a JSON summary on its last line.

#include <functional>

#include "CommandLine.h"

namespace eng {
class Application;
}

namespace desktop {

class AutoPlayer {
public:
    /// `profileInMemory`: the profile is kept in memory (no disk wait between deals), for a run
    /// on a scratch directory; else it is the store of the data directory, as the game's.
    AutoPlayer(CommandLine options, bool profileInMemory)
        : options_(std::move(options)), profileInMemory_(profileInMemory) {}
    /// 0 only when every match finished without a stall or an error.
    int run(eng::Application& app, const std::function<void()>& beforeLaunch);

private:
    CommandLine options_;
    bool profileInMemory_;
};

}  // namespace desktop
