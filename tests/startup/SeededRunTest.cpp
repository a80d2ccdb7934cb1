// --seed replays a whole run of the scripted player: two runs with the same seed and options, each
// on a new profile, print the same summary, in each way of playing a card and in portrait.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
    const char* options;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SeededRun : public ::testing::TestWithParam<Case> {};

std::string summaryOf(const std::string& options, const fs::path& data) {
    const programs::Outcome r = programs::run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                              std::string(HEARTS_BINARY_DIR) + "/hearts --headless --ads off " +
                                              options + " --data-dir " + data.string() + " 2>/dev/null");
    EXPECT_EQ(r.code, 0) << r.output;
    const auto last = r.output.rfind("{\"matches\"");
    return last == std::string::npos ? r.output : r.output.substr(last);
}

}  // namespace

TEST_P(SeededRun, TheSameSeedGivesTheSameRun) {
    const fs::path root = std::getenv("HEARTS_DATA_DIR");
    const std::string first = summaryOf(GetParam().options, root / "first");
    const std::string second = summaryOf(GetParam().options, root / "second");
    EXPECT_NE(first.find("\"matches\": 1"), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(PlayModes, SeededRun,
                         ::testing::Values(Case{"tap", "--autoplay 1 --seed 11 --play-mode tap"},
                                           Case{"double", "--autoplay 1 --seed 11 --play-mode double"},
                                           Case{"drag", "--autoplay 1 --seed 12 --play-mode drag"},
                                           Case{"portrait", "--autoplay 1 --seed 13 --portrait"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
