#pragma once
// The desktop runner's command line.

#include <cstdint>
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
    std::string dumpScene;  // the running scene's node tree as JSON, written when stopping
    std::string open;       // the screen to start on after the start-up work ("" for the usual)
    std::string dataDir;
    std::string language;
    bool help = false;
    // The desktop host: analytics printed too, the simulated ads' mode, the launch source.
    bool verbose = false;
    std::string ads = "on";
    std::string launchSource;
    // The engine's demo scene instead of the game (checks the renderer on its own).
    bool demo = false;
    // The scripted player (a test tool): whole matches played by synthetic touches.
    int autoplay = 0;
    std::uint32_t seed = 1;
    bool seedGiven = false;
    std::string playMode = "tap";
    // With --autoplay: the window turns between landscape and portrait about this often (seconds
    // of game time, jittered by the seed); 0: never.
    float flipSizeEvery = 0.f;
    // Seconds of play between two trips to the background (the match is saved each time); 0 never.
    int suspendEvery = 0;

    /// Parses argv; nullopt with a one-line reason in `error` for anything it does not accept.
    static std::optional<CommandLine> parse(int argc, const char* const* argv, std::string& error);
    static std::string usage();
};

}  // namespace desktop
