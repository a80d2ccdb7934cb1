/*
 * Plays out the end of a deal without playing cards: the tests write a point history into the
 * game, call gameEnded() and compare the settings, the key-value store and the screen that
 * follows. One test runs a table of cases through run(), the other checks that a mission's rule
 * does not outlast the mission. Both open a new table for each pass and drop the table pointer at
 * its end, since the scene may have been replaced.
 */
#include <gtest/gtest.h>

#include "TableScene.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "cards/Game.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "table/GameSceneVexo.h"
#include "widgets/MissionButtons.h"

namespace {

eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

// The end of a deal, from the deal's points on: the beginner-deal counters, the computer strength
// after a match, the win streak and the mission index, and where the table goes next.
class DealEndTest : public TableScene {
protected:
    // One row: the state planted before the deal ends, then the state expected after it. The rows
    // fill it by position, so a field added or moved here means changing each row.
    struct Case {
        const char* name;
        int losingScore;
        std::vector<std::vector<int>> history;  // the last entry is this deal
        int played, limit, losses;              // beginner-deal counters before
        // The streak is signed: above zero it counts won matches in a row, below zero lost ones. A
        // win turns 1 into 2 but -3 into 1, and a loss turns -1 into -2.
        int streak, strength, missionIndex, winsInARow, privacy;
        // after
        int playedAfter, limitAfter, lossesAfter;
        // A storedStrength of -7 means that the key was not written, because run() plants -7
        // there. The strongest level is still written: 4 stays 4, and 4 is stored.
        int streakAfter, strengthAfter, storedStrength, missionAfter, winsInARowAfter, firstWon;
        const char* next;  // "score", "WinScene" or "LoseScene"
        // The experience the match earned, stored with the prize for the result screens (-1:
        // the match goes on and neither is stored).
        int experience;
    };
    static constexpr int kBid = 25;

    void run(const Case& c) {
        SCOPED_TRACE(c.name);
        settings->losingScore = c.losingScore;
        ASSERT_NE(openTable(), nullptr);
        // The counters are set after the table is open, so that nothing done while opening it can
        // change the starting values of the case.
        settings->setNumberOfGamesPlayed(c.played);
        settings->setNumberOfGamesUpperLimit(c.limit);
        settings->setNumberOfGamesLostConsecutive(c.losses);
        settings->setTournamentWonLost(c.streak);
        settings->mixPlayerType = c.strength;
        settings->missionIndex = c.missionIndex;
        store()->setIntegerForKey("HWINSH", c.winsInARow);
        store()->setIntegerForKey("PRIVACY_POLICY_ACCEPTED", c.privacy);
        // Values the game would not store, here and for the prize and the experience below, tell
        // an untouched key from one written with an ordinary number.
        store()->setIntegerForKey("mixplayertype", -7);
        store()->setIntegerForKey("FIRST_WON", 0);
        settings->bid = kBid;
        store()->setIntegerForKey("reward", -1);
        store()->setIntegerForKey("experience", -1);
        Game& game = *table->hearts->game;
        // The history already includes this deal, and handPoints has to repeat its last entry, as
        // it would after a played deal.
        game.handHistory = c.history;
        game.handPoints = c.history.back();
        table->gameEnded(0);
        // The next screen is looked up only after two frames, which give the scene change time to
        // happen.
        step(2);
        EXPECT_EQ(settings->getNumberOfGamesPlayed(), c.playedAfter);
        EXPECT_EQ(settings->getNumberOfGamesUpperLimit(), c.limitAfter);
        EXPECT_EQ(settings->getNumberOfGamesLostConsecutive(), c.lossesAfter);
        EXPECT_EQ(settings->getTournamentWonLost(), c.streakAfter);
        EXPECT_EQ(settings->mixPlayerType, c.strengthAfter);
        EXPECT_EQ(store()->getIntegerForKey("mixplayertype", -7), c.storedStrength);
        EXPECT_EQ(settings->missionIndex, c.missionAfter);
        EXPECT_EQ(store()->getIntegerForKey("HWINSH", 0), c.winsInARowAfter);
        EXPECT_EQ(store()->getIntegerForKey("FIRST_WON", 0), c.firstWon);
        // After a finished match the prize is 4 * 25 = 100, and the rows expect it for a lost
        // match as well; the planted -1 remains while the match goes on.
        EXPECT_EQ(store()->getIntegerForKey("reward", 0), c.experience < 0 ? -1 : 4 * kBid) << "the prize of a won match";
        EXPECT_EQ(store()->getIntegerForKey("experience", 0), c.experience);
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        // The score table is a layer of the same table, while the result screens are children of
        // the running scene.
        if (std::string(c.next) == "score")
            EXPECT_NE(table->scoreTableLayer, nullptr);
        else
            EXPECT_NE(scene->getChildByName(c.next), nullptr);
        table = nullptr;
    }
};

TEST_F(DealEndTest, CountersStrengthStreaksAndTheWayOn) {
    // The human is the last of the four seats. With a losing score of 100, {100, 90, 80, 10} plus
    // humanLowest gives 105, 98, 93 and 10: the match is over and the human has won it.
    const std::vector<int> humanLowest{5, 8, 13, 0}, humanHighest{0, 0, 0, 26};
    const std::vector<Case> cases = {
        {"a won deal counts a beginner deal and clears the losses", 100, {humanLowest}, 0, 2, 1, 0, 2, 3, 0, 0,
         /*after*/ 1, 2, 0, 0, 2, -7, 3, 0, 0, "score", -1},
        {"a first lost deal counts one loss", 100, {humanHighest}, 2, 2, 0, 0, 2, 3, 0, 0,
         /*after*/ 2, 2, 1, 0, 2, -7, 3, 0, 0, "score", -1},
        {"the second lost deal in a row brings the beginner deal back", 100, {humanHighest}, 2, 2, 1, 0, 2, 3, 0, 0,
         /*after*/ 0, 1, 0, 0, 2, -7, 3, 0, 0, "score", -1},
        {"a second won match in a row strengthens the computers", 100, {{100, 90, 80, 10}, humanLowest}, 1, 1, 0, 1, 2,
         5, 2, 0, /*after*/ 1, 1, 0, 2, 3, 3, 6, 3, 1, "WinScene", 26},
        {"the strongest computers stay strongest; the last mission stays last", 100, {{100, 90, 80, 10}, humanLowest}, 1,
         1, 0, 1, 4, 99, 0, -1, /*after*/ 1, 1, 0, 2, 4, 4, 99, 1, 0, "WinScene", 26},
        {"a first won match after losses only starts the streak", 100, {{100, 90, 80, 10}, humanLowest}, 1, 1, 0, -3, 2,
         3, 0, -1, /*after*/ 1, 1, 0, 1, 2, -7, 4, 1, 0, "WinScene", 26},
        {"a second lost match in a row weakens them and ends the wins in a row", 100, {{0, 0, 0, 120}, humanHighest}, 1,
         1, 0, -1, 1, 3, 4, -1, /*after*/ 1, 1, 1, -2, 0, 0, 3, 0, 0, "LoseScene", 5},
        {"a single-deal match keeps the wins in a row as they are", 1, {humanHighest}, 1, 1, 0, 0, 2, 3, 4, -1,
         /*after*/ 1, 1, 1, -1, 2, -7, 3, 4, 0, "LoseScene", 5},
    };
    for (const Case& c : cases) run(c);
}

TEST_F(DealEndTest, EveryEndOfAMissionPutsTheStoredOptionsBack) {
    for (bool accomplished : {true, false}) {
        settings->jackOfDiamonds = false;
        settings->missionMode = true;
        settings->missionIndex = 4;
        Mission* mission = missions[4];
        // The missions are shared by the whole process, so the changed rule is kept here and put
        // back at the end of the pass.
        const int keepParam = mission->jackOfDiamondsParam;
        mission->jackOfDiamondsParam = Mission::SWITCH_ON;
        ASSERT_NE(openTable(), nullptr);
        EXPECT_TRUE(settings->jackOfDiamonds) << "the mission's rule, in memory";
        Game& game = *table->hearts->game;
        // The history is as long as the mission, so this deal is its last; 26 points for the human
        // in each deal lose it, none accomplish it.
        game.handHistory.assign(static_cast<std::size_t>(mission->handsToPlay),
                                accomplished ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{0, 0, 0, 26});
        game.handPoints = game.handHistory.back();
        table->gameEnded(0);
        if (!accomplished) {
            // A lost mission offers its choices first; their Cancel leaves the table.
            auto* choices = table->getScene()->getChildByName<MissionButtons>("missionButtons");
            ASSERT_NE(choices, nullptr);
            EXPECT_TRUE(settings->jackOfDiamonds) << "still at the table";
            choices->buttonClicked(nullptr, static_cast<int>(MissionButtonsChoice::Close));
        }
        // Leaving the table is what restores the option, so it is read after the frames in which
        // the scene changes.
        step(2);
        EXPECT_FALSE(settings->jackOfDiamonds) << accomplished;
        table = nullptr;  // gone with its scene
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getChildByName("GameSceneVexo"), nullptr);
        mission->jackOfDiamondsParam = keepParam;
        settings->missionMode = false;
    }
}

}  // namespace
