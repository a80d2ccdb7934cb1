/*
 * Deals hands on a headless four-seat table and checks the state that deals, replays, redeals and
 * restarts leave in the Game. SetUp seeds the random source and TearDown clears it, so the
 * shuffles repeat from run to run. Hands are compared as text: handTexts reads the live hands,
 * recordedTexts the hands the game wrote down. The restart tests first call restartGame, which
 * takes points and history back, and then, where the new hands matter, initNewGame, which deals.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Common/Operations.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

// Gives one text per seat, in seat order. Text is used instead of pointers because a rebuilt deck
// has new card objects, so equal hands could not be matched by address.
std::vector<std::string> handTexts(const Game& game) {
    std::vector<std::string> texts;
    for (const Player* player : game.players) {
        texts.push_back(TestCards::text(player->hand));
    }
    return texts;
}

std::vector<std::string> recordedTexts(const std::vector<std::vector<Card*>>& hands) {
    std::vector<std::string> texts;
    for (const auto& hand : hands) {
        texts.push_back(TestCards::text(hand));
    }
    return texts;
}

// Beyond the count of 13, each card must know its position and its owner, and each card must sort
// strictly after the one before it. A compareTo result of 0 fails as well, so a card dealt twice
// is caught.
bool sortedThirteen(const Player* player) {
    if (player->handSize() != 13) {
        return false;
    }
    for (int i = 0; i < 13; ++i) {
        const Card* card = player->hand[static_cast<std::size_t>(i)];
        if (card->handIndex != i || card->playerIndex != player->playerIndex) {
            return false;
        }
        if (i > 0 && player->hand[static_cast<std::size_t>(i - 1)]->compareTo(card) >= 0) {
            return false;
        }
    }
    return true;
}

class DealTest : public ::testing::Test {
protected:
    void SetUp() override {
        Operations::setRandomSeed(11);
        settings->setNumberOfGamesPlayed(1);  // ordinary deals unless a test asks for beginner hands
    }
    void TearDown() override { Operations::setRandomSource(nullptr); }

    // Plays the dealt deal to its end so the next one can be dealt from a whole deck.
    void playOut() {
        // Picks the first card flagged playable. Index 0 is the answer when no card is flagged, so
        // the chooser still returns a position.
        table.humanChooser = [](InstantTable& t) {
            for (int i = 0; i < t.human.handSize(); ++i) {
                if (t.human.hand[static_cast<std::size_t>(i)]->playable) return i;
            }
            return 0;
        };
        table.startPlay();
        // A failed ASSERT leaves only this helper; the calling test runs on. That is why code
        // after a playOut call, such as putting the mission back, still runs.
        ASSERT_TRUE(table.dealOver);
    }

    // Members are built in this order, so the profile is in place before the table. The game
    // reference is bound once to the object the table owns, so a test of this fixture must not
    // replace table.game.
    InMemoryProfile profile;
    HeadlessTable table;
    Game& game = *table.game;
};

TEST_F(DealTest, NewMatchDealsNothing) {
    // One step before the first direction: the first deal moves it from -1 to 0, which is Left.
    EXPECT_EQ(game.passDirection, -1);
    EXPECT_EQ(game.strategy, GameStrategy::Normal);
    EXPECT_TRUE(game.trick.empty());
    // The per-deal lists have no entries yet; the first deal gives them one for each of the four
    // seats.
    EXPECT_TRUE(game.handPoints.empty());
    EXPECT_TRUE(game.tookPoints.empty());
    EXPECT_TRUE(game.rounds.empty());
    EXPECT_FALSE(game.aiStatsRound);
    EXPECT_TRUE(game.aiStatsGame);
    EXPECT_TRUE(game.useNewNetwork);
    EXPECT_TRUE(game.useDefensiveNetwork);
    EXPECT_FALSE(game.debug);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(game.players[static_cast<std::size_t>(seat)]->playerIndex, seat);
    }
    ASSERT_EQ(game.highCards.size(), 6u);
    EXPECT_EQ(TestCards::text(game.highCards), "QH KH AH QS KS AS");
    for (const Card* high : game.highCards) {
        // The search compares addresses, so the six high cards must be separate objects and not
        // cards taken from the deck.
        EXPECT_EQ(std::find(game.deck->cards.begin(), game.deck->cards.end(), high), game.deck->cards.end());
    }
}

TEST_F(DealTest, AnySeatAskingForDebugOutputSwitchesItOn) {
    // Set before the second Game is built, because the constructor is what turns a seat's wish
    // into the debug flag.
    table.seat1.wantsDebug = true;
    const Game withDebug(&table.deck, &table.seat0, &table.seat1, &table.seat2, &table.human, &table);
    EXPECT_TRUE(withDebug.debug);
}

TEST_F(DealTest, FirstDealAndTheStateItLeaves) {
    game.playNewGame();
    EXPECT_EQ(game.passDirection, PassDirection::Left);
    EXPECT_EQ(game.handsDealt, 1);
    EXPECT_EQ(game.trickNumber, 0);
    EXPECT_EQ(game.cardsInTrick, -1);
    EXPECT_EQ(game.handPoints, std::vector<int>(4, 0));
    EXPECT_EQ(game.tookPoints, std::vector<bool>(4, false));
    EXPECT_TRUE(game.aiStatsRound);
    EXPECT_EQ(table.humanPlayer, &table.human);
    // There is no deal before the first, so nothing is available yet to go back to.
    EXPECT_TRUE(game.previousDealtHands.empty());
    EXPECT_EQ(recordedTexts(game.dealtHands), handTexts(game));
    for (const Player* player : game.players) {
        EXPECT_TRUE(sortedThirteen(player));
    }
    EXPECT_TRUE(game.players[static_cast<std::size_t>(game.firstPlayer)]->hasTwoOfClubs());
    // Two different seats out of 0 to 2, so the human in seat 3 is never one of them.
    EXPECT_GE(game.defendingSeat1, 0);
    EXPECT_LE(game.defendingSeat1, 2);
    EXPECT_GE(game.defendingSeat2, 0);
    EXPECT_LE(game.defendingSeat2, 2);
    EXPECT_NE(game.defendingSeat1, game.defendingSeat2);
}

TEST_F(DealTest, PassDirectionsCycleAndMissionsForceThem) {
    std::vector<int> directions;
    // Six deals show the whole cycle and its wrap: after direction 3 comes 0 again, then 1.
    for (int deal = 0; deal < 6; ++deal) {
        game.playNewGame();
        directions.push_back(game.passDirection);
        playOut();
    }
    EXPECT_EQ(directions, (std::vector<int>{0, 1, 2, 3, 0, 1}));

    settings->missionMode = true;
    Mission* mission = Mission::current();
    // The tests change the current mission through a pointer, so its values are copied here and
    // written back at the end; otherwise later tests would see the forced parameters.
    const Mission saved = *mission;
    struct Case {
        int right, left, over;
        int expected;
    };
    // A parameter of 0 forces its direction while the others stand at 4. In the last row left and
    // over are both 0 and Across is expected, so over takes precedence over left.
    const Case cases[] = {{0, 4, 4, PassDirection::Right},
                          {4, 0, 4, PassDirection::Left},
                          {4, 4, 0, PassDirection::Across},
                          {4, 0, 0, PassDirection::Across}};
    for (const Case& c : cases) {
        mission->passRightParam = c.right;
        mission->passLeftParam = c.left;
        mission->passOverParam = c.over;
        // Repeated deals show that the forced direction stays put and does not move on as the
        // cycle above does.
        for (int deal = 0; deal < 3; ++deal) {
            game.playNewGame();
            EXPECT_EQ(game.passDirection, c.expected);
            playOut();
        }
    }
    *mission = saved;
}

TEST_F(DealTest, BeginnerHands) {
    // Zero games played against a limit of 1 puts the player among the beginners. SetUp's value of
    // 1 is what keeps the other tests on ordinary deals.
    settings->setNumberOfGamesPlayed(0);
    settings->setNumberOfGamesUpperLimit(1);
    for (int deal = 0; deal < 20; ++deal) {
        game.playNewGame();
        int low = 0;
        int high = 0;
        // Each of the 20 deals must give the human 11 cards up to nine and 2 above it, whatever
        // the shuffle, while all four hands remain complete and sorted.
        for (const Card* card : table.human.hand) {
            (card->value <= CardValue::Nine ? low : high) += 1;
        }
        EXPECT_EQ(low, 11);
        EXPECT_EQ(high, 2);
        for (const Player* player : game.players) {
            EXPECT_TRUE(sortedThirteen(player));
        }
        // A hand arranged for a beginner says nothing about the strength of the AI seats, so both
        // statistics flags must be off.
        EXPECT_FALSE(game.aiStatsRound);
        EXPECT_FALSE(game.aiStatsGame);
        EXPECT_TRUE(game.players[static_cast<std::size_t>(game.firstPlayer)]->hasTwoOfClubs());
        playOut();
    }
}

TEST_F(DealTest, JackOfDiamondsRuleKeepsDealsOutOfTheStatistics) {
    // The games-played count is still 1 here, so the deal is an ordinary one and the rule alone
    // clears both flags.
    settings->jackOfDiamonds = true;
    game.playNewGame();
    EXPECT_FALSE(game.aiStatsRound);
    EXPECT_FALSE(game.aiStatsGame);
}

TEST_F(DealTest, ReplayDealsTheSameHandsAndKeepsTheDeal) {
    game.playNewGame();
    const auto dealt = handTexts(game);
    // With the second argument true the recorded hands are dealt again. The deal counter and the
    // pass direction must not advance, so they stay at 1 and Left.
    game.initNewGame(true, true);
    EXPECT_EQ(handTexts(game), dealt);
    EXPECT_EQ(game.passDirection, PassDirection::Left);
    EXPECT_EQ(game.handsDealt, 1);
    EXPECT_EQ(game.handPoints, std::vector<int>(4, 0));
    EXPECT_EQ(recordedTexts(game.previousDealtHands), recordedTexts(game.dealtHands));
    for (const Player* player : game.players) {
        EXPECT_TRUE(sortedThirteen(player));
    }
}

TEST_F(DealTest, RedealDuringPassingRebuildsTheDeck) {
    game.playNewGame();
    const auto dealt = handTexts(game);
    // Keeps the addresses of the old cards for the comparison below. The replaced cards stay
    // alive, so a new card cannot reuse one of these addresses and fail the check by chance.
    const std::vector<Card*> oldHand = table.human.hand;
    game.initNewGame(true, false);
    EXPECT_EQ(recordedTexts(game.previousDealtHands), dealt);
    // After a full deal all 52 cards have moved from cards to dealtCards; fewer would mean that
    // cards of the old deck were lost in the rebuild.
    EXPECT_EQ(game.deck->dealtCards.size(), 52u);
    EXPECT_TRUE(game.deck->cards.empty());
    for (const Card* card : table.human.hand) {
        EXPECT_EQ(std::find(oldHand.begin(), oldHand.end(), card), oldHand.end()) << "fresh card objects";
    }
    // The replaced hands stay readable for a later replay.
    EXPECT_EQ(recordedTexts(game.previousDealtHands), dealt);
    EXPECT_EQ(game.handsDealt, 1);
}

// Sets up match states by hand, without playing tricks, so that the points a restart must remove
// are known numbers.
class RestartTest : public DealTest {
protected:
    // Seat totals before any deal plus a deal in progress with points 5, 8, 13, 0.
    void dealInProgress() {
        game.handPoints = {5, 8, 13, 0};
        for (int seat = 0; seat < 4; ++seat) {
            // Points count in the totals while the deal is running, so they go in here as well as
            // in handPoints. After recordFirstDeal the totals 10, 6, 10, 0 become 15, 14, 23, 0.
            game.players[static_cast<std::size_t>(seat)]->points += game.handPoints[static_cast<std::size_t>(seat)];
        }
        game.trickNumber = 6;
        game.cardsInTrick = 2;
        game.heartsBroken = true;
        game.twoOfClubsPlayed = true;
        // The table keeps a hearts flag apart from the game's; a restart has to clear both.
        table.heartsBrokenOnce = true;
    }

    std::vector<int> totals() const {
        std::vector<int> out;
        for (const Player* player : game.players) {
            out.push_back(player->points);
        }
        return out;
    }

    // A finished, recorded first deal with points 10, 6, 10, 0.
    void recordFirstDeal() {
        game.playNewGame();
        // Taken right after dealing, since the second deal overwrites the live hands.
        firstDeal = handTexts(game);
        game.handPoints = {10, 6, 10, 0};
        for (int seat = 0; seat < 4; ++seat) {
            game.players[static_cast<std::size_t>(seat)]->points = game.handPoints[static_cast<std::size_t>(seat)];
        }
        game.handHistory.push_back(game.handPoints);
        // Each finished deal has one entry in handHistory and one in moonShooters, so both lists
        // must grow and shrink together.
        game.moonShooters.push_back(-1);
    }

    std::vector<std::string> firstDeal;
};

TEST_F(RestartTest, RestartMatchStartsOver) {
    recordFirstDeal();
    game.playNewGame();
    dealInProgress();
    // The second argument rewinds the whole match: both the recorded deal and the one in progress
    // are dropped.
    game.restartGame(false, true);
    game.initNewGame(true, false);
    EXPECT_EQ(totals(), std::vector<int>(4, 0));
    EXPECT_TRUE(game.handHistory.empty());
    EXPECT_TRUE(game.moonShooters.empty());
    EXPECT_EQ(game.handsDealt, 1);
    EXPECT_EQ(game.handPoints, std::vector<int>(4, 0));
    // The second deal had moved on to direction 1, so Left shows that the cycle starts over too.
    EXPECT_EQ(game.passDirection, PassDirection::Left);
    EXPECT_EQ(game.trickNumber, 0);
    EXPECT_EQ(game.cardsInTrick, -1);
    EXPECT_FALSE(game.heartsBroken);
    EXPECT_FALSE(game.twoOfClubsPlayed);
    EXPECT_FALSE(table.heartsBrokenOnce);
    for (const Player* player : game.players) {
        EXPECT_TRUE(sortedThirteen(player));
    }
}

TEST_F(RestartTest, CurrentHandTakesOnlyItsOwnPoints) {
    recordFirstDeal();
    game.playNewGame();
    dealInProgress();
    game.restartGame(false, false);
    // Only the running deal is subtracted: 15 - 5 = 10, 14 - 8 = 6, 23 - 13 = 10 and 0 - 0 = 0.
    EXPECT_EQ(totals(), (std::vector<int>{10, 6, 10, 0}));
    EXPECT_EQ(game.handHistory.size(), 1u);
    EXPECT_EQ(game.handPoints, std::vector<int>(4, 0));
    // No new deal has been made here, so restartGame itself must leave a complete deck behind.
    EXPECT_TRUE(game.deck->checkDeck());
}

TEST_F(RestartTest, PreviousHandReplaysTheDealBefore) {
    recordFirstDeal();
    game.playNewGame();
    dealInProgress();
    // The first argument goes one deal further back. The running deal and the recorded one both
    // come off, for seat 0 as 15 - 5 - 10 = 0, and the first deal's hands return.
    game.restartGame(true, false);
    game.initNewGame(true, true);
    EXPECT_EQ(totals(), std::vector<int>(4, 0));
    EXPECT_TRUE(game.handHistory.empty());
    EXPECT_TRUE(game.moonShooters.empty());
    EXPECT_EQ(handTexts(game), firstDeal);
}

TEST_F(RestartTest, AfterARecordedDealTheDealIsTakenOffOnceAndReplayed) {
    recordFirstDeal();
    game.playNewGame();
    const auto secondDeal = handTexts(game);
    playOut();
    const std::vector<int> before = {10, 6, 10, 0};
    // Guards the setup: playing out must have added the second history entry and set dealRecorded,
    // or the restart below would take the path for an unfinished deal.
    ASSERT_EQ(game.handHistory.size(), 2u);
    ASSERT_TRUE(game.dealRecorded);

    // The same arguments as for an unfinished deal, but since the second deal is already recorded,
    // it is itself the previous hand. Only its points come off, once, and the first deal's record
    // stays.
    game.restartGame(true, false);
    game.initNewGame(true, true);
    EXPECT_EQ(totals(), before);
    EXPECT_EQ(game.handHistory, std::vector<std::vector<int>>{before});
    EXPECT_EQ(game.moonShooters, std::vector<int>{-1});
    EXPECT_EQ(handTexts(game), secondDeal);
    // The replayed deal is still the second of the match.
    EXPECT_EQ(game.handsDealt, 2);
}

TEST_F(RestartTest, AfterARecordedDealTheCurrentHandIsDealtAgain) {
    recordFirstDeal();
    game.playNewGame();
    playOut();
    // The finished deal is already in the history, so its entry has to go together with its
    // points: two entries become one.
    game.restartGame(false, false);
    game.initNewGame(true, false);
    EXPECT_EQ(totals(), (std::vector<int>{10, 6, 10, 0}));
    EXPECT_EQ(game.handHistory.size(), 1u);
    EXPECT_EQ(game.moonShooters.size(), 1u);
}

}  // namespace
