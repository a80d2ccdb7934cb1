// How `hearts-selfplay` ends when it is stopped from outside: its workers never outlive it, and
// its scratch directory goes with it (or, after a kill -9, with the next run).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kHarness = std::string(HEARTS_BINARY_DIR) + "/bench/hearts-selfplay";

// Polls `done` for up to ten seconds (sanitizer builds start slowly).
template <typename Condition>
bool within10s(Condition done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// True while a process of the group is alive. A zombie has ended: where the orphans' new parent
// does not reap them (a container's first process), they stay in the group.
bool groupAlive(pid_t group) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        if (!std::getline(in, stat)) continue;
        const auto close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        pid_t parent = 0, pgrp = 0;
        if (rest >> state >> parent >> pgrp && pgrp == group && state != 'Z') return true;
    }
    return false;
}

class HarnessEnd : public ::testing::Test {
protected:
    void SetUp() override {
        tmp = fs::temp_directory_path() / ("harness-end-" + std::to_string(::getpid()));
        fs::remove_all(tmp);
        fs::create_directories(tmp);
    }
    void TearDown() override { fs::remove_all(tmp); }

    // Starts the harness in a process group of its own, with `tmp` as its temporary directory.
    pid_t start(std::initializer_list<const char*> args) const {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            ::setenv("TMPDIR", tmp.c_str(), 1);
            std::freopen("/dev/null", "w", stdout);
            std::vector<char*> argv{const_cast<char*>(kHarness.c_str())};
            for (const char* a : args) argv.push_back(const_cast<char*>(a));
            argv.push_back(nullptr);
            ::execv(kHarness.c_str(), argv.data());
            ::_exit(127);
        }
        ::setpgid(pid, pid);
        return pid;
    }
    fs::path scratchOf(pid_t run) const { return tmp / ("hearts-selfplay-" + std::to_string(run)); }

    fs::path tmp;
};

}  // namespace

TEST_F(HarnessEnd, AStoppedRunLeavesNoWorkerAndNoScratchDirectory) {
    struct Case {
        int signal;
        bool scratchRemoved;  // by the run itself; after SIGKILL only the next run can
    };
    for (const Case& c : {Case{SIGTERM, true}, Case{SIGINT, true}, Case{SIGKILL, false}}) {
        SCOPED_TRACE(strsignal(c.signal));
        const pid_t run = start({"--jobs", "3", "--matches", "3000", "--seat3", "random", "--save-restore"});
        // Every worker is playing once each has written its saved file.
        ASSERT_TRUE(within10s([&] {
            for (int job = 0; job < 3; ++job)
                if (!fs::exists(scratchOf(run) / ("worker-" + std::to_string(job)) / "\\savedGameHearts.json"))
                    return false;
            return true;
        }));
        ASSERT_EQ(::kill(run, c.signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(run, &status, 0), run);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
        EXPECT_TRUE(within10s([&] { return !groupAlive(run); })) << "a worker outlived its parent";
        ::kill(-run, SIGKILL);
        EXPECT_EQ(fs::exists(scratchOf(run)), !c.scratchRemoved);
    }

    // The next run sweeps what the killed one left.
    const pid_t next = start({"--matches", "1", "--seat3", "random", "--losing-score", "1"});
    int status = 0;
    ASSERT_EQ(::waitpid(next, &status, 0), next);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    for (const auto& entry : fs::directory_iterator(tmp)) ADD_FAILURE() << "left behind: " << entry.path();
}

TEST_F(HarnessEnd, TheSweepTakesOnlyDirectoriesOfRunsThatAreGone) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const fs::path left = scratchOf(gone);
    const fs::path alive = scratchOf(::getpid());
    const fs::path other = tmp / "hearts-selfplay-notes";
    for (const fs::path& dir : {left, alive, other}) {
        fs::create_directories(dir / "worker-0");
        std::ofstream(dir / "worker-0" / "file") << "x";
    }
    fs::create_directory_symlink(alive, scratchOf(gone + 1));

    const pid_t run = start({"--matches", "1", "--seat3", "random", "--losing-score", "1"});
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(alive / "worker-0" / "file"));
    EXPECT_TRUE(fs::exists(other / "worker-0" / "file"));
    EXPECT_TRUE(fs::is_symlink(scratchOf(gone + 1))) << "a link is never followed nor removed";
}
