/*
 * Checks what the end of a deal does to a match: whether it is over, who won, and what experience,
 * level, chips and statistics result. The tests write finished deals straight into the game
 * through the fixture, with no card played, then settle and compare the outcome with settings and
 * store. Settling takes the match length from the game's rules, so these are loaded from the
 * settings first. A mission passed along replaces the usual verdict with its own goal and leaves
 * the profile as it was.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/Mission.h"
#include "app/Settings.h"
#include "cards/RuleOptions.h"
#include "engine/storage/KeyValueStore.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

class SettlementTest : public ::testing::Test {
protected:
    // The winner starts at -1, which no expected result uses, so a call that leaves it unset shows
    // up: even an unfinished match must report 0.
    struct Outcome {
        bool result = false;
        bool over = false;
        bool won = false;
        int winner = -1;
    };

    // Deals already finished, the last one being the deal just ended.
    void history(const std::vector<std::vector<int>>& deals, const std::vector<int>& shooters = {}) {
        game.handHistory = deals;
        game.handPoints = deals.back();
        // One entry per deal, -1 where nobody shot the moon. The shooter is not worked out from
        // the points, so a test with a moon shot passes the list itself.
        game.moonShooters = shooters.empty() ? std::vector<int>(deals.size(), -1) : shooters;
    }

    // The match was played under the settings as the test set them.
    Outcome settle(Mission* mission = nullptr) {
        game.rules = RuleOptions::fromSettings();
        Outcome out;
        out.result = game.calculateNewLevelAndExperience(out.over, out.won, out.winner, mission);
        return out;
    }

    // The deal just ended had one trick: these four cards, taken by `taker`.
    void lastTrick(const std::string& texts, int taker) {
        auto round = std::make_unique<Round>();
        round->cards = cards.cards(texts);
        round->taker = taker;
        game.rounds.push_back(std::move(round));
    }

    // The fallback -999 stands for a key that was never written, so a stored 0 can be told from a
    // missing one.
    static int stored(const char* key) { return eng::KeyValueStore::getInstance()->getIntegerForKey(key, -999); }

    InMemoryProfile profile;
    HeadlessTable table;
    Game& game = *table.game;
    TestCards cards;
};

TEST_F(SettlementTest, MatchEndAndExperience) {
    struct Case {
        const char* name;
        int losingScore;
        std::vector<std::vector<int>> deals;
        std::vector<int> shooters;
        bool over;
        bool won;
        int winner;
        int gain;
    };
    // A won single deal brings 15 and a lost one 5; the human's moon shot adds 30, so 15 + 30 =
    // 45. Totals decide, not the last deal: in the first match to fifty, 30 + 22 = 52 ends it and
    // 18 is the lowest. On a tie, as at 20 and 20, the human wins.
    const Case cases[] = {
        {"single deal, lowest", 1, {{8, 8, 10, 0}}, {}, true, true, 3, 15},
        {"single deal, shared lowest with a moon shot", 1, {{26, 26, 26, 0}}, {3}, true, true, 3, 45},
        {"single deal, lost", 1, {{0, 8, 8, 10}}, {}, true, false, 0, 5},
        {"to fifty, won", 50, {{30, 20, 10, 8}, {22, 10, 10, 10}}, {}, true, true, 3, 18},
        {"to fifty, highest 49", 50, {{49, 0, 0, 0}}, {}, false, false, 0, 0},
        {"to a hundred, lost", 100, {{60, 0, 10, 60}, {40, 0, 10, 60}}, {}, true, false, 1, 5},
        {"to one fifty, won", 150, {{150, 40, 60, 30}}, {}, true, true, 3, 32},
        {"tie with the lowest opponent", 100, {{100, 20, 30, 20}}, {}, true, true, 3, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->losingScore = c.losingScore;
        settings->level = 10;
        settings->experience = 900;  // well inside level 10: no cap
        settings->previousLevel = 7;
        settings->previousExperience = 500;
        history(c.deals, c.shooters);
        const Outcome out = settle();
        EXPECT_EQ(out.over, c.over);
        EXPECT_EQ(out.won, c.won);
        EXPECT_EQ(out.winner, c.winner);
        if (c.over) {
            EXPECT_EQ(settings->experience, 900 + c.gain);
            EXPECT_EQ(settings->previousExperience, 900);
            EXPECT_EQ(settings->previousLevel, 10);
        } else {
            EXPECT_EQ(settings->experience, 900);
            EXPECT_EQ(settings->previousLevel, 7);
        }
        // The stored value must also be right while the match goes on: after the 918 of the won
        // match to fifty, the next case has to find 900 again.
        EXPECT_EQ(stored("playerXExperince"), settings->experience);
    }
}

// A length chosen while the match is played (the stake screen's, for the next match) does not
// end this one earlier or later.
TEST_F(SettlementTest, TheMatchEndsAtTheLengthItIsPlayedTo) {
    // The highest total is 60: a match to 150 goes on although 50 is now chosen, and one to 50
    // ends although 150 is. settle() would not do here, as it loads the later choice into the
    // rules.
    for (const auto [played, chosen, over] : {std::array{150, 50, 0}, std::array{50, 150, 1}}) {
        SCOPED_TRACE(played);
        settings->losingScore = played;
        game.rules = RuleOptions::fromSettings();
        settings->losingScore = chosen;
        history({{60, 0, 0, 0}});
        Outcome out;
        game.calculateNewLevelAndExperience(out.over, out.won, out.winner, nullptr);
        EXPECT_EQ(out.over, over == 1);
    }
}

// This flag looks at the latest deal alone and needs no finished match. At 5 each the human shares
// the lowest score; with 3 against a 0 elsewhere the human does not.
TEST_F(SettlementTest, ResultIsTheHumansShareOfTheDealsLowest) {
    settings->losingScore = 100;
    history({{5, 5, 5, 5}});
    EXPECT_TRUE(settle().result);
    history({{5, 0, 5, 3}});
    EXPECT_FALSE(settle().result);
}

TEST_F(SettlementTest, OneMatchRaisesAtMostTwoLevels) {
    settings->level = 1;
    settings->experience = 0;
    settings->losingScore = 50;
    history({{0, 0, 0, 0}, {0, 0, 0, 0}, {52, 26, 26, 0}}, {3, 3, 3});  // 15 + 5 + 90 = 110 > 98
    const Outcome out = settle();
    ASSERT_TRUE(out.over);
    // The moon shots of all three deals count, hence the 90. The sum of 110 is then cut to 98,
    // which still belongs to level 3, two above the start.
    EXPECT_EQ(settings->experience, 98);
    EXPECT_EQ(settings->level, 3);
    EXPECT_EQ(settings->previousLevel, 1);
}

TEST_F(SettlementTest, ExperienceOutOfStepWithTheLevelIsNeverTakenAway) {
    struct Case {
        int level;
        int experience;
    };
    // A stored experience beyond the level's cap, a negative level and one beyond the table.
    const Case cases[] = {{1, 5000}, {-7, 300}, {2898, 5200000}, {4000, 5300000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        settings->losingScore = 1;
        settings->level = c.level;
        settings->experience = c.experience;
        history({{8, 8, 10, 0}});
        ASSERT_TRUE(settle().over);
        // The cap on a match's gain must not pull 5000 down at level 1, and the level has to end
        // within 1 to 2900 even from -7 or 4000. From 2898, two levels up is exactly the upper
        // bound.
        EXPECT_GE(settings->experience, c.experience);
        EXPECT_GE(settings->level, 1);
        EXPECT_LE(settings->level, 2900);
    }
}

TEST_F(SettlementTest, HugeTotalsDoNotOverflow) {
    settings->losingScore = 150;
    // The total of 4000000000 is beyond the signed 32-bit limit of 2147483647. Wrapped round it
    // would be -294967296, so the match would seem unfinished and seat 0 the lowest.
    history({{2000000000, 0, 0, 0}, {2000000000, 0, 0, 0}});
    const Outcome out = settle();
    EXPECT_TRUE(out.over);
    EXPECT_TRUE(out.won);
}

TEST_F(SettlementTest, ChipsAndStatistics) {
    settings->losingScore = 50;
    settings->level = 30;  // band INTERMEDIATE
    settings->experience = 20000;
    settings->bid = 500;
    settings->coin = 1000.0;
    history({{52, 30, 20, 18}});
    ASSERT_TRUE(settle().won);
    // A win adds four times the bid: 1000 + 4 * 500 = 3000. The lost match further down leaves
    // 3000 as it is, so settling takes no stake off.
    EXPECT_DOUBLE_EQ(settings->coin, 3000.0);
    EXPECT_EQ(settings->bandStats[1].games, 1);
    EXPECT_EQ(settings->bandStats[1].losts, 0);
    EXPECT_EQ(settings->bandStats[1].gainedTotalPoints, 18);
    EXPECT_EQ(settings->lengthStats[1].games, 1);
    EXPECT_EQ(settings->lengthStats[1].losts, 0);
    EXPECT_EQ(stored("playerYNumberOfGamesINTERMEDIATE"), 1);
    EXPECT_EQ(stored("playerZNumberOfGamesFIFTY"), 1);

    history({{10, 10, 20, 60}});
    ASSERT_FALSE(settle().won);
    EXPECT_DOUBLE_EQ(settings->coin, 3000.0);
    EXPECT_EQ(settings->lengthStats[1].losts, 1);
    EXPECT_EQ(settings->lengthStats[1].games, 2);
    EXPECT_EQ(stored("playerZNumberOfLostsFIFTY"), 1);
}

TEST_F(SettlementTest, HumanMoonShotsAreCountedEveryDeal) {
    settings->losingScore = 100;
    settings->level = 80;
    settings->previousLevel = 3;  // the level the match is played at
    history({{26, 26, 26, 0}}, {3});
    ASSERT_FALSE(settle().over);
    EXPECT_EQ(settings->bandStats[0].moonShots, 1);
    EXPECT_EQ(stored("playerYNumberOfMoonShotsBEGINNER"), 1);
    history({{26, 26, 26, 0}, {0, 0, 26, 0}}, {3, 2});
    settle();
    // Only the newest deal is booked. Seat 3's shot is still in the list, and counting the whole
    // list again would give 2.
    EXPECT_EQ(settings->bandStats[0].moonShots, 1);
}

TEST_F(SettlementTest, MissionsJudgeTheGoalAndLeaveTheProfileAlone) {
    Mission mission(1, 1, 3, Mission::MAX_POINTS_TO_GET, 10);
    struct Case {
        const char* name;
        Mission::enumMissionType type;
        int target;
        std::vector<std::vector<int>> deals;
        std::vector<int> shooters;
        const char* trick;  // the deal's trick with the card the goal names, or ""
        int taker;
        bool over;
        bool won;
        int winner;
    };
    // Each mission here runs over three deals. A goal already decided ends it early, such as 11
    // points against a limit of 10 in the first deal; one merely kept so far waits for the third.
    // Success gives winner 3 and failure 0, apart from WIN_GAME, which names the lowest seat: 1 in
    // the lost case, with 4 points.
    const Case cases[] = {
        {"max points exceeded", Mission::MAX_POINTS_TO_GET, 10, {{0, 0, 0, 11}}, {}, "", 0, true, false, 0},
        {"max points kept, deals left", Mission::MAX_POINTS_TO_GET, 10, {{0, 0, 0, 10}}, {}, "", 0, false, false, 0},
        {"max points kept to the end", Mission::MAX_POINTS_TO_GET, 10, {{5}, {0, 0, 0, 5}, {0, 0, 0, 0}}, {}, "", 0,
         true, true, 3},
        {"queen of spades taken", Mission::NO_SPADES_Q, 0, {{0, 0, 0, 13}}, {}, "QS 2S 3S 4S", 3, true, false, 0},
        {"queen of spades avoided to the end", Mission::NO_SPADES_Q, 0, {{0}, {0}, {13, 0, 0, 0}}, {}, "QS 2S 3S 4S",
         0, true, true, 3},
        {"win the game", Mission::WIN_GAME, 0, {{9}, {9, 5}, {0, 5, 10, 4}}, {}, "", 0, true, true, 3},
        {"win the game, lost", Mission::WIN_GAME, 0, {{0}, {0}, {20, 4, 10, 6}}, {}, "", 0, true, false, 1},
        {"left highest", Mission::LEFT_HIGEST, 0, {{20}, {0}, {0, 5, 5, 5}}, {}, "", 0, true, true, 3},
        {"right highest, not", Mission::RIGHT_HIGEST, 0, {{20}, {0}, {0, 5, 5, 5}}, {}, "", 0, true, false, 0},
        {"across highest", Mission::OVER_HIGEST, 0, {{0}, {0}, {0, 26, 0, 0}}, {}, "", 0, true, true, 3},
        {"moon shot", Mission::SHOOT_THE_MOON, 0, {{26, 26, 26, 0}}, {3}, "", 0, true, true, 3},
        {"moon shot missing, deals left", Mission::SHOOT_THE_MOON, 0, {{26, 0, 0, 0}}, {}, "", 0, false, false, 0},
        {"others all reach the target", Mission::ALL_OTHERS_MIN_POINTS, 10, {{10}, {0, 10}, {0, 0, 10, 0}}, {}, "",
         0, true, true, 3},
        {"one other below the target", Mission::ALL_OTHERS_MIN_POINTS, 10, {{10}, {0, 10}, {0, 0, 9, 0}}, {}, "", 0,
         true, false, 0},
        {"jack of diamonds taken", Mission::GET_DIAMONDS_J, 0, {{0}}, {}, "JD 2D 3D 4D", 3, true, true, 3},
        {"jack of diamonds not taken, deals left", Mission::GET_DIAMONDS_J, 0, {{0}}, {}, "JD 2D 3D 4D", 1, false,
         false, 0},
        {"an opponent shoots the moon", Mission::DONT_LET_MOON_SHOOT, 0, {{26, 0, 26, 26}}, {1}, "", 0, true, false,
         0},
        {"the human's own moon shot is fine", Mission::DONT_LET_MOON_SHOOT, 0, {{0}, {0}, {26, 26, 26, 0}},
         {-1, -1, 3}, "", 0, true, true, 3},
        {"ace of hearts taken", Mission::GET_HEARS_ACE, 0, {{0, 0, 0, 1}}, {}, "AH 2H 3H 4H", 3, true, true, 3},
        {"ace of hearts missed to the end", Mission::GET_HEARS_ACE, 0, {{0}, {0}, {0, 4, 0, 0}}, {}, "AH 2H 3H 4H",
         1, true, false, 0},
    };
    settings->level = 12;
    settings->experience = 1200;
    settings->coin = 700.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mission.type = c.type;
        mission.targetValue = c.target;
        std::vector<std::vector<int>> deals;
        for (auto deal : c.deals) {
            // The cases may leave out trailing zeros: {9, 5} becomes {9, 5, 0, 0}. The loop works
            // on a copy, as the cases are const.
            deal.resize(4, 0);
            deals.push_back(deal);
        }
        history(deals, c.shooters);
        game.rounds.clear();
        if (std::string(c.trick).size() > 0) {
            lastTrick(c.trick, c.taker);
        }
        const Outcome out = settle(&mission);
        // False even where the human shares the lowest score, as at 0 in the third deal of the max
        // points case kept to the end.
        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.over, c.over);
        EXPECT_EQ(out.won, c.won);
        EXPECT_EQ(out.winner, c.winner);
    }
    EXPECT_EQ(settings->level, 12);
    EXPECT_EQ(settings->experience, 1200);
    EXPECT_DOUBLE_EQ(settings->coin, 700.0);
    EXPECT_EQ(stored("playerXExperince"), -999) << "nothing saved in mission mode";
}

TEST_F(SettlementTest, QueenOfSpadesMissionLostInTheSecondDeal) {
    Mission mission(2, 1, 3, Mission::NO_SPADES_Q, 1000);
    history({{0, 0, 0, 0}});
    lastTrick("QS 2S 3S 4S", 1);
    EXPECT_FALSE(settle(&mission).over);
    // The game holds the tricks of the current deal only, so the first deal's trick is dropped.
    // With seat 1 taking the queen the mission went on; with seat 3 it is lost, one deal before
    // the end.
    game.rounds.clear();
    history({{0, 0, 0, 0}, {0, 0, 0, 13}});
    lastTrick("QS 2S 3S 4S", 3);
    const Outcome out = settle(&mission);
    EXPECT_TRUE(out.over);
    EXPECT_FALSE(out.won);
}

}  // namespace
