/*
 * Steps a table frame by frame through a match, moving for the human with moveIfAsked, and notes
 * which phase holds at each frame. The log sink set in SetUp gathers the lines that start with
 * "table phase:", and the test expects none of them by the end. The table is looked up again for
 * each frame, since the scene that holds it may no longer be the running one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TableScene.h"
#include "app/Settings.h"
#include "cards/Game.h"
#include "cards/Hearts.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "table/GameSceneVexo.h"

namespace {

// A whole match played by the player's own moves goes through the table's phases by the moves
// TablePhase lists, and each phase is one the table really shows.
class TablePhaseTest : public TableScene {
protected:
    void SetUp() override {
        TableScene::SetUp();
        eng::Log::setSink([this](eng::Log::Level, const std::string& line) {
            if (line.find("table phase:") == 0) strayMoves.push_back(line);
        });
    }
    void TearDown() override {
        // The sink holds `this`, so it goes before the fixture does.
        eng::Log::setSink(nullptr);
        TableScene::TearDown();
    }

    GameSceneVexo* runningTable() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName<GameSceneVexo>("GameSceneVexo") : nullptr;
    }

    std::vector<std::string> strayMoves;
};

TEST_F(TablePhaseTest, AMatchGoesThroughEveryPhaseByTheListedMoves) {
    settings->gameSpeed = 7;
    settings->passCards = true;
    settings->losingScore = 50;
    settings->showAnimations = true;
    ASSERT_NE(openTable(), nullptr);
    std::set<TablePhase::Phase> seen;
    bool rigged = false, over = false;
    // Ends after 900 s of game time at the latest, so a match that hangs fails instead of running
    // on.
    for (float t = 0; t < 900 && !over; t += frameTime) {
        table = runningTable();
        if (!table) break;
        Game& game = *table->hearts->game;
        // West takes every point of the first deal: the moon shot's wait comes too.
        if (!rigged && game.handsDealt == 1 && game.trickNumber == 14 && !game.dealRecorded) {
            rigged = true;
            game.handPoints = {26, 0, 0, 0};
        }
        // Read once a frame, before the move: a phase that comes and goes within a single step is
        // not noted.
        seen.insert(table->phase().now());
        over = table->phase().now() == TablePhase::MatchOver;
        if (!over) moveIfAsked();
        step(1, frameTime);
    }
    EXPECT_TRUE(over || !runningTable()) << "the match ends";
    EXPECT_TRUE(strayMoves.empty()) << ::testing::PrintToString(strayMoves);
    for (TablePhase::Phase phase :
         {TablePhase::Dealing, TablePhase::Passing, TablePhase::Exchanging, TablePhase::Playing,
          TablePhase::CardInFlight, TablePhase::EffectOnScreen, TablePhase::CollectingTrick, TablePhase::DealEnd,
          TablePhase::ScoreTable})
        EXPECT_TRUE(seen.count(phase)) << TablePhase::nameOf(phase) << " never came";
}

}  // namespace
