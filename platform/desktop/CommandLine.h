#pragma once
// The desktop program's options.

#include <string>
#include <vector>

/// Parsed command line of the `hearts` program.
class CommandLine {
public:
    /// Parses argv; false with `error()` set for an unknown option or a missing/bad value.
    bool parse(const std::vector<std::string>& args);

    bool headless() const { return headless_; }
    /// Frames to run before exiting (0: until the game ends).
    int frames() const { return frames_; }
    const std::string& dataDir() const { return dataDir_; }
    const std::string& language() const { return language_; }
    bool help() const { return help_; }
    const std::string& error() const { return error_; }
    static std::string usage();

private:
    bool headless_ = false;
    int frames_ = 0;
    std::string dataDir_;
    std::string language_;
    bool help_ = false;
    std::string error_;
};
