/*
 * Checks the loop that takes a deal from the first lead to the last trick. The table records the
 * calls the game makes, and the tests compare that log and the game's fields with what the turns
 * should leave. Dealing and starting play are separate steps, so a test can change hands, script
 * answers or set up a position in between. The loop runs through the computer seats by itself and
 * stops at seat 3, the human, unless a chooser answers for it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Settings.h"
#include "cards/Shuffler.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

// Picks the lowest playable index, relying on the flags the game sets for the human's turn. Index
// 0 also comes back when no card is marked, so it does not prove that card 0 is legal.
int firstPlayable(InstantTable& table) {
    for (int i = 0; i < table.human.handSize(); ++i) {
        if (table.human.hand[static_cast<std::size_t>(i)]->playable) {
            return i;
        }
    }
    return 0;
}

class TurnLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings->setNumberOfGamesPlayed(1);
        game.playNewGame();
    }

    long count(const std::string& prefix) const {
        return std::count_if(table.calls.begin(), table.calls.end(),
                             [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }

    // Deals until a computer seat holds the Two of Clubs.
    void dealUntilComputerLeads() {
        while (game.firstPlayer == 3) {
            game.playNewGame();
        }
    }

    // The cast is unchecked, so callers pass a computer seat: seat 1, or the leader after
    // dealUntilComputerLeads().
    TestSeat& seat(int index) { return *static_cast<TestSeat*>(game.players[static_cast<std::size_t>(index)]); }

    InMemoryProfile profile;
    HeadlessTable table;
    Game& game = *table.game;
};

TEST_F(TurnLoopTest, StartOfPlayThenTurnsUpToTheHuman) {
    const int leader = game.firstPlayer;
    table.startPlay();
    EXPECT_EQ(game.trickNumber, 1);
    ASSERT_FALSE(table.calls.empty());
    EXPECT_EQ(table.calls.front(), "roundEnded");
    EXPECT_EQ(count("roundEnded"), 1);

    std::vector<std::string> expected = {"roundEnded"};
    // With seat 1 leading, seats 1 and 2 add two calls each; with the opening call and the four
    // for the human that makes 9. With the human leading, the loop adds none.
    for (int s = leader; s != 3; s = (s + 1) % 4) {
        expected.push_back("setPlayerShadow " + std::to_string(s) + " false");
        expected.push_back("botPlayedCard " + std::to_string(s));
    }
    expected.insert(expected.end(), {"setPlayerShadow 3 false", "MakeCardsMoveAvailable false",
                                     "PlaceCardsWhenNewOrientation 0.000000", "getReadyForPlayer true"});
    ASSERT_EQ(table.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table.calls[i].rfind(expected[i], 0), 0u) << table.calls[i];
    }
    EXPECT_EQ(static_cast<int>(game.trick.size()), game.cardsInTrick);
    EXPECT_EQ(Game::seatAt(game.firstPlayer + game.cardsInTrick), 3);
    if (leader == 3) {
        // Only the Two of Clubs may open the deal.
        for (const Card* card : table.human.hand) {
            EXPECT_EQ(card->playable, card->is(Suit::Clubs, CardValue::Two));
        }
    }
}

TEST_F(TurnLoopTest, AWholeDealReportsEveryTurnAndTrick) {
    table.humanChooser = firstPlayable;
    table.startPlay();
    ASSERT_TRUE(table.dealOver);
    EXPECT_EQ(game.trickNumber, 14);
    // One call opens play and one follows each of the 13 tricks. A trick has four turns, three of
    // them by computer seats, hence 52, 39 and 13 below.
    EXPECT_EQ(count("roundEnded"), 14);
    EXPECT_EQ(count("setPlayerShadow"), 52);
    EXPECT_EQ(count("botPlayedCard"), 39);
    EXPECT_EQ(count("getReadyForPlayer true"), 13);
    EXPECT_EQ(game.rounds.size(), 13u);
    EXPECT_EQ(game.handHistory.size(), 1u);
    EXPECT_EQ(game.moonShooters.size(), 1u);
    EXPECT_TRUE(game.deck->checkDeck());
    EXPECT_EQ(table.humanRefusals, 0);

    // Recorded once, whatever the table does afterwards.
    game.gameEnded();
    EXPECT_EQ(game.handHistory.size(), 1u);
    EXPECT_EQ(game.moonShooters.size(), 1u);
}

TEST_F(TurnLoopTest, NothingHappensOutsideTheTurns) {
    game.continueRound();  // dealt, play not started
    game.gameEnded();
    EXPECT_TRUE(table.calls.empty());
    EXPECT_TRUE(game.handHistory.empty());

    table.startPlay();
    const auto calls = table.calls;
    game.trick.clear();
    game.cardsInTrick = 0;
    game.playNextHand(false);  // an empty trick after play started is no step at all
    EXPECT_EQ(table.calls, calls);
    EXPECT_EQ(game.trickNumber, 1);
    // Trick 13 is still being played; a finished deal stands at 14, so nothing may be recorded
    // yet.
    game.trickNumber = 13;
    game.gameEnded();
    EXPECT_TRUE(game.handHistory.empty());
}

TEST_F(TurnLoopTest, ARefusedCardGoesBackAndTheSeatIsAskedAgain) {
    dealUntilComputerLeads();
    TestSeat& leader = seat(game.firstPlayer);
    const std::string other = TestCards::text(leader.hand.back());
    leader.script(other);
    table.startPlay();
    EXPECT_EQ(leader.answers, 2);
    EXPECT_EQ(TestCards::text(game.trick.front()), "2C");
    EXPECT_EQ(leader.handSize(), 12);
    for (int i = 1; i < 12; ++i) {
        // Putting the refused card back must leave the hand in strict order, which also rules out
        // a card held twice.
        EXPECT_LT(leader.hand[static_cast<std::size_t>(i - 1)]->compareTo(leader.hand[static_cast<std::size_t>(i)]), 0);
    }
    EXPECT_GE(leader.FindCardIndex(TestCards::suitOf(other[1]), TestCards::valueOf(other[0]), 0, 12), 0);
    EXPECT_EQ(count("botPlayedCard " + std::to_string(game.firstPlayer)), 1);
}

TEST_F(TurnLoopTest, ASeatThatKeepsAnsweringWronglyPlaysItsFirstLegalCard) {
    dealUntilComputerLeads();
    TestSeat& leader = seat(game.firstPlayer);
    const std::string wrong = TestCards::text(leader.hand.back());
    // Three wrong answers are scripted, but the seat is asked just twice. After the second one the
    // game picks the card itself, and the Two of Clubs is the only legal one.
    leader.script(wrong + " " + wrong + " " + wrong);
    table.startPlay();
    EXPECT_EQ(leader.answers, 2);
    EXPECT_EQ(TestCards::text(game.trick.front()), "2C");
    EXPECT_TRUE(game.twoOfClubsPlayed);
    EXPECT_FALSE(table.handNoneError);
}

TEST_F(TurnLoopTest, ASeatWithoutACardStopsTheLoop) {
    dealUntilComputerLeads();
    TestSeat& leader = seat(game.firstPlayer);
    // A card nobody at this seat holds makes the seat answer with no card.
    const Card* foreign = game.players[3]->hand.front();
    // No card at all is treated differently from a wrong one: nothing is played in its place, the
    // error is reported and the trick stays empty.
    leader.script(TestCards::text(foreign));
    table.startPlay();
    EXPECT_TRUE(table.handNoneError);
    EXPECT_EQ(count("botPlayedCard"), 0);
    EXPECT_TRUE(game.trick.empty());
}

TEST_F(TurnLoopTest, JackOfDiamondsTrickLowersTheTakersPoints) {
    game.rules.jackOfDiamonds = true;
    TestCards cards;
    table.startPlay();
    game.trick = cards.cards("5D JD 2D 3D");
    game.firstPlayer = 1;
    // While the newest card is being laid, cardsInTrick is one behind the trick, so 3 goes with
    // four cards. Seat 1 led the 5 and seat 2 played the Jack, the highest diamond here, so seat 2
    // takes the trick. Nothing else in it scores, which leaves the Jack's -10.
    game.cardsInTrick = 3;
    const int before = game.players[2]->points;
    game.playNextHand(false);
    EXPECT_EQ(table.lastTrickPoints, -10);
    EXPECT_EQ(game.handPoints[2], -10);
    EXPECT_EQ(game.players[2]->points, before - 10);
    EXPECT_EQ(game.firstPlayer, 2);
    EXPECT_EQ(game.rounds.back()->taker, 2);
    EXPECT_EQ(game.rounds.back()->firstPlayer, 1);
    EXPECT_TRUE(game.trick.empty());
    EXPECT_EQ(game.trickNumber, 2);
}

TEST_F(TurnLoopTest, ResumeAsksTheSameSeatAgain) {
    dealUntilComputerLeads();
    table.startPlay();
    const int k = game.cardsInTrick;
    ASSERT_GE(k, 1);
    // As if the match had been saved just before the last computer card was played.
    Card* card = game.trick.back();
    game.trick.pop_back();
    // The card has to be undone in each place that holds it: the trick, both lists of the deck and
    // the player's hand, which is sorted again. The count then goes back to k - 1, as it was
    // before that seat's turn.
    game.deck->cards.pop_back();
    game.deck->dealtCards.push_back(card);
    Player* holder = game.players[static_cast<std::size_t>(card->playerIndex)];
    holder->addToHand(card);
    holder->sortHand();
    game.cardsInTrick = k - 1;
    table.calls.clear();

    game.playNextHand(true);
    // The seat has played again, but its turn is counted only once the table runs on. With seat 1
    // leading, k is 2: seat 2 is asked, and the trick holds 2 cards at a count of 1.
    EXPECT_EQ(game.cardsInTrick, k - 1);
    EXPECT_EQ(static_cast<int>(game.trick.size()), k);
    ASSERT_FALSE(table.calls.empty());
    EXPECT_EQ(table.calls.front(), "setPlayerShadow " + std::to_string(Game::seatAt(game.firstPlayer + k - 1)) + " false");
    table.run();
    EXPECT_EQ(game.cardsInTrick, k);
}

TEST_F(TurnLoopTest, ResumeFromTheDealtStateStartsPlay) {
    game.playNextHand(true);
    EXPECT_EQ(game.trickNumber, 1);
    EXPECT_EQ(count("roundEnded"), 1);
}

TEST(TurnLoopMatchTest, AMatchPlaysToItsEnd) {
    InMemoryProfile profile;
    Shuffler::setSeedSource([n = 0u]() mutable { return ++n; });
    settings->setNumberOfGamesPlayed(1);
    settings->losingScore = 100;
    HeadlessTable table(TestSeat::Mode::RandomLegal, 5);
    table.humanChooser = firstPlayable;
    table.game->playNewGame();
    const int deals = table.playMatch();
    // The counted seeds 1, 2, 3 and so on make the deals repeatable. The source is static, so it
    // is reset before the next assertion, which on failure would leave the test and keep it in
    // place for others.
    Shuffler::setSeedSource(nullptr);
    ASSERT_TRUE(table.matchOver);
    EXPECT_EQ(static_cast<int>(table.game->handHistory.size()), deals);
    std::int64_t highest = 0;
    for (const Player* player : table.game->players) {
        highest = std::max<std::int64_t>(highest, player->points);
    }
    EXPECT_GT(highest, 99);
}

}  // namespace

namespace {

// Seat 1 follows a diamond lead holding the Jack of Diamonds: the Jack of Diamonds override turns a
// chosen Jack into the seat's highest other diamond, so it shows whether the override ran.
class OverrideTest : public TurnLoopTest {
protected:
    void followDiamondLead(const std::string& answers) {
        game.rules.jackOfDiamonds = true;
        game.twoOfClubsPlayed = true;
        // Play has to count as started, or continueRound() would do nothing. Seat 0 has led the 5
        // and one turn is counted, so seat 1 is next.
        game.trickNumber = 3;
        game.firstPlayer = 0;
        game.cardsInTrick = 1;
        game.trick = cards.cards("5D");
        game.trick[0]->playerIndex = 0;
        TestSeat& follower = seat(1);
        cards.give(&follower, "2C 3S JD 6D 9D");
        follower.script(answers);
        game.continueRound();
    }

    TestCards cards;
};

TEST_F(OverrideTest, OverridesApplyToTheFirstAnswerOfComputerSeatsOnly) {
    struct Case {
        const char* name;
        bool usesNetwork;
        bool isMixPlayer;
        bool lastMoveByNetwork;
        const char* answers;
        const char* played;
    };
    // The seat holds the 6, 9 and Jack of Diamonds, so a replaced Jack becomes the 9. In the
    // second case the Two of Clubs is refused, since the seat can follow suit, and the Jack given
    // next stands. For a mixed seat lastMoveByNetwork decides: the Jack is kept only when it is
    // set.
    const Case cases[] = {
        {"search seat, first answer", false, false, false, "JD", "9D"},
        {"search seat, answer after a refusal", false, false, false, "2C JD", "JD"},
        {"network seat", true, false, false, "JD", "JD"},
        {"mixed seat, search move", true, true, false, "JD", "9D"},
        {"mixed seat, network move", true, true, true, "JD", "JD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSeat& follower = seat(1);
        follower.usesNetwork = c.usesNetwork;
        follower.isMixPlayer = c.isMixPlayer;
        follower.lastMoveByNetwork = c.lastMoveByNetwork;
        followDiamondLead(c.answers);
        ASSERT_EQ(game.trick.size(), 2u);
        EXPECT_EQ(TestCards::text(game.trick.back()), c.played);
        EXPECT_EQ(follower.handSize(), 4);
    }
}

TEST_F(OverrideTest, TheTwoOfClubsIsNeverReplacedForTheJackOfDiamonds) {
    dealUntilComputerLeads();
    game.rules.jackOfDiamonds = true;
    TestSeat& leader = seat(game.firstPlayer);
    // The seat holds every high diamond and the Jack: the override would lead the Jack.
    const std::string wanted = "2C JD QD KD AD";
    for (const Card* probe : cards.cards(wanted)) {
        for (Player* holder : game.players) {
            auto at = std::find_if(holder->hand.begin(), holder->hand.end(), [&](Card* c) { return c->equals(probe); });
            if (holder == &leader || at == holder->hand.end()) {
                continue;
            }
            // A spare is always found: of the leader's 13 cards at most 5 are wanted, which leaves
            // 8. Trading one for one keeps the hands at 13.
            auto spare = std::find_if(leader.hand.begin(), leader.hand.end(), [&](Card* c) {
                return wanted.find(TestCards::text(c)) == std::string::npos;
            });
            // Both pointers are read before the erases, which make the iterators invalid.
            Card* incoming = *at;
            Card* outgoing = *spare;
            holder->hand.erase(at);
            leader.hand.erase(spare);
            holder->addToHand(outgoing);
            leader.addToHand(incoming);
        }
    }
    for (Player* player : game.players) {
        player->sortHand();
    }
    for (const Card* probe : cards.cards(wanted)) {
        ASSERT_GE(leader.FindCardIndex(probe->suit, probe->value, 0, 13), 0);
    }
    ASSERT_TRUE(leader.hasTwoOfClubs());
    table.startPlay();
    EXPECT_EQ(TestCards::text(game.trick.front()), "2C");
    // One answer is enough: the Two of Clubs was neither refused nor replaced.
    EXPECT_EQ(leader.answers, 1);
}

}  // namespace
