#include "search/SearchFixture.h"

#include "cards/PlayoutRandom.h"

namespace {

using StateTest = SearchFixture;

struct LegalityCase {
    const char* what;
    const char* played;      // cards of the deal so far; the open trick is the last `trickCards`
    int trickCards;
    const char* hand;        // the holder's hand (with the card when checkOnly)
    const char* card;
    bool checkOnly;
    bool relaxed;
    bool firstRoundHearts;
    bool heartsBroken;
    bool allowed;
};

TEST_F(StateTest, LegalityInBothModes) {
    const LegalityCase cases[] = {
        {"first card must be the two of clubs", "", 0, "2C 3C", "3C", true, true, false, false, false},
        {"first card two of clubs", "", 0, "2C 3C", "2C", true, false, false, false, true},
        {"relaxed: queen leads before hearts broken", "2C 3C 4C 5C", 0, "QS 2H", "QS", true, true, false, false, true},
        {"full: queen lead refused beside a club", "2C 3C 4C 5C", 0, "6C QS 2H", "QS", true, false, false, false, false},
        {"full: queen lead with four hearts, checkOnly", "2C 3C 4C 5C", 0, "QS 2H 3H 4H 5H", "QS", true, false, false, false, true},
        {"full: queen lead with four hearts left", "2C 3C 4C 5C", 0, "2H 3H 4H 5H", "QS", false, false, false, false, true},
        {"full: heart lead from hearts and queen refused", "2C 3C 4C 5C", 0, "QS 2H 3H", "2H", true, false, false, false, false},
        {"full: heart lead from hearts only", "2C 3C 4C 5C", 0, "2H 3H", "2H", true, false, false, false, true},
        {"heart lead once broken", "2C 3C 4C 5C", 0, "6C 2H", "2H", true, false, false, true, true},
        {"must follow suit", "2C", 1, "3C 2H", "2H", true, true, false, false, false},
        {"relaxed: heart in first trick", "2C", 1, "2D 2H", "2H", true, true, false, false, true},
        {"full: heart in first trick refused", "2C", 1, "2D 2H", "2H", true, false, false, false, false},
        {"full: heart in first trick with the option", "2C", 1, "2D 2H", "2H", true, false, true, false, true},
        {"full: first trick, hand of hearts and the queen", "2C", 1, "QS 2H 3H", "2H", true, false, false, false, true},
        {"full: first trick, queen refused", "2C", 1, "2D QS 2H", "QS", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rules.firstRoundHearts = c.firstRoundHearts;
        State state = position(c.played, "", c.trickCards, 1, c.heartsBroken);
        EXPECT_EQ(state.checkRound(cards.card(c.card), cards.cards(c.hand), c.checkOnly, c.relaxed), c.allowed);
    }
}

TEST_F(StateTest, WhatBreaksHearts) {
    struct Case {
        const char* what;
        int trickCards;
        const char* card;
        bool relaxed;
        bool queenBreaks;
        bool broken;
    } cases[] = {
        {"a heart lead breaks nothing", 0, "2H", false, false, false},
        {"a heart discard breaks hearts", 1, "2H", true, false, true},
        {"full mode: the queen breaks hearts with the option", 1, "QS", false, true, true},
        {"relaxed mode: the queen never breaks hearts", 1, "QS", true, true, false},
        {"full mode: the queen without the option", 1, "QS", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rules.queenOfSpades = c.queenBreaks;
        State state = position("2C 3C 4C 5C 6D", "", c.trickCards, 1);
        // Hand void in diamonds, holding hearts only, so every card may be played.
        state.checkRound(cards.card(c.card), cards.cards("3H"), false, c.relaxed);
        EXPECT_EQ(state.heartsBroken, c.broken);
    }
}

TEST_F(StateTest, PointsAndTaker) {
    State state = position("2C 3C 4C 5C 2H QS 3H", "", 3, 0);
    EXPECT_EQ(state.calculatePoints(), 15);

    // Led by seat 2; the highest club comes third, from seat 0.
    State trick = position("4C 2C KC 3C", "", 4, 0);
    EXPECT_EQ(trick.findTaker(2), 0);
    EXPECT_EQ(trick.getRoundNumber(), 2);
}

TEST_F(StateTest, AdvanceScoresTheSeatsTrick) {
    PlayoutRandom::seed(7);
    // Seat 0 led the Two of Clubs; seat 1 plays the Ace and must take the trick whatever the
    // others throw (they hold no higher club).
    State state = position("2C", "AC 3C 4C 2H 3H 5D 6D 7D", 1, 1);
    const int points = state.advance(cards.card("AC"), cards.cards("5D"));
    EXPECT_GE(points, 0);
    EXPECT_TRUE(state.trick.empty()) << "seat 1 leads next";
    EXPECT_EQ(state.handPoints[1], points);
    EXPECT_EQ(state.deck->cards.size(), 4u);
    PlayoutRandom::seed(std::nullopt);
}

TEST_F(StateTest, AdvanceOpensTheNextTrickForOtherTakers) {
    PlayoutRandom::seed(11);
    // Seat 1 follows low; the others hold only high clubs, so one of them takes it. The seats
    // from the taker up to seat 1 then open the next trick.
    State state = position("KC", "2C AC QC JC TC 9C 8C", 1, 1);
    EXPECT_EQ(state.advance(cards.card("2C"), cards.cards("9C")), 0);
    const int opened = static_cast<int>(state.trick.size());
    EXPECT_GE(opened, 1);
    EXPECT_LE(opened, 3);
    for (const Card* c : state.trick) EXPECT_FALSE(c->equals(cards.card("9C"))) << "the seat's own card is never drawn";
    PlayoutRandom::seed(std::nullopt);
}

TEST_F(StateTest, AdvanceOfTheLastCardEndsTheDeal) {
    // 48 cards played, the last trick: seat 3 leads the last card of its hand.
    std::string played;
    const char* suits = "CDSH";
    const char* values[] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    for (int s = 0; s < 4; ++s)
        for (const char* v : values) played += std::string(v) + suits[s] + " ";
    State state = position(played, "AC AD AS AH", 0, 3, true);
    state.advance(cards.card("AH"), {});
    EXPECT_TRUE(state.trick.empty());
    EXPECT_FALSE(state.isGameValid());
}

TEST_F(StateTest, RefusedCardLeavesTheStateAlone) {
    State state = position("2C", "3C 4H 5H 6H", 1, 1);
    EXPECT_EQ(state.advance(cards.card("4H"), cards.cards("3C")), -1);
    EXPECT_EQ(state.trick.size(), 1u);
    EXPECT_EQ(state.deck->dealtCards.size(), 4u);
}

TEST_F(StateTest, DeepCopyOwnsItsDeckListsAndValueCopyShares) {
    State state = position("2C", "3C 4C 5C", 1, 1);
    State deep(&state);
    State shallow = state;
    deep.playCard(cards.card("3C"));
    EXPECT_EQ(state.deck->dealtCards.size(), 3u);
    EXPECT_EQ(deep.deck->dealtCards.size(), 2u);
    EXPECT_EQ(shallow.deck.get(), state.deck.get());
}

TEST_F(StateTest, ExhaustedPoolEndsThePlayOut) {
    // An inconsistent position: nobody else holds a card. The play-out must stop, not spin.
    State state = position("2C 3C", "4C", 2, 2);
    state.advance(cards.card("4C"), {});
    EXPECT_FALSE(state.isGameValid());
}

}  // namespace
