/*
 * Checks how a match is put together: which kind of player lands on which seat, what the first
 * deal leaves in the game, and what generated names look like. The fixture hands its HeadlessTable
 * to playTheGame as the delegate, and that call creates hearts.game, so the tests read the game
 * after it. Seats 0 to 2 are computer players and seat 3 is the human, named from the settings
 * filled in by SetUp. The mixed mode test seats the players directly, without starting a match.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "app/Settings.h"
#include "cards/Hearts.h"
#include "cards/HumanPlayer.h"
#include "cards/MCTSPlayer.h"
#include "cards/MixPlayer.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"

namespace {

class HeartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings->playerName = "Ayşe";
        settings->setNumberOfGamesPlayed(1);
    }

    // Declared first so the settings are in place before the table and the match are built, and
    // outlive both.
    InMemoryProfile profile;
    HeadlessTable delegate;
    Hearts hearts;
};

TEST_F(HeartsTest, NewMatchSeatsSearchPlayersAndTheHumanAndDeals) {
    hearts.playTheGame(&delegate);
    ASSERT_NE(hearts.game, nullptr);
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_NE(dynamic_cast<MCTSPlayer*>(hearts.players[seat]), nullptr);
        // The cast is needed because isupper is undefined for negative values, which a plain char
        // can hold.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(hearts.players[seat]->name[0])));
    }
    ASSERT_NE(dynamic_cast<HumanPlayer*>(hearts.players[3]), nullptr);
    EXPECT_EQ(hearts.players[3]->name, "Ayşe");
    for (Player* p : hearts.game->players) EXPECT_EQ(p->hand.size(), 13u);
    EXPECT_EQ(hearts.game->passDirection, PassDirection::Left);
    EXPECT_EQ(hearts.game->handsDealt, 1);
    EXPECT_EQ(hearts.game->trickNumber, 0);
    EXPECT_EQ(hearts.game->cardsInTrick, -1);
    EXPECT_EQ(hearts.game->allowedPlays, hearts.players[0]->allowedPlays);
    EXPECT_EQ(delegate.humanPlayer, hearts.players[3]);
}

TEST_F(HeartsTest, JackRuleSwitchesTheNetworkStatisticsOff) {
    settings->jackOfDiamonds = true;
    hearts.playTheGame(&delegate);
    EXPECT_FALSE(hearts.game->aiStatsRound);
    EXPECT_FALSE(hearts.game->aiStatsGame);
}

TEST_F(HeartsTest, MixedModeSharesOneAllowedPlaysValue) {
    hearts.defineThePlayersTypeandPlaces(Hearts::enumAIMode::Mixed);
    for (int seat = 0; seat < 3; ++seat) {
        ASSERT_NE(dynamic_cast<MixPlayer*>(hearts.players[seat]), nullptr);
        EXPECT_EQ(hearts.players[seat]->allowedPlays, hearts.players[0]->allowedPlays);
    }
}

TEST_F(HeartsTest, NamesComeFromOneEntryOfEachTable) {
    for (int i = 0; i < 200; ++i) {
        const std::string name = hearts.generateName();
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        EXPECT_LE(name.size(), 13u) << name;
    }
}

}  // namespace
