// The `hearts` program started under bad conditions: options it refuses, a data directory it
// cannot use, a profile it cannot write, no sound card. Each gets its one clear message and the
// exit code the README gives; the profile on disk is never touched by a refused start.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"

namespace fs = std::filesystem;
using programs::Outcome;
using programs::run;

namespace {

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LaunchConditions : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("hearts-launch-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    // A few frames of the game; the environment's data directory stands for the player's own
    // profile.
    std::string hearts(const std::string& options, bool headless = true) const {
        return "HEARTS_DATA_DIR=" + (root / "own-profile").string() + " " + HEARTS_BINARY_DIR + "/hearts --frames 20 " +
               (headless ? "--headless " : "") + options;
    }
    // The runner's exit code when it has no GL context to draw with.
    static bool noGL(const Outcome& r) { return r.code == 3 && r.output.find("cannot draw") != std::string::npos; }

    fs::path root;
};

}  // namespace

TEST_F(LaunchConditions, RefusedStartsSayWhyAndTouchNoProfile) {
    const std::string file = (root / "a-file").string(), readOnly = (root / "read-only").string();
    std::ofstream(file) << "x";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes in any directory: the start then runs without that privilege.
    const std::string asPlayer = ::geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search env " : "";
    const bool canDrop = asPlayer.empty() || run(asPlayer + "true").code == 0;
    const std::string game = std::string(HEARTS_BINARY_DIR) + "/hearts --headless --frames 20";
    struct Case {
        std::string command;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {hearts("--data-dir ''"), 2, "hearts: --data-dir takes a directory, not an empty path"},
        {hearts("--open ''"), 2, "hearts: --open takes a screen's name, not an empty text"},
        {hearts("--screenshot ''"), 2, "hearts: --screenshot takes a file, not an empty path"},
        {hearts("--dump-scene " + (root / "no-folder" / "scene.json").string()), 2,
         "hearts: --dump-scene: there is no folder " + (root / "no-folder").string()},
        {hearts("--lang xx"), 2, "hearts: --lang takes en, tr, de, fr or pt (got \"xx\")"},
        {hearts("--play-mode swipe"), 2, "hearts: --play-mode takes tap, double or drag (got \"swipe\")"},
        {hearts("--ads ''"), 2, "hearts: --ads takes on, off, fail or slow (got \"\")"},
        // The option and the environment name a directory by one rule, and are refused alike.
        {hearts("--data-dir " + file), 2, "hearts: cannot use data directory " + file + ": not a directory\n"},
        {"HEARTS_DATA_DIR=" + file + " " + game, 2, "hearts: cannot use data directory " + file + ": not a directory\n"},
        {hearts("--data-dir " + readOnly), 2,
         "hearts: cannot use data directory " + readOnly + ": cannot write in it (Permission denied)\n"},
        {"HEARTS_DATA_DIR=" + readOnly + " " + game, 2,
         "hearts: cannot use data directory " + readOnly + ": cannot write in it (Permission denied)\n"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + hearts("", false), 3,
         "hearts: no display to open a window on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        if (c.command.find(readOnly) != std::string::npos && !canDrop) continue;
        const Outcome r = run(c.command.find(readOnly) != std::string::npos ? asPlayer + c.command : c.command);
        EXPECT_EQ(r.code, c.code) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_EQ(count(r.output, c.message), 1) << "said once: " << r.output;
        EXPECT_EQ(r.output.find("hearts: starting"), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(root / "own-profile")) << "a refused start wrote the player's profile";
    }
}

// A stale forward of a display: SDL would fall back to a driver without a window, and the game
// would run unseen for ever.
TEST_F(LaunchConditions, ADisplayThatCannotBeOpenedEndsTheStart) {
    const Outcome r = run("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:4093 " + hearts("", false));
    EXPECT_EQ(r.code, 3) << r.output;
    EXPECT_EQ(count(r.output, "hearts: cannot open display :4093"), 1) << r.output;
    EXPECT_EQ(r.output.find("hearts: starting"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(root / "own-profile" / "hearts.sqlite"));
}

TEST_F(LaunchConditions, AStorePathThatIsADirectoryIsNamedWithTheReasonAtEachStart) {
    const fs::path data = root / "data";
    fs::create_directories(data / "hearts.sqlite");
    for (int start = 0; start < 2; ++start) {
        const Outcome r = run(hearts("--data-dir " + data.string()));
        if (noGL(r)) GTEST_SKIP() << r.output;
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find((data / "hearts.sqlite").string() + ": unable to open database file (Is a directory)"),
                  std::string::npos)
            << r.output;
        EXPECT_EQ(count(r.output, "nothing will be saved"), 1) << r.output;
        EXPECT_NE(r.output.find("hearts: starting"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_directory(data / "hearts.sqlite")) << "the directory is the player's; it stays";
}

TEST_F(LaunchConditions, AProfileThePlayerCannotWriteIsReadAndTheyAreToldOnce) {
    const fs::path data = root / "data";
    const Outcome first = run(hearts("--data-dir " + data.string()));
    if (noGL(first)) GTEST_SKIP() << first.output;
    ASSERT_EQ(first.code, 0) << first.output;
    const fs::path store = data / "hearts.sqlite";
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = contents(store);

    // Root writes any file: the second start runs without that privilege.
    const std::string asPlayer = ::geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search env " : "";
    if (!asPlayer.empty() && run(asPlayer + "true").code != 0) GTEST_SKIP() << "setpriv cannot drop the privilege here";
    const Outcome r = run(asPlayer + hearts("--data-dir " + data.string()));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(count(r.output, store.string() + " cannot be written"), 1) << r.output;
    EXPECT_EQ(count(r.output, "progress will not be kept"), 1) << r.output;
    EXPECT_EQ(r.output.find("error:"), std::string::npos) << r.output;
    EXPECT_EQ(contents(store), before);
    for (const char* journal : {"hearts.sqlite-wal", "hearts.sqlite-shm"})
        EXPECT_FALSE(fs::exists(data / journal)) << journal << " would block the store once it is writable again";
}

TEST_F(LaunchConditions, WithoutASoundCardOnlyTheGamesWarningIsPrinted) {
    // ALSA with an empty configuration has no device at all, on any machine.
    std::ofstream(root / "alsa.conf");
    const Outcome r = run("SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=" + (root / "alsa.conf").string() + " " +
                          hearts("--data-dir " + (root / "data").string()));
    if (noGL(r)) GTEST_SKIP() << r.output;
    if (r.output.find("'alsa' not available") != std::string::npos) GTEST_SKIP() << "SDL without ALSA: " << r.output;
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(count(r.output, "sounds are off"), 1) << r.output;
    EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << r.output;
}
