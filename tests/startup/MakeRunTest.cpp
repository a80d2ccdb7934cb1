// `make run` builds the game's own target only, and a second time starts the game at once: no
// package check and no CMake configure unless something they depend on changed. The tools are stand-ins that only note their call.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

void writeTool(const fs::path& file, const std::string& name, const fs::path& log) {
    std::ofstream(file) << "#!/bin/sh\necho \"" << name << " $*\" >> '" << log.string() << "'\n";
    fs::permissions(file, fs::perms::owner_all);
}

}  // namespace

TEST(MakeRun, ASecondCallNeitherChecksPackagesNorConfigures) {
    const fs::path root = fs::temp_directory_path() / ("make-run-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path bin = root / "bin", build = root / "build", log = root / "calls";
    fs::create_directories(bin);
    fs::create_directories(build);
    writeTool(bin / "bash", "bash", log);
    writeTool(bin / "cmake", "cmake", log);
    writeTool(build / "hearts", "hearts", log);

    struct Case {
        const char* name;
        std::string flags;
        std::string calls;  // what make ran, in order
    };
    const std::string dir = build.string();
    const std::string buildAndRun = "cmake --build " + dir + " -j1 --target hearts\nhearts --help\n";
    const Case cases[] = {
        {"first call", "", "bash scripts/install-deps\ncmake -S . -B " + dir + " -G Ninja\n" + buildAndRun},
        {"second call", "", buildAndRun},
        {"other flags", "-DX=1", "cmake -S . -B " + dir + " -G Ninja -DX=1\n" + buildAndRun},
        {"same again", "-DX=1", buildAndRun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(log);
        const programs::Outcome r = programs::run("PATH=" + bin.string() + ":$PATH make -s -C " + HEARTS_SOURCE_DIR +
                                                  " run JOBS=1 ARGS=--help BUILD=" + dir + " CMAKE_FLAGS='" + c.flags + "'");
        EXPECT_EQ(r.code, 0) << r.output;
        std::ifstream in(log);
        std::stringstream calls;
        calls << in.rdbuf();
        EXPECT_EQ(calls.str(), c.calls);
    }
    fs::remove_all(root);
}
