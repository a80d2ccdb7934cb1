// The desktop runner: parses the command line and hands the application to the main loop.

#include <cstdio>

#include "CommandLine.h"
#include "DemoApplication.h"
#include "DesktopRunner.h"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<desktop::CommandLine> options = desktop::CommandLine::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "hearts: %s\n\n%s", error.c_str(), desktop::CommandLine::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::CommandLine::usage().c_str(), stdout);
        return 0;
    }
    desktop::DemoApplication app;
    return desktop::DesktopRunner(*options).run(app);
}
