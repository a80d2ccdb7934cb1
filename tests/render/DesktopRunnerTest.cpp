// The `hearts` program end to end: options, headless screenshots, the missing-display message
// and a real window under Xvfb.

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fstream>
#include <sstream>

#include <rapidjson/document.h>

#include "engine/testing/DemoScene.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;
using eng::DemoScene;

namespace {

using programs::Outcome;
using programs::run;

// The process id keeps test processes running at the same time in separate folders, so neither
// deletes the other's files. Within one process the path is the same on each call, which lets
// TearDownTestSuite find it again.
fs::path scratchRoot() { return fs::temp_directory_path() / ("hearts-runner-" + std::to_string(::getpid())); }

// The program, kept away from the player's own profile.
std::string hearts() {
    // Callers append further options, each starting with a space. HeadlessRunWritesTheLastFrame
    // appends a second --data-dir and expects that folder to appear.
    return std::string(HEARTS_BINARY_DIR) + "/hearts --data-dir " + (scratchRoot() / "profile").string();
}

// Returns a path where nothing exists but whose parent folder does. Clearing the target, file or
// folder, means that output found there later came from the run under test and not from an earlier
// one.
fs::path scratch(const std::string& name) {
    fs::path p = scratchRoot() / name;
    fs::create_directories(p.parent_path());
    fs::remove_all(p);
    return p;
}

// Loads a PNG and returns the colour at a design point (y up) of a 960x540 shot.
struct Shot {
    // Both stay 0 when load() cannot read the picture, so the size assertions in expectDemo() stop
    // before at() would index an empty vector.
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    eng::Color4B at(eng::Vec2 p) const {
        // Rows are stored from the top while y counts upwards: in a shot 540 high, y = 0 reads row
        // 539 and y = 539 reads row 0. The point must lie inside the picture, as nothing here
        // checks it.
        const int x = static_cast<int>(p.x), y = h - 1 - static_cast<int>(p.y);
        const uint8_t* q = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        return {q[0], q[1], q[2], q[3]};
    }
};

Shot load(const fs::path& png) {
    Shot shot;
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return shot;
    // PNG files load in various pixel layouts. RGBA32 fixes the byte order as r, g, b, a on any
    // machine, the order at() reads.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    shot.w = s->w;
    shot.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        // The pitch can be larger than w * 4 because rows may be padded. Copying row by row drops
        // the padding, which the index arithmetic in at() relies on.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        shot.rgba.insert(shot.rgba.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return shot;
}

// Channels may differ by up to 5: 250 matches 255, 249 does not. Alpha is not compared.
bool close(eng::Color4B a, eng::Color4B b) {
    return std::abs(a.r - b.r) < 6 && std::abs(a.g - b.g) < 6 && std::abs(a.b - b.b) < 6;
}

// A failed ASSERT here returns from this helper only; the calling test carries on after it.
void expectDemo(const Shot& shot) {
    ASSERT_EQ(shot.w, 960);
    ASSERT_EQ(shot.h, 540);
    EXPECT_TRUE(close(shot.at(DemoScene::kBackgroundSample), DemoScene::kBackground));
    EXPECT_TRUE(close(shot.at(DemoScene::kAvatar), DemoScene::kAvatarColor));
    // This point is about 64 units from kAvatar on the diagonal and must already be background, so
    // an avatar drawn too large fails.
    EXPECT_TRUE(close(shot.at(DemoScene::kAvatar + eng::Vec2(45, 45)), DemoScene::kBackground));
}

// The runner's exit code when it has no GL context to draw with.
bool noGL(const Outcome& r) { return r.code == 3 && r.output.find("cannot draw") != std::string::npos; }

// The first node below `node` (itself included) with the name, or null.
const rapidjson::Value* findNamed(const rapidjson::Value& node, const std::string& name) {
    // HasMember may only be asked of an object, hence this check first. The search is depth first,
    // a node before its children, and the pointer returned points into the document, so it is
    // valid only while that document lives.
    if (!node.IsObject()) return nullptr;
    if (node.HasMember("name") && node["name"].IsString() && name == node["name"].GetString()) return &node;
    if (!node.HasMember("children") || !node["children"].IsArray()) return nullptr;
    for (const auto& child : node["children"].GetArray())
        if (const rapidjson::Value* found = findNamed(child, name)) return found;
    return nullptr;
}

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed check
// in the caller.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopRunner : public ::testing::Test {
protected:
    static void TearDownTestSuite() { fs::remove_all(scratchRoot()); }
};

}  // namespace

TEST_F(DesktopRunner, OptionsAreCheckedAndExplained) {
    const Outcome help = run(hearts() + " --help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("--screenshot PATH"), std::string::npos);

    for (const char* bad : {"--size 12x", "--size 960", "--frames 0", "--frames many", "--screenshot", "--fly"}) {
        const Outcome r = run(hearts() + " " + bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.output.find("Usage: hearts"), std::string::npos) << bad;
    }
}

TEST_F(DesktopRunner, HeadlessRunWritesTheLastFrame) {
    const fs::path png = scratch("landscape.png");
    const fs::path data = scratch("data");
    const Outcome r = run("SDL_VIDEODRIVER= " + hearts() + " --demo --headless --frames 3 --screenshot " + png.string() +
                      " --data-dir " + data.string() + " --lang tr");
    if (noGL(r)) GTEST_SKIP() << r.output;
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(fs::is_directory(data));
    expectDemo(load(png));

    const fs::path portrait = scratch("portrait.png");
    ASSERT_EQ(run(hearts() + " --headless --portrait --screenshot " + portrait.string()).code, 0);
    const Shot tall = load(portrait);
    EXPECT_EQ(tall.w, 540);
    EXPECT_EQ(tall.h, 960);

    const Outcome unwritable = run(hearts() + " --headless --screenshot /nonexistent-dir/x.png");
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_NE(unwritable.output.find("cannot write the screenshot"), std::string::npos);
}

TEST_F(DesktopRunner, SceneDumpAndOpenShowTheScreenAsked) {
    // The splash shows for half a second, 15 frames at 30 per second; --open goes on to the
    // named screen after it instead of the menu.
    const struct {
        const char* options;
        const char* layer;
    } cases[] = {
        {"--frames 10", "SplashScene"},
        {"--frames 20", "MainMenuScene"},
        {"--frames 20 --open wheel", "WheelScene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        // Each case reuses the name, and scratch() removes the previous dump. A run that writes
        // nothing therefore fails at IsObject() instead of passing on old data.
        const fs::path json = scratch("scene.json");
        const Outcome r = run(hearts() + " --headless " + c.options + " --dump-scene " + json.string());
        if (noGL(r)) GTEST_SKIP() << r.output;
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(r.output.find("missing"), std::string::npos) << "the screen's sheet is loaded: " << r.output;
        rapidjson::Document tree;
        tree.Parse(readText(json).c_str());
        ASSERT_TRUE(tree.IsObject()) << readText(json);
        EXPECT_STREQ(tree["kind"].GetString(), "Scene");
        const rapidjson::Value* layer = findNamed(tree, c.layer);
        ASSERT_NE(layer, nullptr);
        for (const char* key : {"kind", "tag", "position", "size", "visible", "opacity", "z", "children"})
            EXPECT_TRUE(layer->HasMember(key)) << key;
    }

    const Outcome unknown = run(hearts() + " --headless --open nowhere");
    EXPECT_NE(unknown.code, 0);
    EXPECT_NE(unknown.output.find("\"nowhere\""), std::string::npos) << unknown.output;
    EXPECT_NE(unknown.output.find("menu, rooms, stake, wheel, market, profile, settings, rules, table, win, lose"),
              std::string::npos)
        << unknown.output;
}

TEST_F(DesktopRunner, AStopSignalTakesTheGameThroughTheBackgroundFirst) {
    for (const char* signal : {"INT", "TERM"}) {
        SCOPED_TRACE(signal);
        const fs::path data = scratch(std::string("signal-") + signal);
        // Started in the background of a script, where the shell leaves SIGINT ignored; the
        // signal goes once the game says it has started (its handlers are in place by then),
        // however long a loaded machine takes to get there.
        const std::string log = scratch(std::string("signal-") + signal + ".log").string();
        // The loop waits at most about 30 seconds, 600 tries of 0.05, and then sends the signal in
        // any case. The frame count is so large that the run ends through the signal, and wait
        // collects the game's status for echo before the log is printed.
        const Outcome r = run(std::string(HEARTS_BINARY_DIR) + "/hearts --data-dir " + data.string() +
                              " --headless --frames 100000000 >" + log + " 2>&1 & pid=$!; for i in $(seq 600); do " +
                              "grep -q 'hearts: starting' " + log + " && break; sleep 0.05; done; kill -" + signal +
                              " $pid; wait $pid; echo exit=$?; cat " + log);
        if (noGL(r)) GTEST_SKIP() << r.output;
        EXPECT_NE(r.output.find("exit=0"), std::string::npos) << r.output;
        EXPECT_NE(readText(data / "analytics.jsonl").find("APPLICATION_DIDENTERBACKGROUND"), std::string::npos);
    }
}

TEST_F(DesktopRunner, InstallPutsTheGameInTheDesktopsPlacesAndUninstallTakesExactlyThat) {
    // The space in the name tests the quoting, both in the script and in the Exec line of the
    // desktop entry.
    const fs::path prefix = scratch("prefix with space");
    const fs::path other = prefix / "share/applications/other.desktop";
    fs::create_directories(other.parent_path());
    std::ofstream(other) << "[Desktop Entry]\n";
    const std::string script = std::string("bash ") + HEARTS_SOURCE_DIR + "/scripts/desktop-install";
    const Outcome installed = run(script + " install " + HEARTS_BINARY_DIR + " '" + prefix.string() + "'");
    ASSERT_EQ(installed.code, 0) << installed.output;

    const std::string entry = readText(prefix / "share/applications/hearts.desktop");
    EXPECT_NE(entry.find("Exec=\"" + (prefix / "bin/hearts").string() + "\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=hearts\n"), std::string::npos);
    for (const int size : {256, 512}) {
        const fs::path icon = prefix / ("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                                        "/apps/hearts.png");
        SDL_Surface* picture = IMG_Load(icon.c_str());
        ASSERT_NE(picture, nullptr) << icon;
        EXPECT_EQ(picture->w, size);
        EXPECT_EQ(picture->h, size);
        SDL_FreeSurface(picture);
    }
    // From anywhere, through the link in bin, with the resources found beside the program.
    const Outcome started = run("cd / && '" + (prefix / "bin/hearts").string() + "' --data-dir " +
                                (scratchRoot() / "installed-profile").string() + " --headless --frames 3");
    // No skip here, unlike in the other tests: uninstalling needs no GL and is still checked
    // below.
    if (!noGL(started)) {
        EXPECT_EQ(started.code, 0) << started.output;
        EXPECT_EQ(started.output.find("not found"), std::string::npos) << started.output;
    }

    // Read before uninstalling, since the list lies in lib/hearts, which the uninstall removes.
    const std::string list = readText(prefix / "lib/hearts/installed-files");
    const Outcome removed = run(script + " uninstall '" + prefix.string() + "'");
    ASSERT_EQ(removed.code, 0) << removed.output;
    std::istringstream lines(list);
    int files = 0;
    // symlink_status looks at the link itself. Plain exists(file) would follow a leftover link to
    // its deleted target and report it as gone.
    for (std::string file; std::getline(lines, file); ++files) EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << file;
    // Without a minimum, an empty or unreadable list would let the loop above pass without
    // checking anything.
    EXPECT_GT(files, 100);
    EXPECT_FALSE(fs::exists(prefix / "lib/hearts"));
    EXPECT_TRUE(fs::exists(other)) << "someone else's entry stays";
    EXPECT_NE(run(script + " uninstall '" + prefix.string() + "'").code, 0) << "nothing left to remove";
}

TEST_F(DesktopRunner, WithoutADisplayItSaysSoAndFails) {
    // SDL_VIDEODRIVER is removed too, because a driver named there could let SDL start without a
    // display.
    const Outcome r = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + hearts() + " --frames 1");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos);
}

TEST_F(DesktopRunner, OpensARealWindowUnderXvfb) {
    if (run("command -v xvfb-run").code != 0) GTEST_SKIP() << "xvfb-run is not installed (package xvfb)";
    const fs::path png = scratch("window.png");
    // The -a option picks a free display number, so parallel runs do not collide. The virtual
    // screen is larger than the 960x540 that expectDemo() requires.
    const Outcome r = run("env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x800x24' " + hearts() +
                      " --demo --frames 30 --screenshot " + png.string());
    if (noGL(r)) GTEST_SKIP() << r.output;
    ASSERT_EQ(r.code, 0) << r.output;
    expectDemo(load(png));
}
