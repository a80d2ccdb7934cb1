#pragma once
// The desktop runner's command line.

#include <optional>
#include <string>

namespace desktop {

/// What the player or a test asked for on the command line.
struct CommandLine {
    int width = 960;
    int height = 540;
    bool headless = false;
    int frames = -1;  // -1: until the window closes
    std::string screenshot;
    std::string dataDir;
    std::string language;
    bool help = false;
    // The desktop host: analytics printed too, the simulated ads' mode, the launch source.
    bool verbose = false;
    std::string ads = "on";
    std::string launchSource;
    // The engine's demo scene instead of the game (checks the renderer on its own).
    bool demo = false;

    /// Parses argv; nullopt with a one-line reason in `error` for anything it does not accept.
    static std::optional<CommandLine> parse(int argc, const char* const* argv, std::string& error);
    static std::string usage();
};

}  // namespace desktop
