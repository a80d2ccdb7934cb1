// The scripted player's profile: with a data directory named it plays on that directory's store
// on disk, as the game does, so what a run leaves is there for the next; with none it plays on a
// scratch directory that goes with the run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <rapidjson/document.h>

#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

const std::string kAutoplay = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(HEARTS_BINARY_DIR) +
                              "/hearts --headless --ads off --autoplay 1 ";

// A number of the only match of a run's summary.
double matchField(const programs::Outcome& run, const char* name) {
    const auto at = run.output.rfind("{\"matches\"");
    rapidjson::Document doc;
    if (at == std::string::npos || doc.Parse(run.output.substr(at).c_str()).HasParseError()) return -1;
    return doc["per_match"][0][name].GetDouble();
}

}  // namespace

TEST(ScriptedPlayerProfile, ANamedDirectoryKeepsTheProfileOnDiskAndNoneLeavesNothing) {
    const fs::path root = std::getenv("HEARTS_DATA_DIR");
    struct Case {
        const char* name;
        std::string environment, option;
        fs::path dir;
    };
    const Case cases[] = {
        {"--data-dir", "", "--data-dir " + (root / "option").string(), root / "option"},
        {"HEARTS_DATA_DIR", "HEARTS_DATA_DIR=" + (root / "environment").string() + " ", "", root / "environment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const programs::Outcome first = programs::run(c.environment + kAutoplay + "--seed 3 " + c.option + " 2>/dev/null");
        ASSERT_EQ(first.code, 0) << first.output;
        const programs::Outcome stored = programs::run("sqlite3 " + (c.dir / "hearts.sqlite").string() +
                                                       " \"select value from entries where key = 'coin'\"");
        ASSERT_EQ(stored.code, 0) << stored.output;
        EXPECT_DOUBLE_EQ(std::stod(stored.output), matchField(first, "chips_after"));
        // The next run goes on from there.
        const programs::Outcome second = programs::run(c.environment + kAutoplay + "--seed 4 " + c.option + " 2>/dev/null");
        EXPECT_DOUBLE_EQ(matchField(second, "chips_before"), std::stod(stored.output)) << second.output;
    }

    const fs::path temp = root / "temp";
    fs::create_directories(temp);
    const programs::Outcome scratch = programs::run("env -u HEARTS_DATA_DIR TMPDIR=" + temp.string() + " " + kAutoplay);
    EXPECT_EQ(scratch.code, 0) << scratch.output;
    EXPECT_TRUE(fs::is_empty(temp)) << "the scratch directory stayed";
}
