/*
 * Tests the rules of a match: which cards may be played, what a played card sets off, who takes a
 * trick, and how points, moon shots and void suits are worked out. Most tests build a position by
 * hand, with give for a seat's cards and lay for the open trick, set the flags and options, and
 * then ask the game. checkRound has two modes: a check with the card still in the hand, which
 * records nothing, and a play with the card already taken out, which may record effects. One table
 * of positions is also put to the search player and the search state, so that the three rule
 * checkers cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "cards/MCTSPlayer.h"
#include "cards/State.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

// Declared ahead because the fixture's prepare takes it by reference; the fields follow after the
// class.
struct LegalityCase;

class RulesTest : public ::testing::Test {
protected:
    // Seat 1 to play the case's card, still in its hand, into the case's position.
    Card* prepare(const LegalityCase& c);

    // Empties the hands, so a seat that a test does not fill holds no cards.
    void SetUp() override {
        for (Player* player : game.players) {
            player->clearHand();
        }
    }

    void give(int seat, const std::string& texts) { cards.give(game.players[static_cast<std::size_t>(seat)], texts); }

    // The open trick, led by `leader`.
    void lay(int leader, const std::string& texts) {
        game.trick = cards.cards(texts);
        for (std::size_t i = 0; i < game.trick.size(); ++i) {
            // Cards are laid in playing order, so a card's seat is the leader plus its place,
            // wrapped at four: led by seat 2, "2C 7H" belongs to seats 2 and 3.
            game.trick[i]->playerIndex = Game::seatAt(leader + static_cast<int>(i));
        }
        game.firstPlayer = leader;
    }

    // Finds a card by its two-letter text, value first and suit second, and gives null when the
    // seat does not hold it.
    Card* held(int seat, const std::string& text) {
        Player* player = game.players[static_cast<std::size_t>(seat)];
        const int at = player->FindCardIndex(TestCards::suitOf(text[1]), TestCards::valueOf(text[0]), 0,
                                             player->handSize());
        return at < 0 ? nullptr : player->hand[static_cast<std::size_t>(at)];
    }

    InMemoryProfile profile;
    HeadlessTable table;
    // Bound to the game inside table, so it must stay declared after table.
    Game& game = *table.game;
    TestCards cards;
};

struct LegalityCase {
    const char* name;
    const char* hand;  // seat 1's hand, the tested card included
    const char* trick;
    const char* card;
    // False means the deal has not been opened: then only 2C is legal, and 3C is refused even on a
    // trick that already shows a club.
    bool twoOfClubsPlayed;
    bool heartsBroken;
    // Lifts the ban on hearts and the queen of spades in the first trick, but not the duty to
    // follow clubs.
    bool firstRoundHearts;
    // Makes a played queen of spades break hearts. It does not make leading her legal while hearts
    // are unbroken.
    bool queenOfSpades;
    bool legal;
    // Legal for the match, refused by the search state's full rules (their one difference).
    bool matchOnly = false;
};

// Rows come in pairs or small groups that differ in one thing, so a failure points at a single
// rule. For example, leading 5H from 4D 5H 6H is refused because a diamond could be led; from 5H
// 6H it is allowed because nothing else is left. In the first trick 9H is refused while 4D could
// be thrown instead, yet allowed from QS 9H TH, where no card is free of points. Add a row for a
// new rule together with its opposite.
const LegalityCase kLegality[] = {
    {"only the two of clubs opens", "2C 3C 5H", "", "3C", false, false, false, false, false},
    {"the two of clubs opens", "2C 3C 5H", "", "2C", false, false, false, false, true},
    {"no following before the two of clubs", "3C 5H", "4C", "3C", false, false, false, false, false},
    {"heart lead before broken", "4D 5H 6H", "", "5H", true, false, false, false, false},
    {"heart lead from hearts and the queen", "QS 5H 6H", "", "5H", true, false, false, false, true, true},
    {"heart lead from hearts only", "5H 6H", "", "5H", true, false, false, false, true},
    {"heart lead once broken", "4D 5H", "", "5H", true, true, false, false, true},
    {"queen lead with a club besides", "4C QS 5H", "", "QS", true, false, false, false, false},
    {"queen lead with a club besides, queen breaks", "4C QS 5H", "", "QS", true, false, false, true, false},
    {"queen lead with only hearts besides", "QS 5H 9H", "", "QS", true, false, false, false, true},
    {"queen lead once broken", "4C QS", "", "QS", true, true, false, false, true},
    {"must follow suit", "4C 9D", "5D", "4C", true, false, false, false, false},
    {"following suit", "4C 9D", "5D", "9D", true, false, false, false, true},
    {"void may discard a heart", "4C 9H", "5D", "9H", true, false, false, false, true},
    {"void may discard the queen", "4C QS", "5D", "QS", true, false, false, false, true},
    {"first trick: no heart", "4D 9H", "2C", "9H", true, false, false, false, false},
    {"first trick: no queen", "4D QS", "2C", "QS", true, false, false, false, false},
    {"first trick: heart allowed by option", "4D 9H", "2C", "9H", true, false, true, false, true},
    {"first trick: queen allowed by option", "4D QS", "2C", "QS", true, false, true, false, true},
    {"first trick: heart from hearts and queen", "QS 9H TH", "2C", "9H", true, false, false, false, true},
    {"first trick: queen from queen and hearts", "QS 9H TH", "2C", "QS", true, false, false, false, true},
    {"first trick: heart once broken in it", "4D 9H", "2C 7H", "9H", true, true, false, false, true},
    {"first trick: must follow clubs", "4C 9H", "2C", "9H", true, false, true, false, false},
};

Card* RulesTest::prepare(const LegalityCase& c) {
    // The options and flags are overwritten on each call, since the rows of a test share one game
    // and would otherwise inherit from the row before.
    game.rules.firstRoundHearts = c.firstRoundHearts;
    game.rules.queenOfSpades = c.queenOfSpades;
    give(1, c.hand);
    // Seat 2 leads although seat 1 is about to play; legality is judged from the hand, the trick
    // and the flags, not from whose turn it is.
    lay(2, c.trick);
    game.twoOfClubsPlayed = c.twoOfClubsPlayed;
    game.heartsBroken = c.heartsBroken;
    return held(1, c.card);
}

TEST_F(RulesTest, LegalityInBothModes) {
    for (const LegalityCase& c : kLegality) {
        SCOPED_TRACE(c.name);
        Card* card = prepare(c);
        ASSERT_NE(card, nullptr);
        // The check has to come first: the second call wants the card out of the hand and may
        // change flags such as heartsBroken.
        EXPECT_EQ(game.checkRound(card, 1, true), c.legal) << "check only";
        game.players[1]->removeFromHand(card);
        EXPECT_EQ(game.checkRound(card, 1, false), c.legal) << "played";
    }
}

// The search player's test of the real position and the search state's full rules answer as the
// match does, on the same positions.
TEST_F(RulesTest, SearchCheckersAgreeWithTheMatch) {
    for (const LegalityCase& c : kLegality) {
        SCOPED_TRACE(c.name);
        Card* card = prepare(c);
        ASSERT_NE(card, nullptr);

        // The search player never sees the first card of a deal.
        if (c.twoOfClubsPlayed) {
            MCTSPlayer search("Search");
            // Copied while the tested card is still in the hand, since the search player is asked
            // before the card is played.
            search.hand = game.players[1]->hand;
            search.trickView = game.trick;
            search.heartsBroken = c.heartsBroken;
            search.rules = game.rules;
            EXPECT_EQ(search.checkRound(card), c.legal) << "search player";
        }

        // Declared before the state, which is given a pointer to it, so the deck is still there
        // when the state is destroyed.
        Deck deck;
        deck.dealtCards.clear();
        // No card played means the first card of the deal.
        deck.cards = c.twoOfClubsPlayed ? cards.cards(std::string("2C ") + c.trick) : std::vector<Card*>{};
        State state(&deck, game.trick, {0, 0, 0, 0}, c.heartsBroken, 1);
        // The options are handed over separately and must be in place before the first check.
        state.takeRules(game.rules);
        // For the row where the two differ, legal is true and matchOnly is true, so the state is
        // expected to refuse the card.
        const bool fullRules = c.legal && !c.matchOnly;
        EXPECT_EQ(state.checkRound(card, game.players[1]->hand, true, false), fullRules) << "search state, check only";
        game.players[1]->removeFromHand(card);
        EXPECT_EQ(state.checkRound(card, game.players[1]->hand, false, false), fullRules) << "search state, played";
    }
}

TEST_F(RulesTest, RefusedCardsRecordNothing) {
    game.rules.jackOfDiamonds = true;
    give(1, "4C JD");
    lay(2, "5C");
    game.twoOfClubsPlayed = true;
    Card* jack = held(1, "JD");
    game.players[1]->removeFromHand(jack);
    // Seat 1 still holds 4C and has to follow clubs. The jack's rule is on, so a jack recorded
    // before the legality test would show up in the flags below.
    EXPECT_FALSE(game.checkRound(jack, 1, false));
    EXPECT_FALSE(game.jackOfDiamondsPlayed);
    EXPECT_FALSE(table.jackOfDiamondsPending);
}

TEST_F(RulesTest, EffectsOfPlayedCards) {
    struct Case {
        const char* name;
        const char* trick;
        const char* card;
        bool queenOfSpades;
        bool jackOfDiamonds;
        bool breaks;
        bool jack;
    };
    const Case cases[] = {
        {"a heart on a trick breaks hearts", "5D", "9H", false, false, true, false},
        {"the queen breaks hearts with the option", "5D", "QS", true, false, true, false},
        {"the queen alone does not break hearts", "5D", "QS", false, false, false, false},
        {"a heart lead from hearts only does not", "", "9H", false, false, false, false},
        {"a queen lead never does", "", "QS", true, false, false, false},
        {"the jack of diamonds with its rule", "5D", "JD", false, true, false, true},
        {"the jack of diamonds without its rule", "5D", "JD", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.rules.queenOfSpades = c.queenOfSpades;
        game.rules.jackOfDiamonds = c.jackOfDiamonds;
        // For a lead, two hearts are added so that 9H or QS may be led at all with hearts
        // unbroken. On a trick the card is the whole hand, so seat 1 is void in diamonds and free
        // to discard.
        give(1, std::string(c.trick).empty() ? std::string("TH JH ") + c.card : std::string(c.card));
        lay(0, c.trick);
        game.twoOfClubsPlayed = true;
        // A case may leave these set, so they are cleared on both the game and the table before
        // the next one.
        game.heartsBroken = false;
        game.jackOfDiamondsPlayed = false;
        table.heartsBrokenPending = false;
        table.jackOfDiamondsPending = false;
        Card* card = held(1, c.card);
        game.players[1]->removeFromHand(card);
        ASSERT_TRUE(game.checkRound(card, 1, false));
        // The game's flag governs later play, the table's pending flag the notice to show; here
        // the two must change together.
        EXPECT_EQ(game.heartsBroken, c.breaks);
        EXPECT_EQ(table.heartsBrokenPending, c.breaks);
        EXPECT_EQ(game.jackOfDiamondsPlayed, c.jack);
        EXPECT_EQ(table.jackOfDiamondsPending, c.jack);
    }
}

TEST_F(RulesTest, TwoOfClubsIsRecordedOnlyWhenPlayed) {
    give(3, "2C 5C");
    Card* two = held(3, "2C");
    // Checking may be repeated freely, for instance to find the legal cards, so it must not open
    // the deal.
    EXPECT_TRUE(game.checkRound(two, 3, true));
    EXPECT_FALSE(game.twoOfClubsPlayed);
    game.players[3]->removeFromHand(two);
    EXPECT_TRUE(game.checkRound(two, 3, false));
    EXPECT_TRUE(game.twoOfClubsPlayed);
}

TEST_F(RulesTest, LeaderWithOnlyHeartsBreaksHearts) {
    // With the queen of spades beside the heart the hand is not hearts only, and nothing happens.
    give(2, "QS 5H");
    game.checkHeartsOnly(2);
    EXPECT_FALSE(game.heartsBroken);
    give(2, "5H 8H");
    // This is where a forced heart lead breaks hearts; checkRound itself leaves the flag alone for
    // such a lead.
    game.checkHeartsOnly(2);
    EXPECT_TRUE(game.heartsBroken);
    EXPECT_TRUE(table.heartsBrokenPending);

    game.heartsBroken = false;
    table.heartsBrokenPending = false;
    // Once the table has marked the break as shown, the rule still takes effect but no second
    // notice is queued.
    table.heartsBrokenOnce = true;
    game.checkHeartsOnly(2);
    EXPECT_TRUE(game.heartsBroken);
    EXPECT_FALSE(table.heartsBrokenPending);
}

TEST_F(RulesTest, TrickPoints) {
    struct Case {
        const char* trick;
        bool jackRule;
        int points;
    };
    // A heart counts 1, the queen of spades 13, and the jack of diamonds -10 if his rule is on. So
    // QS with three hearts is 13 + 3 = 16, and JD with QS is 13 - 10 = 3.
    const Case cases[] = {{"2H 5H 9H AH", false, 4}, {"QS 3H 4H 5H", false, 16}, {"JD 2C 3C 4C", true, -10},
                          {"JD QS 2C 3C", true, 3},  {"JD 2C 3C 4C", false, 0},  {"2C 3C 4C 5C", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trick);
        game.rules.jackOfDiamonds = c.jackRule;
        lay(0, c.trick);
        EXPECT_EQ(game.calculatePoints(), c.points);
    }
}

TEST_F(RulesTest, Taker) {
    struct Case {
        int leader;
        const char* trick;
        int taker;
    };
    // The highest card of the led suit wins, and its place is counted from the leader. In the
    // first row KD is third, so the taker is 2 + 2 = 4, wrapped to seat 0. In the second AH is
    // higher but off suit, so 5C wins for the leader, seat 1.
    const Case cases[] = {{2, "5D 3D KD 2D", 0}, {1, "5C AH 4C 2C", 1}, {3, "2C 3C 4C AC", 2},
                          {0, "TS JS 9S AD", 1}, {3, "7H 2H 3H 4H", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trick);
        lay(c.leader, c.trick);
        EXPECT_EQ(game.findTaker(c.leader), c.taker);
    }
}

TEST_F(RulesTest, MoonShots) {
    struct Case {
        const char* name;
        bool jackRule;
        bool addsToOpponents;
        std::vector<int> dealPoints;
        bool jackWithShooter;
        int shooter;
        std::vector<int> after;
    };
    // A moon shot is 26 points, or 16 with the jack rule on and the jack in the shooter's tricks
    // (26 - 10). Either the others gain 26 and the shooter loses 26, as in 16 - 26 = -10, or the
    // shooter alone loses 52, as in 26 - 52 = -26. The last row has 16 and the jack, but without
    // the rule it is no moon shot.
    const Case cases[] = {
        {"adds to the others", false, true, {26, 0, 0, 0}, false, 0, {0, 26, 26, 26}},
        {"takes off the shooter", false, false, {0, 0, 26, 0}, false, 2, {0, 0, -26, 0}},
        {"with the jack, adds", true, true, {0, 16, 0, 0}, true, 1, {26, -10, 26, 26}},
        {"with the jack, takes off", true, false, {0, 16, 0, 0}, true, 1, {0, -36, 0, 0}},
        {"jack elsewhere keeps 26 a moon shot", true, true, {-10, 26, 0, 0}, false, 1, {16, 0, 26, 26}},
        {"no moon shot", false, true, {10, 6, 10, 0}, false, -1, {10, 6, 10, 0}},
        {"sixteen without the jack rule", false, true, {0, 16, 10, 0}, true, -1, {0, 16, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.rules.jackOfDiamonds = c.jackRule;
        game.rules.moonShotAddsToOpponents = c.addsToOpponents;
        game.rounds.clear();
        // shotTheMoon adds an entry per deal, with -1 for no shooter, so the list is emptied to
        // leave just this case's entry.
        game.moonShooters.clear();
        auto round = std::make_unique<Round>();
        round->cards = cards.cards("JD 2D 3D 4D");
        // The round holding JD decides who has the jack: seat 1, the shooter in the cases where it
        // counts, or else seat 0.
        round->taker = c.jackWithShooter ? 1 : 0;
        game.rounds.push_back(std::move(round));
        game.handPoints = c.dealPoints;
        for (int seat = 0; seat < 4; ++seat) {
            // The running total already includes the deal's points. Starting from 100 shows that
            // shotTheMoon corrects the total by the same amount as handPoints instead of
            // overwriting it.
            game.players[static_cast<std::size_t>(seat)]->points = 100 + c.dealPoints[static_cast<std::size_t>(seat)];
        }
        game.shotTheMoon();
        EXPECT_EQ(game.moonShooters, std::vector<int>{c.shooter});
        EXPECT_EQ(game.handPoints, c.after);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(game.players[static_cast<std::size_t>(seat)]->points, 100 + c.after[static_cast<std::size_t>(seat)]);
        }
    }
}

TEST_F(RulesTest, VoidSuits) {
    auto first = std::make_unique<Round>();
    first->cards = cards.cards("5D 9D 2H KD");  // seat 1 leads; seat 3 plays the heart
    auto second = std::make_unique<Round>();
    second->cards = cards.cards("3C QS 4C 5C");  // seat 0 leads; seat 1 plays the queen
    const int leaders[] = {1, 0};
    // The rounds are moved into the game, which leaves first and second empty, so from here on the
    // cards are reached through game.rounds.
    game.rounds.push_back(std::move(first));
    game.rounds.push_back(std::move(second));
    for (std::size_t r = 0; r < game.rounds.size(); ++r) {
        for (std::size_t i = 0; i < 4; ++i) {
            game.rounds[r]->cards[i]->playerIndex = Game::seatAt(leaders[r] + static_cast<int>(i));
        }
    }
    // The first card of a round sets its suit. Led by seat 1, the third card, 2H, is from seat 3,
    // which thereby shows it has no diamonds.
    EXPECT_EQ(game.findVoidSuitOfPlayer(3), std::vector<int>{static_cast<int>(Suit::Diamonds)});
    // QS is the second card after seat 0's club lead, so seat 1 is void in clubs.
    EXPECT_EQ(game.findVoidSuitOfPlayer(1), std::vector<int>{static_cast<int>(Suit::Clubs)});
    EXPECT_TRUE(game.findVoidSuitOfPlayer(2).empty());
    EXPECT_TRUE(game.ifPlayerIsVoidOnSuit(3, Suit::Diamonds));
    EXPECT_FALSE(game.ifPlayerIsVoidOnSuit(3, Suit::Clubs));
    // Seat 0 played KD on the diamond lead, so nothing shows it void.
    EXPECT_FALSE(game.ifPlayerIsVoidOnSuit(0, Suit::Diamonds));
}

TEST_F(RulesTest, SeatArithmeticStaysInRange) {
    EXPECT_EQ(Game::seatAt(-1), 3);
    // A plain remainder keeps the sign in C++, so -6 % 4 is -2 and no seat; the result has to be
    // brought up to 2.
    EXPECT_EQ(Game::seatAt(-6), 2);
    EXPECT_EQ(Game::seatAt(7), 3);
    // A seat outside 0 to 3 and a null card are answered with false, even for 2C, so such input
    // never reaches a hand.
    EXPECT_FALSE(game.checkRound(cards.card("2C"), -1, true));
    EXPECT_FALSE(game.checkRound(cards.card("2C"), 4, true));
    EXPECT_FALSE(game.checkRound(nullptr, 0, true));
}

}  // namespace
