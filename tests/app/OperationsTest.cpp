/*
 * Tests the random draws, the text replacement and the sprite sheet loading behind Operations.
 * Both draw functions take their numbers from one replaceable source, which the tests seed or swap
 * for a counter. The sheet tests write tiny sheets to a temporary directory, load and remove them
 * by name, and then ask the sprite frame cache which ones remain. They choose the card face
 * through the global settings, so those must be in place before a sheet is added.
 */
#include "Common/Operations.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

class OperationsTest : public ::testing::Test {
protected:
    // Drops a source installed by a test. One of them captures a local variable by reference and
    // must not be called after that test has ended.
    void TearDown() override { Operations::setRandomSource(nullptr); }
};

TEST_F(OperationsTest, WholeNumbersCoverTheirRangeAndNothingElse) {
    std::set<int> seen;
    // With even draws, the chance that 400 of them miss one of the six values is vanishingly
    // small, so the count below does not fail at random.
    for (int i = 0; i < 400; ++i) {
        int v = Operations::getRandomNumber(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(Operations::getRandomNumber(3, 3), 3);
    // When the bounds are reversed, the low argument comes back unchanged.
    EXPECT_EQ(Operations::getRandomNumber(9, 4), 9);
}

TEST_F(OperationsTest, RealFormStepsInWholeNumbersFromLow) {
    struct Case {
        float low, high;
        std::vector<float> values;
    };
    // For positive bounds in order, the number of steps is the difference of their whole parts:
    // 2.5 to 4.9 has 4 - 2 = 2 steps and so three values, and 7.2 to 7.9 has none. Reversed bounds
    // give the low one.
    const Case cases[] = {
        {2.5f, 4.9f, {2.5f, 3.5f, 4.5f}},
        {7.2f, 7.9f, {7.2f}},
        {2.5f, 3.0f, {2.5f, 3.5f}},  // whole steps may pass the upper bound; callers rely on the steps
        {-3.5f, 2.0f, {-3.5f, -2.5f, -1.5f}},
        {5.f, 2.f, {5.f}},
    };
    for (const Case& c : cases) {
        std::set<float> seen;
        for (int i = 0; i < 300; ++i) seen.insert(Operations::getRandomNumber(c.low, c.high));
        // Comparing sets checks both directions: each listed value turned up, and no other did.
        EXPECT_EQ(seen, std::set<float>(c.values.begin(), c.values.end())) << c.low << ".." << c.high;
    }
    for (int i = 0; i < 200; ++i) {
        float v = Operations::getRandomNumber(5.f, 100.f);
        // A whole low bound moved by whole steps stays whole.
        ASSERT_EQ(v, std::floor(v));
        ASSERT_GE(v, 5.f);
        ASSERT_LE(v, 100.f);
    }
}

TEST_F(OperationsTest, RealFormHandlesBoundsBeyondThirtyTwoBits) {
    // A rich player's chips: 32-bit truncation would wrap 5e9 below 3e9.
    for (int i = 0; i < 100; ++i) {
        // Less 2^32, 5e9 would become 705032704.
        float v = Operations::getRandomNumber(3e9f, 5e9f);
        ASSERT_GE(v, 3e9f);
        ASSERT_LE(v, 5e9f);
    }
}

TEST_F(OperationsTest, ASeedMakesEveryDrawReproducible) {
    // Mixes both forms of the draw, so that each must follow the seed. The whole numbers stay
    // below 2^24, so the conversion to float loses nothing.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(Operations::getRandomNumber(0, 1000000)));
            values.push_back(Operations::getRandomNumber(0.f, 1e6f));
        }
        return values;
    };
    Operations::setRandomSeed(1234);
    auto first = draw();
    Operations::setRandomSeed(1234);
    EXPECT_EQ(draw(), first);
    Operations::setRandomSeed(1235);
    // Forty values make it practically impossible for two different seeds to agree by chance.
    EXPECT_NE(draw(), first);

    int calls = 0;
    // The counting source shows that one draw of either form asks for exactly one number, which
    // makes two calls here.
    Operations::setRandomSource([&] { return static_cast<uint32_t>(++calls); });
    Operations::getRandomNumber(0, 9);
    Operations::getRandomNumber(0.f, 9.f);
    EXPECT_EQ(calls, 2) << "each draw takes one fresh seed";
}

TEST_F(OperationsTest, ReplaceAllReplacesEveryOccurrenceLeftToRight) {
    struct Case {
        const char *text, *from, *to, *result;
    };
    // After a match the scan goes on behind it: in "aaa" the first two letters become "b" and the
    // single one left stays, giving "ba". An empty search text changes nothing, though it could be
    // found at every position.
    for (const Case& c : {Case{"game-1.plist", "1", "3", "game-3.plist"}, Case{"a1b1", "1", "3", "a3b3"},
                          Case{"aaa", "aa", "b", "ba"}, Case{"abc", "", "x", "abc"}, Case{"abc", "d", "x", "abc"},
                          Case{"1", "1", "", ""}}) {
        // The replacement edits its argument in place, so each case needs its own string.
        std::string text = c.text;
        Operations::replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text << " " << c.from;
    }
}

}  // namespace

namespace {

// Tiny sheets, one frame each; their pictures are missing on purpose (the cache logs and uses a
// placeholder), since only the bookkeeping is under test.
class SheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sheets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Each sheet holds one frame named after the sheet itself, so no two sheets share a frame
        // name. A name added here must also be added to loaded(), or the tests will not see it.
        for (const char* sheet : {"game-1", "game-2", "game-3", "cards_1", "cards_2", "cards_3", "cards_4",
                                  "common-1", "common-2", "main"}) {
            std::ofstream(dir_ / (std::string(sheet) + ".plist"))
                << "<plist version=\"1.0\"><dict><key>frames</key><dict><key>" << sheet
                << ".png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict></dict>"
                << "<key>metadata</key><dict><key>textureFileName</key><string>" << sheet
                << ".png</string></dict></dict></plist>";
        }
        // Lets the sheets be found by the bare names that the tests pass in.
        eng::FileUtils::getInstance()->setSearchPaths({dir_.string() + "/"});
        eng::KeyValueStore::openInMemory();
        // The record reads the store while it is constructed, so the store is opened first.
        record_ = std::make_unique<Settings>();
        settings = record_.get();
    }
    void TearDown() override {
        // The cache is shared by the whole process, and sheets left in it would show up as loaded
        // in the next test.
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        settings = nullptr;
        eng::FileUtils::getInstance()->reset();
        std::filesystem::remove_all(dir_);
    }
    // Asks the cache about each of the ten known sheets, so a test can compare the complete set
    // and also notice a sheet that should not be there.
    static std::set<std::string> loaded() {
        std::set<std::string> sheets;
        for (const char* sheet : {"game-1.plist", "game-2.plist", "game-3.plist", "cards_1.plist", "cards_2.plist",
                                  "cards_3.plist", "cards_4.plist", "common-1.plist", "common-2.plist", "main.plist"})
            if (eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) sheets.insert(sheet);
        return sheets;
    }

    std::filesystem::path dir_;
    std::unique_ptr<Settings> record_;
};

TEST_F(SheetsTest, TheGameSheetBringsItsCompanionsAndTheChosenCardFace) {
    ThirdPartyManager* manager = ThirdPartyManager::getInstance();
    record_->cardFaceIndex = 2;
    Operations::ImageFileAdd("game-1.plist");
    // The face index counts from 0 and the sheet names from 1, so index 2 loads cards_3. Adding
    // the first game sheet also brings in the other two.
    EXPECT_EQ(loaded(), (std::set<std::string>{"game-1.plist", "game-2.plist", "game-3.plist", "cards_3.plist"}));
    EXPECT_EQ(manager->getImageFileName(), "game-1.plist");
    EXPECT_FALSE(manager->getImageFileIsInProgress());

    // The player changes the card face twice; leaving the table must unload every face.
    record_->cardFaceIndex = 0;
    Operations::ImageFileAdd("game-1.plist");
    record_->cardFaceIndex = 3;
    Operations::ImageFileAdd("game-1.plist");
    // Adding a new face does not unload the earlier ones: three game sheets plus cards_3, cards_1
    // and cards_4 make six.
    EXPECT_EQ(loaded().size(), 6u);
    // One removal must drop all three faces, not just the one the settings name at this moment.
    Operations::ImageFileRemove("game-1.plist", nullptr);
    EXPECT_TRUE(loaded().empty());

    record_->cardFaceIndex = 7;  // no such face: only the game sheets
    Operations::ImageFileAdd("game-1.plist");
    EXPECT_EQ(loaded(), (std::set<std::string>{"game-1.plist", "game-2.plist", "game-3.plist"}));
}

TEST_F(SheetsTest, TheCommonSheetIsNotRecordedAsTheScreenSheet) {
    ThirdPartyManager* manager = ThirdPartyManager::getInstance();
    Operations::ImageFileAdd("main.plist");
    // Loading the main sheet may have set the flag, so it is cleared to make the checks below
    // speak for the common sheet alone.
    manager->setImageFileNameChanged(false);
    Operations::ImageFileAdd("common-1.plist");
    EXPECT_EQ(loaded(), (std::set<std::string>{"main.plist", "common-1.plist", "common-2.plist"}));
    EXPECT_EQ(manager->getImageFileName(), "main.plist");
    EXPECT_FALSE(manager->getImageFileNameChanged());
    EXPECT_FALSE(manager->getImageFileIsInProgress());

    Operations::ImageFileAdd("main.plist");
    EXPECT_FALSE(manager->getImageFileNameChanged()) << "the same sheet again is no change";
    // The companion goes with it, while the screen's own sheet stays loaded.
    Operations::ImageFileRemove("common-1.plist");
    EXPECT_EQ(loaded(), (std::set<std::string>{"main.plist"}));
}

}  // namespace
