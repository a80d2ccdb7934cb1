// One game per data directory: a second start on a directory that a running game holds says so
// and goes with its own exit status, leaving every file as it was; a game killed outright leaves
// no lock behind.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame = std::string(HEARTS_BINARY_DIR) + "/hearts";

// Every file of the directory with its bytes and its time of change.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf() << '@' << fs::last_write_time(entry.path()).time_since_epoch().count();
        files[entry.path().string()] = text.str();
    }
    return files;
}

// The game in a window-less run that lasts until it is killed, once its first deal is under way.
pid_t startGame(const fs::path& data) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string dir = data.string();
        ::execl(kGame.c_str(), kGame.c_str(), "--headless", "--open", "table", "--frames", "10000000", "--data-dir",
                dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    for (int waited = 0; waited < 600; ++waited) {
        std::ifstream log(data / "analytics.jsonl");
        std::stringstream text;
        text << log.rdbuf();
        if (text.str().find("ROUND_STARTED") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return pid;
}

}  // namespace

TEST(OneGamePerDirectory, ASecondStartIsRefusedUntilTheFirstIsGoneHoweverItWent) {
    const fs::path data = fs::path(std::getenv("HEARTS_DATA_DIR")) / "shared";
    const pid_t first = startGame(data);
    ASSERT_GT(first, 0);
    // Held still, so that only the second start could change a file.
    ASSERT_EQ(::kill(first, SIGSTOP), 0);
    const auto before = snapshot(data);
    ASSERT_FALSE(before.empty());

    for (const char* options : {"--headless --frames 3", "--headless --autoplay 1"}) {
        SCOPED_TRACE(options);
        const programs::Outcome second = programs::run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + kGame + " " +
                                                       options + " --data-dir " + data.string());
        EXPECT_EQ(second.code, 4) << second.output;
        EXPECT_NE(second.output.find("hearts: the game is already running on the data directory " + data.string()),
                  std::string::npos)
            << second.output;
        EXPECT_EQ(second.output.find("hearts: starting"), std::string::npos) << second.output;
        EXPECT_EQ(snapshot(data), before) << "a refused start changed a file";
    }

    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    const programs::Outcome after = programs::run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + kGame +
                                                  " --headless --frames 3 --data-dir " + data.string());
    EXPECT_EQ(after.code, 0) << after.output;
}
