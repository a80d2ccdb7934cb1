// Every screen fits and reads, in the window sizes players use: the real program opens each
// screen of the catalogue, and each popup a prepared profile or a press brings up, at 960x540,
// 1280x720, 1920x1080 and 540x960 on a fresh data directory, and writes its last frame and its
// scene dump. From the two: every label and button the player sees lies inside the window and
// inside the panel that holds it, every label's text stands out from the pixels around it by
// 3:1 (a dimmed button's caption by 2:1), and no two buttons' touch areas overlap. The pictures
// stay under build/screen-fit/ for a look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DrawnScreen.h"
#include "engine/storage/KeyValueStore.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// A stored value of the prepared profile: an integer, or a chip amount (a double).
struct Stored {
    const char* key;
    double value;
    bool chips = false;
};

struct Look {
    const char* name;   // the pictures' name
    const char* open;   // the --open screen
    std::vector<Stored> profile;
    int frames = 90;    // the splash's half second, then the screen's glides
    bool turned = false;  // also in the three windows turned upright and 960x540 turned over
};

// A returning player who answered the privacy question and had the first gift: the menu opens
// with nothing over it.
const std::vector<Stored> kSettled = {{"USED_BEFORE", 0}, {"PRIVACY_POLICY_ACCEPTED", 1}};

std::vector<Stored> settledAnd(std::vector<Stored> more) {
    more.insert(more.begin(), kSettled.begin(), kSettled.end());
    return more;
}

const std::vector<Stored> kMission = settledAnd({{"mission", 1}, {"betmode", 0}, {"playerXMissionIndex", 9}});

const Look kLooks[] = {
    {"menu", "menu", kSettled},
    {"menu-gift", "menu", {}},
    {"menu-privacy", "menu", {{"USED_BEFORE", 0}}, 90, true},
    {"menu-consent",
     "menu",
     {{"USED_BEFORE", 0},
      {"PRIVACY_POLICY_ACCEPTED", 0},
      {"FIRST_WON", 1},
      {"saved_time_year", 120},
      {"saved_time_month", 0},
      {"saved_time_day", 1}},
     90,
     true},
    {"menu-message", "menu", settledAnd({{"playerXLevel", 3}})},
    {"rooms", "rooms", settledAnd({{"coin", 250000, true}, {"playerXLevel", 30}})},
    {"stake", "stake", kSettled},
    {"wheel", "wheel", kSettled},
    {"market", "market", kSettled},
    {"profile", "profile", kSettled},
    {"settings", "settings", kSettled},
    {"rules", "rules", kSettled},
    {"table", "table", kSettled, 100},
    {"table-settings", "table-settings", kSettled, 120},
    {"table-exit", "table-exit", kSettled, 120},
    {"table-scores", "table-scores", kSettled, 120},
    {"table-review", "table-review", kSettled, 130},
    {"table-mission", "table-mission", kMission, 120},
    {"table-choices", "table-choices", kMission, 120},
    {"win", "win", settledAnd({{"reward", 2000}, {"experience", 40}})},
    {"win-level-up",
     "win-level-up",
     settledAnd({{"reward", 2000}, {"experience", 40}, {"playerXLevel", 5}, {"playerXLevelPrevious", 4}})},
    {"win-scores", "win-scores", settledAnd({{"reward", 2000}, {"experience", 40}}), 120},
    {"lose", "lose", settledAnd({{"coin", 5000, true}})},
    {"lose-top-up", "lose", settledAnd({{"coin", 0, true}})},
};

// gtest names a failing look by this instead of its bytes.
void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

struct Window {
    int width, height;
};
const Window kWindows[] = {{960, 540}, {1280, 720}, {1920, 1080}, {540, 960}};
const Window kTurnedWindows[] = {{720, 1280}, {1080, 1920}};

// What a look may show against the checks, each with its reason. `where` is "landscape",
// "portrait" or "" for both; `node` is the node's name or its text.
struct Exception {
    const char* look;
    const char* where;
    const char* node;
    const char* check;  // "window", "panel", "contrast" or "overlap"
    const char* reason;
};

const Exception kExceptions[] = {
    {"menu-gift", "landscape", "lblDoubleHint", "window",
     "the hint under DOUBLE stands below the bottom edge by the gift popup's own places in landscape"},
    {"menu-gift", "landscape", "lblDoubleHint", "panel", "the same hint, below the popup's layer"},
    {"table", "", "handCard", "window",
     "the hand is laid half below the bottom edge; its cards' lower corners and pips lie off screen by design"},
    {"table-review", "", "handCard", "window", "the hand under the review, as at the table"},
    {"wheel", "", "wheel", "panel",
     "the turning disc's node has its box above and right of the centre its prizes are drawn around; the prizes "
     "stand on the disc's picture"},
    {"stake", "landscape", "buttonLayer", "panel",
     "CANCEL and PLAY reach 5 points below their layer, onto the bottom bar's top, by the stake screen's places in "
     "landscape"},
    {"table-choices", "", "missionButtons", "panel",
     "the close button sits on the panel's top right corner, half over its edge, by design"},
    {"table", "", "You", "contrast",
     "the player's own seat box lies under the passing panel's buttons: its name is hidden by the no-pass video "
     "button, or seen faintly through it while it is dimmed"},
    {"table", "", "200", "contrast", "the player's chips (the fresh profile's 200), under the same button"},
    // The review's panel in portrait covers the table from a little above the hand up: the table's
    // passing panel and corner buttons lie hidden under it and the review swallows every touch,
    // but the check counts only covers as large as the window.
    {"table-review", "portrait", "lblPass", "contrast", "the passing caption, hidden under the review's panel"},
    {"table-review", "portrait", "btnOk", "overlap",
     "the review's close button stands over the table's score and review buttons hidden under its panel"},
    {"table-review", "portrait", "btnReviewWatchBack", "overlap",
     "the table's turning review ring around its watch button, hidden under the review's panel"},
};

constexpr float kDialogMargin = 8.f;

// The node is named so, says so, or lies in a node of that name.
bool called(const DrawnScreen& screen, int index, const std::string& name) {
    for (int i = index; i >= 0; i = screen.nodes()[static_cast<std::size_t>(i)].parent) {
        const DrawnScreen::Node& node = screen.nodes()[static_cast<std::size_t>(i)];
        if (node.name == name || (i == index && node.text == name)) return true;
    }
    return false;
}

bool excepted(const DrawnScreen& screen, const std::string& look, bool landscape, int index, const std::string& check) {
    for (const Exception& e : kExceptions) {
        const std::string where = e.where;
        if (look != e.look || check != e.check || (!where.empty() && (where == "landscape") != landscape)) continue;
        if (called(screen, index, e.node)) return true;
    }
    return false;
}

class ScreenFit : public ::testing::TestWithParam<Look> {
protected:
    static fs::path pictures() { return fs::path(HEARTS_BINARY_DIR) / "screen-fit"; }

    // A fresh data directory holding the look's profile.
    static fs::path prepare(const Look& look, const std::string& run) {
        const fs::path dir = fs::temp_directory_path() / ("hearts-screen-fit-" + std::to_string(::getpid()) + "-" + run);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (!look.profile.empty()) {
            EXPECT_TRUE(eng::KeyValueStore::openAt(dir.string() + "/"));
            eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
            for (const Stored& s : look.profile) {
                if (s.chips)
                    store->setDoubleForKey(s.key, s.value);
                else
                    store->setIntegerForKey(s.key, static_cast<int>(s.value));
            }
            eng::KeyValueStore::openInMemory();
        }
        return dir;
    }

    // Everything one frame breaks, one line each.
    static std::vector<std::string> faults(const DrawnScreen& screen, const std::string& look, bool landscape) {
        std::vector<std::string> found;
        const auto& nodes = screen.nodes();
        std::vector<int> buttons;
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            const DrawnScreen::Node& node = nodes[static_cast<std::size_t>(i)];
            const bool text = screen.isText(node), button = screen.isButton(node);
            if (!(text || button) || !node.shown || screen.covered(i) || screen.clipped(i)) continue;
            if (text && node.ink.a == 0) continue;
            if (button && node.opacity == 0) continue;
            const std::string what = DrawnScreen::describe(node);
            if (!node.bounds.inside(screen.visibleArea(), 1.f) && !excepted(screen, look, landscape, i, "window"))
                found.push_back(what + " leaves the window");
            const int holder = screen.holder(i);
            if (holder >= 0 && !node.bounds.inside(nodes[static_cast<std::size_t>(holder)].bounds, 1.f) &&
                !excepted(screen, look, landscape, i, "panel"))
                found.push_back(what + " leaves its panel " + DrawnScreen::describe(nodes[static_cast<std::size_t>(holder)]));
            // A label partly off the window is reported above; its ring would be measured off
            // the picture.
            if (text && node.bounds.inside(screen.visibleArea(), 1.f)) {
                // A caption dimmed with its button (the whole label drawn see-through) only has
                // to stay visible.
                const double needed = node.ink.a < 255 ? 2.0 : 3.0;
                const double contrast = screen.contrast(node);
                if (contrast < needed && !excepted(screen, look, landscape, i, "contrast"))
                    found.push_back(what + " reads at " + std::to_string(contrast).substr(0, 4) + ":1, needs " +
                                    std::to_string(needed).substr(0, 3));
            }
            if (button && node.enabled) buttons.push_back(i);
        }
        // A dialog stands wholly inside the window with a margin: its frame, title and answers.
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            const DrawnScreen::Node& part = nodes[static_cast<std::size_t>(i)];
            if (!part.shown || part.kind == "LayerColor" || part.bounds.empty() || !screen.insideDialog(i)) continue;
            DrawnScreen::Box inset = screen.visibleArea();
            inset.left += kDialogMargin;
            inset.bottom += kDialogMargin;
            inset.right -= kDialogMargin;
            inset.top -= kDialogMargin;
            if (!part.bounds.inside(inset, 0.f))
                found.push_back(DrawnScreen::describe(part) + " of a dialog comes within " +
                                std::to_string(static_cast<int>(kDialogMargin)) + " points of the window's edge");
        }
        for (std::size_t a = 0; a < buttons.size(); ++a) {
            for (std::size_t b = a + 1; b < buttons.size(); ++b) {
                const DrawnScreen::Node &x = nodes[static_cast<std::size_t>(buttons[a])],
                                        &y = nodes[static_cast<std::size_t>(buttons[b])];
                if (x.bounds.overlap(y.bounds) > 1.f && !excepted(screen, look, landscape, buttons[a], "overlap") &&
                    !excepted(screen, look, landscape, buttons[b], "overlap"))
                    found.push_back(DrawnScreen::describe(x) + " and " + DrawnScreen::describe(y) + " overlap");
            }
        }
        return found;
    }
};

TEST_P(ScreenFit, FitsAndReadsInEveryWindow) {
    const Look& look = GetParam();
    fs::create_directories(pictures());
    std::vector<Window> windows(std::begin(kWindows), std::end(kWindows));
    if (look.turned) windows.insert(windows.end(), std::begin(kTurnedWindows), std::end(kTurnedWindows));
    for (const Window& window : windows) {
        const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
        const std::string shot = (pictures() / (std::string(look.name) + "-" + size)).string();
        const fs::path data = prepare(look, std::string(look.name) + "-" + size);
        // No ads: the network loads them in its own time, so an interstitial would come over a
        // result screen, and a video button light up, in some runs and not in others.
        const programs::Outcome run = programs::run(
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(HEARTS_BINARY_DIR) +
            "/hearts --headless --ads off --data-dir " + data.string() + " --size " + size +
            " --open " + look.open + " --frames " + std::to_string(look.frames) + " --screenshot " + shot + ".png --dump-scene " + shot + ".json");
        fs::remove_all(data);
        ASSERT_EQ(run.code, 0) << size << ": " << run.output;
        DrawnScreen screen;
        std::string error;
        ASSERT_TRUE(screen.load(shot + ".json", shot + ".png", error)) << error;
        for (const std::string& fault : faults(screen, look.name, window.width > window.height))
            ADD_FAILURE() << look.name << " at " << size << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ScreenFit, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
