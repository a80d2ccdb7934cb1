#pragma once
// Runs a program of the build through the shell, the way a player or a script starts it.

#include <string>

namespace programs {

struct Outcome {
    int code;            // the exit code; -1 when the program did not exit by itself
    std::string output;  // stdout and stderr together
};

/// Runs `envAndArgs` (environment settings, the program and its arguments) with `sh -c`.
Outcome run(const std::string& envAndArgs);

}  // namespace programs
