/*
 * Checks how AIPlayer turns a table position into model inputs, reads a score back and picks a
 * card or a pass from it. The Position fixture starts with the whole deck dealt; tests then place
 * cards in the seat's hand, in finished tricks or in the open trick, and take a State from that.
 * The models are tiny constant or linear ones built by ModelTexts, so the winning choice can be
 * worked out by hand. An empty model stands for one that failed to load and must still lead to a
 * legal choice.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "support/ModelTexts.h"
#include "app/Settings.h"
#include "cards/AIPlayer.h"
#include "cards/Deck.h"
#include "cards/State.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// 52 cards with five slots each.
constexpr int kInputs = 260;

// A deal in progress with every card placed by the test: the seat's hand, the cards played
// in earlier tricks and the open trick; every other card is in another hand.
class Position : public ::testing::Test {
protected:
    // settings is a global pointer, so it is rebuilt for each test and a changed option cannot
    // leak into the next one. Drawing until null moves every card to dealtCards, so a card the
    // test does not place counts as held by another player.
    void SetUp() override {
        eng::KeyValueStore::openInMemory();
        delete settings;
        settings = new Settings();
        while (deck.drawTop() != nullptr) {
        }
    }

    // Searches both lists, because played() moves cards from dealtCards back to the pile. It
    // returns the deck's own pointer, which lets tests compare chosen cards by address.
    Card* card(Suit s, CardValue v) {
        for (Card* c : deck.dealtCards)
            if (c->is(s, v)) return c;
        for (Card* c : deck.cards)
            if (c->is(s, v)) return c;
        return nullptr;
    }

    // Sorting matters: ties and pass indexes are decided by position in the hand.
    void give(std::initializer_list<std::pair<Suit, CardValue>> cards) {
        for (auto [s, v] : cards) seat.addToHand(card(s, v));
        seat.sortHand();
    }
    void played(std::initializer_list<std::pair<Suit, CardValue>> cards, bool inTrick) {
        for (auto [s, v] : cards) {
            Card* c = card(s, v);
            // Being back in the pile is what marks a card as played. A card of the open trick is
            // in both the pile and the trick, and must then take the trick's slot 3 rather than
            // slot 4.
            deck.restockDeck(c);
            if (inTrick) trick.push_back(c);
        }
    }
    State state() const { return State(&deck, trick, points, false, 1); }

    // Scores a candidate by its card: the weight on the candidate slot of each card index.
    fdeep::model candidateScores(std::initializer_list<std::pair<Card*, float>> scores) {
        // Slot 2 of a card's five is set when that card is the candidate. The Ace of Hearts has
        // index 26, so its weight goes to 26 * 5 + 2 = 132. Cards that are not listed keep weight
        // 0 and score 0.
        std::vector<float> w(kInputs, 0.0f);
        for (auto [c, score] : scores) w[static_cast<std::size_t>(c->CardIndexForAI() * 5 + 2)] = score;
        return ModelTexts::load(ModelTexts::linear(w));
    }

    // Declared first and so destroyed last: the trick and the seat hold pointers to its cards.
    Deck deck;
    std::vector<Card*> trick;
    std::vector<int> points = std::vector<int>(4, 0);
    AIPlayer seat{"net", Player::enumAllowedPlays::Plain};
};

using S = Suit;
using V = CardValue;

TEST_F(Position, PositionVectorMarksEveryCardInExactlyOneSlot) {
    give({{S::Clubs, V::Five}, {S::Hearts, V::Ace}, {S::Spades, V::Queen}});
    played({{S::Clubs, V::Two}, {S::Clubs, V::Ace}, {S::Clubs, V::Three}, {S::Clubs, V::Four}}, false);
    played({{S::Diamonds, V::King}}, true);
    seat.setPlayerIndex(1);

    const std::vector<float> x = seat.positionVector(state());
    ASSERT_EQ(x.size(), 260u);
    // Finds which of a card's five slots is set. The count comes first, because with no 1 in the
    // group the search would give 5, which is no slot.
    auto slotOf = [&x](const Card* c) {
        const auto group = x.begin() + c->CardIndexForAI() * 5;
        EXPECT_EQ(std::count(group, group + 5, 1.0f), 1) << c->printCard();
        return static_cast<int>(std::find(group, group + 5, 1.0f) - group);
    };
    EXPECT_EQ(slotOf(card(S::Clubs, V::Five)), 0);
    EXPECT_EQ(slotOf(card(S::Hearts, V::Ace)), 0);
    // Neither given nor played, so it must be in another hand: slot 1.
    EXPECT_EQ(slotOf(card(S::Hearts, V::Two)), 1);
    EXPECT_EQ(slotOf(card(S::Diamonds, V::King)), 3);
    EXPECT_EQ(slotOf(card(S::Clubs, V::Ace)), 4);
    EXPECT_EQ(slotOf(card(S::Clubs, V::Two)), 4);
    for (int c = 0; c < 52; ++c) EXPECT_EQ(std::count(x.begin() + c * 5, x.begin() + c * 5 + 5, 1.0f), 1);
    // Together with the check per card, this shows that no card is missing and none is marked
    // twice.
    EXPECT_EQ(std::count(x.begin(), x.end(), 1.0f), 52);
    // The Ace of Clubs is index 0, the Two of Clubs 1: the Ace leads its block.
    EXPECT_EQ(x[0 * 5 + 4], 1.0f);
    EXPECT_EQ(x[1 * 5 + 4], 1.0f);

    // The candidate takes the card's five slots.
    const std::vector<float> cand = seat.ExtractFetures(x, card(S::Hearts, V::Ace)->CardIndexForAI());
    const int ah = card(S::Hearts, V::Ace)->CardIndexForAI();
    // The Ace of Hearts was in the seat's hand, slot 0. As candidate its group, starting at 130,
    // has 130 cleared and 132 set.
    EXPECT_EQ(std::vector<float>(cand.begin() + ah * 5, cand.begin() + ah * 5 + 5), (std::vector<float>{0, 0, 1, 0, 0}));
}

TEST_F(Position, PassAndHandVectors) {
    give({{S::Clubs, V::Ace}, {S::Diamonds, V::Two}, {S::Spades, V::King}, {S::Hearts, V::Three}});
    const std::vector<float> base = seat.passVector();
    // Two blocks of 52: the hand, then the cards offered for passing, which stay zero until a
    // subset is chosen.
    ASSERT_EQ(base.size(), 104u);
    EXPECT_EQ(std::count(base.begin(), base.begin() + 52, 1.0f), 4);
    EXPECT_EQ(std::count(base.begin() + 52, base.end(), 1.0f), 0);
    EXPECT_EQ(base[0], 1.0f);   // Ace of Clubs
    // Indexes run in blocks of 13 with the Ace first, so the Two of Diamonds is 13 + 1 and the
    // Three of Hearts 26 + 2.
    EXPECT_EQ(base[14], 1.0f);  // Two of Diamonds
    EXPECT_EQ(base[51], 1.0f);  // King of Spades
    EXPECT_EQ(base[28], 1.0f);  // Three of Hearts
    // The numbers are positions in the sorted hand, not card indexes. Position 1, the Two of
    // Diamonds, is left out, so its offered slot at 52 + 14 stays 0.
    const std::vector<float> offered = seat.ExtractFeturesForPass(base, {0, 2, 3});  // AC, KS, 3H in hand order
    EXPECT_EQ(offered[52 + 0], 1.0f);
    EXPECT_EQ(offered[52 + 14], 0.0f);
    EXPECT_EQ(offered[52 + 51], 1.0f);
    EXPECT_EQ(offered[52 + 28], 1.0f);
    // Here 3 and 7 are used directly as vector indexes.
    EXPECT_EQ(seat.ExtractFeaturesForMoonShot(std::vector<float>(52, 0.0f), {3, 7}),
              [] { std::vector<float> v(52, 0.0f); v[3] = v[7] = 1.0f; return v; }());
}

TEST(AIPlayerComb, SubsetsInLexicographicOrder) {
    const auto all = AIPlayer::comb(13, 3);
    // 13 * 12 * 11 / 6 = 286. Eleven subsets start with 0, 1 (third member 2 to 12), so they fill
    // entries 0 to 10 and entry 11 moves on to 0, 2, 3.
    ASSERT_EQ(all.size(), 286u);
    EXPECT_EQ(all.front(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(all[1], (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(all[10], (std::vector<int>{0, 1, 12}));
    EXPECT_EQ(all[11], (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(all.back(), (std::vector<int>{10, 11, 12}));
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // With fewer items than asked for, the one subset is the whole set; zero items give one empty
    // subset, not an empty list.
    EXPECT_EQ(AIPlayer::comb(2, 3), (std::vector<std::vector<int>>{{0, 1}}));
    EXPECT_EQ(AIPlayer::comb(4, 2), (std::vector<std::vector<int>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(AIPlayer::comb(0, 3), (std::vector<std::vector<int>>{{}}));
}

TEST_F(Position, ScoreIsReadBackFromTheFourDecimalText) {
    // The score is the four-decimal value times 10000 with the fraction cut off. 0.0029 gives 28,
    // not 29, because the product lands just under 29. 0.00004 is already 0.0000 as text, and
    // negative scores keep their sign.
    const std::vector<std::pair<float, std::int64_t>> cases = {
        {0.0029f, 28}, {0.3501f, 3501}, {0.35f, 3500}, {0.9599f, 9599}, {0.96f, 9600},
        {1.0f, 10000}, {0.00004f, 0},   {-0.25f, -2500},
    };
    for (auto [output, score] : cases)
        EXPECT_EQ(seat.GetPrediction(std::vector<float>(52, 0.0f), ModelTexts::load(ModelTexts::constant(52, output)), 52),
                  score)
            << output;
    // No number to read: an empty model, or inputs of the wrong size.
    EXPECT_EQ(seat.GetPrediction(std::vector<float>(52, 0.0f), fdeep::model(), 52), 0);
    EXPECT_EQ(seat.GetPrediction(std::vector<float>(51, 0.0f), ModelTexts::load(ModelTexts::constant(52, 0.5f)), 51), 0);
}

TEST_F(Position, PlayTypeThresholds) {
    give({{S::Hearts, V::Ace}, {S::Spades, V::Ace}});
    played({{S::Clubs, V::Two}}, true);
    struct Case {
        bool duringPlay;
        float output;
        int playType;
    };
    // Both limits belong to the special type: during play 0.35 or less means Defend, and before
    // play 0.96 or more means ShootMoon. The pairs sit one step of the four-decimal text apart.
    const std::vector<Case> cases = {
        {true, 0.3501f, PlayType::Normal},  {true, 0.35f, PlayType::Defend},   {true, 0.0f, PlayType::Defend},
        {false, 0.9599f, PlayType::Normal}, {false, 0.96f, PlayType::ShootMoon}, {false, -0.8f, PlayType::Normal},
    };
    for (const Case& c : cases) {
        seat.playType = PlayType::ShootMoon + PlayType::Defend;  // overwritten either way
        seat.checkPlayType(ModelTexts::load(ModelTexts::constant(c.duringPlay ? 260 : 52, c.output)), c.duringPlay,
                           state());
        EXPECT_EQ(seat.playType, c.playType) << c.duringPlay << " " << c.output;
    }
    // Starts from ShootMoon so that a call that changed nothing would be noticed. An empty model
    // reads as score 0, below the 0.96 limit.
    seat.playType = PlayType::ShootMoon;
    seat.checkPlayType(fdeep::model(), false, state());
    EXPECT_EQ(seat.playType, PlayType::Normal);
}

TEST_F(Position, OpeningLeadIsTheTwoOfClubsWithoutTheModel) {
    give({{S::Clubs, V::Two}, {S::Clubs, V::King}, {S::Hearts, V::Ace}});
    Card* king = card(S::Clubs, V::King);
    // The king has the best score, so choosing the Two shows that the opening lead ignores the
    // model. The chosen card also leaves the hand, 3 down to 2.
    Card* chosen = seat.performAction(state(), candidateScores({{king, 0.9f}}));
    EXPECT_TRUE(chosen->is(S::Clubs, V::Two));
    EXPECT_EQ(seat.handSize(), 2);
}

TEST_F(Position, BestScoringLegalCardWinsAndTiesGoToTheLaterCard) {
    give({{S::Clubs, V::Five}, {S::Clubs, V::Nine}, {S::Clubs, V::Jack}, {S::Hearts, V::Ace}});
    played({{S::Clubs, V::Two}}, true);
    Card* five = card(S::Clubs, V::Five);
    Card* nine = card(S::Clubs, V::Nine);
    Card* jack = card(S::Clubs, V::Jack);
    Card* ace = card(S::Hearts, V::Ace);

    // The heart would score best but must not be played while clubs are held.
    EXPECT_EQ(seat.performAction(state(), candidateScores({{five, 0.2f}, {nine, 0.7f}, {jack, 0.3f}, {ace, 0.9f}})), nine);
    EXPECT_EQ(seat.handSize(), 3);
    // performAction took the nine out, so it is put back and the hand sorted again to give the
    // next check the same order.
    seat.addToHand(nine);
    seat.sortHand();
    // Five and nine both score 0.6, and the nine comes later in the hand.
    EXPECT_EQ(seat.performAction(state(), candidateScores({{five, 0.6f}, {nine, 0.6f}, {jack, 0.1f}})), nine);
    seat.addToHand(nine);
    seat.sortHand();
    // Equal after the four-decimal text: 0.60001 and 0.6 both read 0.6000.
    EXPECT_EQ(seat.performAction(state(), candidateScores({{five, 0.60001f}, {nine, 0.1f}, {jack, 0.6f}})), jack);
    seat.addToHand(jack);
    seat.sortHand();
    // Every score below the start value of the search (a linear output far below zero): the
    // first candidate, not an index outside the hand.
    EXPECT_EQ(seat.performAction(state(), ModelTexts::load(ModelTexts::constant(kInputs, -20000.0f))), five);
    seat.addToHand(five);
    seat.sortHand();
    // A model that is not loaded plays the first legal card.
    EXPECT_EQ(seat.performAction(state(), fdeep::model()), five);
}

TEST_F(Position, SingleLegalCardIsPlayed) {
    give({{S::Diamonds, V::Four}, {S::Hearts, V::Ace}, {S::Spades, V::Two}});
    played({{S::Clubs, V::Two}, {S::Clubs, V::Three}, {S::Clubs, V::Four}, {S::Clubs, V::Five}}, false);
    // Diamonds are led and the seat holds one diamond, so the Four is the only legal card.
    played({{S::Diamonds, V::Ace}}, true);
    EXPECT_TRUE(seat.performAction(state(), ModelTexts::load(ModelTexts::constant(260, 0.1f)))->is(S::Diamonds, V::Four));
}

TEST_F(Position, PassTakesTheBestSubsetAndTiesGoToTheLaterSubset) {
    // With all thirteen spades sorted from Two to Ace, a card's position in the hand equals its
    // value.
    for (int v = 0; v < 13; ++v) seat.addToHand(card(S::Spades, static_cast<CardValue>(v)));
    seat.sortHand();
    // Every subset equal: the last one.
    EXPECT_EQ(seat.findCardsIndexesToPass(ModelTexts::load(ModelTexts::constant(104, 0.5f))), (std::vector<int>{10, 11, 12}));
    // Offering the Two, Six and Queen of Spades scores most.
    std::vector<float> w(104, 0.0f);
    // The offered block starts at 52, so the Queen of Spades, index 50, is weighted at 102. The
    // full subset scores 0.9 and any other at most 0.6; in hand positions it is 0, 4, 10.
    for (CardValue v : {V::Two, V::Six, V::Queen}) w[52 + card(S::Spades, v)->CardIndexForAI()] = 0.3f;
    EXPECT_EQ(seat.findCardsIndexesToPass(ModelTexts::load(ModelTexts::linear(w))), (std::vector<int>{0, 4, 10}));
    // The search only reports positions and leaves the hand as it was.
    EXPECT_EQ(seat.handSize(), 13);
    // Without a model the first subset is taken, the opposite end from the tie above.
    EXPECT_EQ(seat.findCardsIndexesToPass(fdeep::model()), (std::vector<int>{0, 1, 2}));
}

}  // namespace
