/*
 * Runs a shell command, collecting its output and errors in one string; code is -1 if it could not
 * start or did not exit normally.
 */
#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace programs {

Outcome run(const std::string& envAndArgs) {
    const std::string command = envAndArgs + " 2>&1";
    Outcome r{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace programs
