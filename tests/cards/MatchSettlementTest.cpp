#include "cards/MatchSettlement.h"

#include <gtest/gtest.h>

#include "Common/Operations.h"
#include "app/ChipAmounts.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "cards/RuleOptions.h"
#include "engine/storage/KeyValueStore.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/ProfileBooks.h"

namespace {

eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

// The books a deal's end writes, on a match whose finished deals the test sets.
class MatchSettlementTest : public ::testing::Test {
protected:
    void SetUp() override {
        Operations::setRandomSource([] { return 7u; });
        settings->losingScore = 50;
        settings->level = 1;
        settings->experience = 0;
        settings->coin = 1000;
        settings->bid = 100;
        // The match is judged by the options it was dealt with.
        game.rules = RuleOptions::fromSettings();
    }
    void TearDown() override { Operations::setRandomSource(nullptr); }

    // The deals finished so far; the last one has just ended.
    void deals(const std::vector<std::vector<int>>& history, const std::vector<int>& shooters = {}) {
        game.handHistory = history;
        game.handPoints = history.back();
        game.moonShooters = shooters.empty() ? std::vector<int>(history.size(), -1) : shooters;
    }
    MatchSettlement::Outcome settle(Mission* mission = nullptr) {
        return MatchSettlement::settle(game, mission, *settings);
    }

    InMemoryProfile profile;
    HeadlessTable table;
    Game& game = *table.game;
};

// A won match: four times the stake, the experience, and the level-up gift in the same books;
// the result screen only shows the gift.
TEST_F(MatchSettlementTest, AWonMatchPaysTheStakeAndTheLevelUpGiftAtOnce) {
    const int gift = 2 * giftAmountForLevel(3);
    deals({{30, 20, 10, 0}, {30, 20, 10, 0}}, {-1, 3});  // 15 + 5 + 30 = 50, capped at 98: level 3
    const MatchSettlement::Outcome out = settle();
    ASSERT_TRUE(out.over);
    ASSERT_TRUE(out.won);
    EXPECT_EQ(settings->level, 3);
    EXPECT_EQ(out.levelUpGift, gift);
    EXPECT_DOUBLE_EQ(settings->coin, 1000 + 400 + gift);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("coin", -1), 1000 + 400 + gift);
    EXPECT_EQ(store().getIntegerForKey("reward", -1), 400);
    EXPECT_EQ(store().getIntegerForKey("experience", -1), 50);
    EXPECT_EQ(MatchSettlement::winnings(2000000), 8000000);
}

TEST_F(MatchSettlementTest, NoGiftWithoutANewLevelNorInAMission) {
    settings->experience = 10;
    deals({{30, 20, 10, 60}});  // lost: 15 / 3 = 5, still level 1
    EXPECT_EQ(settle().levelUpGift, 0);
    EXPECT_DOUBLE_EQ(settings->coin, 1000);

    // A mission leaves level and experience as the last match outside missions set them.
    settings->level = 5;
    settings->previousLevel = 4;
    Mission mission(1, 1, 1, Mission::MAX_POINTS_TO_GET, 10);
    game.matchId = MatchSettlement::newMatchId();
    deals({{0, 0, 26, 0}});
    const MatchSettlement::Outcome out = settle(&mission);
    ASSERT_TRUE(out.over);
    EXPECT_EQ(out.levelUpGift, 0);
    EXPECT_DOUBLE_EQ(settings->coin, 1000);
}

// A deal, or the end of a match, that reaches the settlement again (played on from a saved game
// after a crash) is not booked again; a later deal is, and so is another match.
TEST_F(MatchSettlementTest, EachDealAndEachMatchIsBookedOnce) {
    deals({{26, 26, 26, 0}}, {3});
    settle();
    const ProfileBooks afterFirst = ProfileBooks::read();
    EXPECT_EQ(afterFirst.moonShots, 1);
    EXPECT_EQ(afterFirst.played, 1);
    settle();
    EXPECT_EQ(ProfileBooks::read(), afterFirst) << "the same deal again";

    deals({{26, 26, 26, 0}, {30, 20, 10, 0}}, {3, -1});
    ASSERT_TRUE(settle().over);
    const ProfileBooks afterEnd = ProfileBooks::read();
    EXPECT_EQ(afterEnd.games, 1);
    EXPECT_GT(afterEnd.coin, afterFirst.coin);
    for (std::size_t replayed : {1u, 2u}) {
        SCOPED_TRACE(replayed);
        game.handHistory.resize(replayed);
        game.moonShooters.resize(replayed);
        settle();
        EXPECT_EQ(ProfileBooks::read(), afterEnd);
    }
    EXPECT_TRUE(MatchSettlement::settledToTheEnd(game));

    const std::string first = game.matchId;
    game.restartGame(false, true);
    EXPECT_NE(game.matchId, first) << "a rewind is settled anew";
    EXPECT_FALSE(MatchSettlement::settledToTheEnd(game));
    deals({{30, 20, 10, 0}, {30, 20, 10, 0}});
    ASSERT_TRUE(settle().over);
    EXPECT_EQ(ProfileBooks::read().games, 2);
}

// A deal the human wins is a good moment for the review prompt: counted with the deal's books,
// once, so that a deal's end is one commit. The match's end is counted by the result screen.
TEST_F(MatchSettlementTest, AWonDealCountsOneReviewMomentWithItsBooks) {
    auto moments = [] { return store().getIntegerForKey("IR_SignificantEventCount", 0); };
    deals({{20, 3, 3, 0}});
    ASSERT_TRUE(settle().dealWon);
    EXPECT_EQ(moments(), 1);
    settle();
    EXPECT_EQ(moments(), 1) << "the same deal again";
    deals({{20, 3, 3, 0}, {3, 10, 3, 10}});
    ASSERT_FALSE(settle().dealWon);
    EXPECT_EQ(moments(), 1) << "a lost deal";
    deals({{20, 3, 3, 0}, {3, 10, 3, 10}, {30, 3, 3, 0}});
    ASSERT_TRUE(settle().over);
    EXPECT_EQ(moments(), 1) << "the match's end";
}

// A finished deal judged from a saved match that was booked already still tells the table how it
// went, so the table carries on as it would.
TEST_F(MatchSettlementTest, ABookedDealIsStillJudged) {
    deals({{30, 20, 10, 0}, {30, 20, 10, 0}});
    const MatchSettlement::Outcome first = settle();
    const MatchSettlement::Outcome again = settle();
    EXPECT_EQ(again.over, first.over);
    EXPECT_EQ(again.won, first.won);
    EXPECT_EQ(again.winnerSeat, first.winnerSeat);
    EXPECT_EQ(again.dealWon, first.dealWon);
    EXPECT_EQ(again.levelUpGift, 0) << "nothing credited the second time";
}

}  // namespace
