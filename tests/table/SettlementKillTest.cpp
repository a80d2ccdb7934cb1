// A match whose process dies at chosen moments of its settlement, on the profile on disk, and
// the next start: the match's books are in the profile once, never twice and never half.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TableScene.h"
#include "app/FileOperation.h"
#include "app/Settings.h"
#include "cards/Game.h"
#include "cards/MatchSettlement.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "support/ProfileBooks.h"
#include "table/GameSceneVexo.h"

namespace {

eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

class SettlementKillTest : public TableScene {
protected:
    void SetUp() override {
        TableScene::SetUp();
        profileDir = dataDir() + "profile/";
        reopen();
        settings->storeCoin(1000);
        settings->bid = 100;
        settings->savePlayerInfo();
        store().setIntegerForKey("losing_score", 1);  // one deal ends the match
        before = ProfileBooks::read();
    }
    void TearDown() override {
        MatchSettlement::setCheckpoint(nullptr);
        TableScene::TearDown();
    }

    // The profile as a start reads it from the disk.
    void reopen() {
        ASSERT_TRUE(eng::KeyValueStore::openAt(profileDir));
        delete settings;
        settings = new Settings();
        settings->passCards = false;
        settings->gameSpeed = 7;
    }

    // One settled single-deal match from `before`: a win pays 400 and 15 experience, a loss 5.
    void expectSettledOnce() const {
        const ProfileBooks now = ProfileBooks::read();
        const bool won = now.streak > 0;
        EXPECT_EQ(now.experience, won ? 15 : 5);
        EXPECT_DOUBLE_EQ(now.coin, before.coin + (won ? 400 : 0));
        EXPECT_EQ(now.games, before.games + 1);
        EXPECT_EQ(now.streak, won ? 1 : -1);
        EXPECT_EQ(now.level, 1);
    }

    // A child plays the match on the profile on disk, is sent to the background at the human's
    // last card (the match is saved) and stops at `moment` of the settlement; the store is then
    // open here again on what it left.
    void dieAt(MatchSettlement::Moment moment) {
        eng::KeyValueStore::openInMemory();  // the child must not share an open database
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            reopen();
            MatchSettlement::setCheckpoint([moment](MatchSettlement::Moment now) {
                if (now == moment) ::_exit(0);
            });
            if (!openTable()) ::_exit(3);
            if (!playUntil([this] { return game().players[3]->handSize() == 1 && humanToPlay(); })) ::_exit(4);
            table->saveGame();
            playUntil([] { return false; }, 60);
            ::_exit(5);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
        reopen();
    }

    // The next start resumes the saved match and plays it on to wherever it leads.
    std::string restart() {
        eng::Director* director = eng::Director::getInstance();
        director->replaceScene(GameSceneVexo::createForSavedGame());
        step(2, frameTime);
        table = director->getRunningScene()->getChildByName<GameSceneVexo>("GameSceneVexo");
        playUntil([&] { return !director->getRunningScene()->getChildByName("GameSceneVexo"); }, 60);
        table = nullptr;
        for (const char* screen : {"WinScene", "LoseScene", "MainMenuScene"})
            if (director->getRunningScene()->getChildByName(screen)) return screen;
        return "the table";
    }
    Game& game() const { return *table->hearts->game; }

    std::string profileDir;
    ProfileBooks before{};
};

TEST_F(SettlementKillTest, DeathInTheMiddleOfTheSettlementLeavesItWhollyUndoneAndTheRestartSettlesIt) {
    dieAt(MatchSettlement::Moment::HalfWritten);
    EXPECT_EQ(ProfileBooks::read(), before) << "nothing of the half-written settlement";
    const std::string next = restart();
    EXPECT_TRUE(next == "WinScene" || next == "LoseScene") << next;
    expectSettledOnce();
}

TEST_F(SettlementKillTest, DeathAfterTheSettlementBeforeTheSaveIsClearedNeverSettlesTwice) {
    dieAt(MatchSettlement::Moment::Committed);
    expectSettledOnce();
    EXPECT_NE(FileOperation::readFromFile(GameSceneVexo::kSavedGame, true), "{}") << "the saved match outlived it";
    EXPECT_EQ(restart(), "MainMenuScene");
    expectSettledOnce();
    EXPECT_EQ(FileOperation::readFromFile(GameSceneVexo::kSavedGame, true), "{}");
}

}  // namespace
