/*
 * These tests load and unload sheets through Operations and compare what the sprite frame cache
 * holds with the expected set of names. The fixture writes ten small plists to a temporary
 * directory and makes it the search path, so bare names such as "main.plist" resolve there. The
 * cache, the file utilities, the third-party manager and the global settings pointer are shared by
 * the whole process, so TearDown empties the cache, resets the search paths and clears the
 * pointer.
 */
#include "app/SpriteSheets.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// Tiny sheets, one frame each; their pictures are missing on purpose (the cache logs and uses a
// placeholder), since only the bookkeeping is under test.
class SheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and dir_ is taken from
        // that buffer afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "sheets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        for (const char* sheet : {"game-1", "game-2", "game-3", "cards_1", "cards_2", "cards_3", "cards_4",
                                  "common-1", "common-2", "main"}) {
            // The stream is a temporary that closes at the end of the statement, so each plist is
            // complete on disk before a test loads it.
            std::ofstream(dir_ / (std::string(sheet) + ".plist"))
                << "<plist version=\"1.0\"><dict><key>frames</key><dict><key>" << sheet
                << ".png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict></dict>"
                << "<key>metadata</key><dict><key>textureFileName</key><string>" << sheet
                << ".png</string></dict></dict></plist>";
        }
        eng::FileUtils::getInstance()->setSearchPaths({dir_.string() + "/"});
        eng::KeyValueStore::openInMemory();
        record_ = std::make_unique<Settings>();
        // The global only borrows the record; record_ owns it and lives as long as the fixture.
        settings = record_.get();
    }
    void TearDown() override {
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        // Cleared before the fixture destroys record_, so the global never dangles.
        settings = nullptr;
        eng::FileUtils::getInstance()->reset();
        std::filesystem::remove_all(dir_);
    }
    // Asks the cache about the ten names SetUp wrote; a sheet outside this list would go
    // unnoticed.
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
    // The index counts from 0 while the files count from 1, so 2 selects cards_3.
    record_->cardFaceIndex = 2;
    Operations::ImageFileAdd("game-1.plist");
    EXPECT_EQ(loaded(), (std::set<std::string>{"game-1.plist", "game-2.plist", "game-3.plist", "cards_3.plist"}));
    EXPECT_EQ(manager->getImageFileName(), "game-1.plist");
    EXPECT_FALSE(manager->getImageFileIsInProgress());

    // The player changes the card face twice; leaving the table must unload every face.
    record_->cardFaceIndex = 0;
    Operations::ImageFileAdd("game-1.plist");
    record_->cardFaceIndex = 3;
    Operations::ImageFileAdd("game-1.plist");
    // Three game sheets plus cards_3, cards_1 and cards_4: a new face is added without unloading
    // the earlier ones.
    EXPECT_EQ(loaded().size(), 6u);
    Operations::ImageFileRemove("game-1.plist", nullptr);
    EXPECT_TRUE(loaded().empty());

    // Valid indexes are 0 to 3.
    record_->cardFaceIndex = 7;  // no such face: only the game sheets
    Operations::ImageFileAdd("game-1.plist");
    EXPECT_EQ(loaded(), (std::set<std::string>{"game-1.plist", "game-2.plist", "game-3.plist"}));
}

TEST_F(SheetsTest, TheCommonSheetIsNotRecordedAsTheScreenSheet) {
    ThirdPartyManager* manager = ThirdPartyManager::getInstance();
    Operations::ImageFileAdd("main.plist");
    // Loading main.plist may have raised the flag; lowering it by hand means a true value later
    // can only come from the calls that follow.
    manager->setImageFileNameChanged(false);
    Operations::ImageFileAdd("common-1.plist");
    EXPECT_EQ(loaded(), (std::set<std::string>{"main.plist", "common-1.plist", "common-2.plist"}));
    EXPECT_EQ(manager->getImageFileName(), "main.plist");
    EXPECT_FALSE(manager->getImageFileNameChanged());
    EXPECT_FALSE(manager->getImageFileIsInProgress());

    Operations::ImageFileAdd("main.plist");
    EXPECT_FALSE(manager->getImageFileNameChanged()) << "the same sheet again is no change";
    // Removing the first common sheet takes common-2 with it and leaves the screen's sheet alone.
    Operations::ImageFileRemove("common-1.plist");
    EXPECT_EQ(loaded(), (std::set<std::string>{"main.plist"}));
}

}  // namespace
