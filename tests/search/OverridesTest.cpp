/*
 * Checks the rules that may replace a computer seat's chosen card, and the strategy switch that
 * goes with them. SetUp starts a real game, and each test then overwrites the parts it needs:
 * finished rounds, the open trick, a hand, the strategy. strategyCheck reads those rounds and the
 * trick to move between Normal and Defend and to note who took points. pick() calls one rule
 * directly with a card from the seat's hand, as if the seat had just chosen it, and the test
 * compares the card that comes back.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Settings.h"
#include "cards/Game.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

// Hand-built positions for the match model's overrides of the computer seats' choice.
class OverridesTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings->setNumberOfGamesPlayed(1);
        game.playNewGame();
        game.twoOfClubsPlayed = true;  // positions below are later in the deal
    }

    // Cards "QS@3" carry the seat that played them.
    std::vector<Card*> played(const std::string& texts) {
        std::vector<Card*> out;
        std::istringstream in(texts);
        for (std::string word; in >> word;) {
            Card* c = cards.card(word.substr(0, 2));
            // "TH@3" has its seat digit at index 3, which works because a ten is written T and
            // each card takes two characters. A bare "TH" belongs to seat 0.
            c->playerIndex = word.size() > 3 ? word[3] - '0' : 0;
            out.push_back(c);
        }
        return out;
    }
    void hand(int seat, const std::string& texts) { cards.give(game.players[static_cast<std::size_t>(seat)], texts); }
    // Appends to the rounds already there, so repeated calls add up. The default trick holds clubs
    // 2 to 5 and no points, which moves the deal on without marking a point taker. The taker is
    // stored as given, not worked out from the cards.
    void completedTricks(int count, const std::string& pattern = "2C@0 3C@1 4C@2 5C@3", int taker = 2) {
        for (int i = 0; i < count; ++i) {
            auto round = std::make_unique<Round>();
            round->cards = played(pattern);
            round->taker = taker;
            game.rounds.push_back(std::move(round));
        }
    }
    // The rule receives the pointer found in the hand, not a card built from the text. A name
    // missing from the hand is reported with ADD_FAILURE, since ASSERT macros cannot be used in a
    // function that returns a value.
    Card* pick(Card* (Game::*rule)(int, Card*), int seat, const std::string& chosen) {
        Player* p = game.players[static_cast<std::size_t>(seat)];
        for (Card* c : p->hand)
            if (TestCards::text(c) == chosen) return (game.*rule)(seat, c);
        ADD_FAILURE() << chosen << " not in the hand";
        return nullptr;
    }

    InMemoryProfile profile;
    HeadlessTable table;
    // Bound while the fixture is constructed, so it must stay declared below table.
    Game& game = *table.game;
    TestCards cards;
};

TEST_F(OverridesTest, HumanHighLeadEarlyStartsTheDefence) {
    struct Case {
        const char* what;
        int tricksDone;
        const char* lead;
        int strategy;
    } cases[] = {
        {"ace of hearts by the human in the third trick", 2, "AH@3", GameStrategy::Defend},
        {"the same lead in the sixth trick", 5, "AH@3", GameStrategy::Normal},
        {"a high card led by a computer seat", 2, "KS@1", GameStrategy::Normal},
        {"a low heart led by the human", 2, "4H@3", GameStrategy::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one game, so whatever strategyCheck reads or leaves behind is reset
        // first; otherwise a Defend from one case would carry into the next.
        game.rounds.clear();
        game.strategy = GameStrategy::Normal;
        game.tookPoints.assign(4, false);
        // Two finished tricks put the lead in the third trick, five put it in the sixth, where the
        // same ace no longer counts as early.
        completedTricks(c.tricksDone);
        game.trick = played(c.lead);
        game.strategyCheck();
        EXPECT_EQ(game.strategy, c.strategy);
        if (c.strategy == GameStrategy::Defend) {
            EXPECT_EQ(game.suspectedShooter, 3);
        }
    }
}

TEST_F(OverridesTest, DefenceEndsOnceAComputerSeatTakesPoints) {
    game.strategy = GameStrategy::Defend;
    completedTricks(1, "2H@0 3H@1 4H@2 5H@3", 3);
    game.strategyCheck();
    EXPECT_EQ(game.strategy, GameStrategy::Defend) << "only the human has taken points";
    // This is added to the first trick, so two rounds are now on record; three hearts went to seat
    // 1, and the human is no longer the sole point taker.
    completedTricks(1, "6H@0 7H@1 8H@2 9C@3", 1);
    game.strategyCheck();
    EXPECT_EQ(game.strategy, GameStrategy::Normal);
    EXPECT_TRUE(game.tookPoints[1]);
}

TEST_F(OverridesTest, NetworkSeatZeroFreezesTheStrategyButPointsAreRecorded) {
    game.players[0]->usesNetwork = true;
    completedTricks(1, "2H@0 3H@1 4H@2 5H@3", 2);
    game.trick = played("AH@3");
    game.strategyCheck();
    EXPECT_EQ(game.strategy, GameStrategy::Normal);
    EXPECT_TRUE(game.tookPoints[2]);
}

TEST_F(OverridesTest, FirstDefenderAgainstTheHumansWinningHeart) {
    // The roles are set by hand because defend is called without strategyCheck. The seat number
    // passed to pick then selects the role: seat 1 acts as first defender here.
    game.defendingSeat1 = 1;
    game.defendingSeat2 = 2;
    game.suspectedShooter = 3;
    game.trick = played("5H@0 TH@3");
    hand(1, "2C QH AH");
    // Both QH and AH beat the human's TH; the cheaper one is enough and the ace is kept.
    EXPECT_EQ(TestCards::text(pick(&Game::defend, 1, "AH")), "QH");
    hand(1, "2C 2H 5H");
    // Neither heart can beat TH, so the lowest one goes.
    EXPECT_EQ(TestCards::text(pick(&Game::defend, 1, "5H")), "2H");
    hand(1, "2C 3D QS");
    EXPECT_EQ(TestCards::text(pick(&Game::defend, 1, "QS")), "2C") << "void in hearts: a safe discard";
    hand(1, "2C 3D 9S");
    EXPECT_EQ(TestCards::text(pick(&Game::defend, 1, "3D")), "3D") << "a low card stays";
}

TEST_F(OverridesTest, SecondDefender) {
    game.defendingSeat1 = 0;
    game.defendingSeat2 = 2;
    game.suspectedShooter = 3;
    // The human showed void in diamonds: the second defender leads its lowest diamond.
    completedTricks(1, "2D@0 5D@1 7D@2 3C@3", 2);
    // In the finished trick the human put 3C on a diamond lead. Of 6D and 9D the lower is led, in
    // place of the KS chosen.
    hand(2, "4C 6D 9D KS");
    EXPECT_EQ(TestCards::text(pick(&Game::defend, 2, "KS")), "6D");

    // Void in the suit the human led, nobody showed that void before: a safe discard.
    game.rounds.clear();
    game.trick = played("9S@3");
    hand(2, "4C 6D 2H");
    EXPECT_EQ(TestCards::text(pick(&Game::defend, 2, "2H")), "4C");
    // Another seat showed void in spades before, this one did not: it keeps its card.
    completedTricks(1, "2S@1 3D@0 4S@2 5S@3", 3);
    // In the added trick the first card, 2S, is the lead and 3D from seat 0 shows the void. The
    // hand and the open trick are as before, so that round alone changes the answer from 4C to 2H.
    EXPECT_EQ(TestCards::text(pick(&Game::defend, 2, "2H")), "2H");
}

TEST_F(OverridesTest, ShooterWithOnlyHeartsGivesUp) {
    game.strategy = GameStrategy::Shoot;
    game.trick = played("2C@3");
    hand(0, "4H 9H");
    EXPECT_EQ(TestCards::text(pick(&Game::shoot, 0, "9H")), "9H");
    EXPECT_EQ(game.strategy, GameStrategy::Normal);
    // The call above dropped the strategy to Normal, so it has to be set again before the next
    // position.
    game.strategy = GameStrategy::Shoot;
    game.trick.clear();
    hand(0, "3C 9D 4H");
    EXPECT_EQ(TestCards::text(pick(&Game::shoot, 0, "3C")), "4H") << "leads its last card";
}

TEST_F(OverridesTest, JackOfDiamonds) {
    settings->jackOfDiamonds = true;
    // The count of diamonds takes in the seat's own hand: seven played plus JD and AD make nine,
    // and the jack is led; with 7D played as well it is ten, and the chosen 8C stays.
    struct Case {
        const char* what;
        const char* playedBefore;
        const char* trick;
        const char* hand;
        const char* chosen;
        const char* expected;
    } cases[] = {
        {"lead the jack once the high diamonds are safe and the queen of spades is out", "QD KD QS 2C 3C 4C", "",
         "JD AD 5C", "5C", "JD"},
        {"nine diamonds accounted for: lead the jack", "QD KD 2D 3D 4D 5D 6D", "", "JD AD 8C", "8C", "JD"},
        {"ten diamonds accounted for: keep", "QD KD 2D 3D 4D 5D 6D 7D", "", "JD AD 8C", "8C", "8C"},
        {"fourth on low diamonds: take with the jack", "", "2D 3D 4D", "5D JD 9C", "5D", "JD"},
        {"king in the trick and the jack chosen: keep the jack", "", "2D KD 4D", "5D JD 9C", "JD", "5D"},
        {"the jack in the trick: take it with a high diamond", "", "JD 3D", "5D QD", "5D", "QD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resolved once, so the deck and the open trick hold the same Card pointers.
        const std::vector<Card*> trick = cards.cards(c.trick);
        game.deck->cards = cards.cards(c.playedBefore);
        // The deck lists the open trick as well, after the cards of earlier tricks, so a rule that
        // counts played cards sees both.
        game.deck->cards.insert(game.deck->cards.end(), trick.begin(), trick.end());
        game.trick = trick;
        hand(1, c.hand);
        EXPECT_EQ(TestCards::text(pick(&Game::takeJackOfDiamonds, 1, c.chosen)), c.expected);
    }
}

}  // namespace
