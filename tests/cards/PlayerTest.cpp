/*
 * Pins down what a player's hand and the stateless card filters promise to their callers. A hand
 * is filled card by card with addToHand, which stamps the holder's seat on the card; sortHand then
 * orders it and stamps positions. Several queries lean on that order: the two of clubs is looked
 * for only in front, and a suit range is one unbroken run. The BaseLogic tests use plain card
 * lists instead and fix the strict comparisons, the ties and the answers for empty input.
 */
#include <gtest/gtest.h>

#include "cards/BaseLogic.h"
#include "cards/HumanPlayer.h"
#include "support/TestCards.h"

namespace {

class PlayerTest : public ::testing::Test {
protected:
    // Adds without sorting, so a test sees the cards in the order written until it calls sortHand
    // itself.
    void give(const std::string& texts) {
        for (Card* card : cards.cards(texts)) {
            player.addToHand(card);
        }
    }

    TestCards cards;
    HumanPlayer player{"Ana"};
};

TEST_F(PlayerTest, SortOrdersBySuitThenValueAndStampsPositions) {
    // Set before the cards are added, because addToHand stamps the seat the player has at that
    // moment.
    player.setPlayerIndex(3);
    give("AH 2S 5D 2C QS KC 9D 3H");
    player.sortHand();
    // Suits run clubs, diamonds, spades, hearts, with the ace as the highest value in its suit.
    EXPECT_EQ(TestCards::text(player.hand), "2C KC 5D 9D 2S QS 3H AH");
    for (int i = 0; i < player.handSize(); ++i) {
        EXPECT_EQ(player.hand[static_cast<std::size_t>(i)]->handIndex, i);
        EXPECT_EQ(player.hand[static_cast<std::size_t>(i)]->playerIndex, 3);
    }
    EXPECT_TRUE(player.hasTwoOfClubs());
}

TEST_F(PlayerTest, TwoOfClubsCountsOnlyInFirstPosition) {
    EXPECT_FALSE(player.hasTwoOfClubs());
    give("3C 2C");
    // The card is in the hand but at position 1, so the answer is no. Sort the hand before asking.
    EXPECT_FALSE(player.hasTwoOfClubs());
}

TEST_F(PlayerTest, SuitQueries) {
    // True for an empty hand, as no card speaks against it; callers that need an actual heart must
    // check the size too.
    EXPECT_TRUE(player.hasAllHearts());
    EXPECT_EQ(player.getFirstSuit(player.hand), Suit::None);
    give("2S 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH");
    EXPECT_FALSE(player.hasAllHearts());
    EXPECT_FALSE(player.checkSuit(Suit::None));
    EXPECT_TRUE(player.checkSuit(Suit::Spades));
    EXPECT_FALSE(player.checkSuit(Suit::Clubs));
    EXPECT_EQ(player.getFirstSuit(player.hand), Suit::Spades);
    // Without its single spade the hand is twelve hearts, which turns the answer from false to
    // true.
    player.removeFromHand(cards.card("2S"));
    EXPECT_TRUE(player.hasAllHearts());
    EXPECT_EQ(player.handSize(), 12);
}

TEST_F(PlayerTest, SuitRanges) {
    give("2C 3C 4D 8D QD 5S AH KH");
    player.sortHand();
    struct Case {
        Suit suit;
        int first;
        int last;
        int range;
    };
    // Sorted, the hand is 2C 3C 4D 8D QD 5S KH AH. Ranges are half open: diamonds fill positions
    // 2, 3 and 4, so last is 5 and the length is 5 - 2 = 3. A suit that is not there gives -1 for
    // both ends and length 0, so test first before using it as a position.
    const Case cases[] = {{Suit::Diamonds, 2, 5, 3},
                          {Suit::Clubs, 0, 2, 2},
                          {Suit::Hearts, 6, 8, 2},
                          {Suit::None, -1, -1, 0}};
    for (const Case& c : cases) {
        const auto range = player.getSuitRange(c.suit, player.hand);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.last, c.last);
        EXPECT_EQ(range.getRange(), c.range);
        EXPECT_EQ(range.owner, &player);
    }
    // In an unsorted list only the first run counts: 2H gives 0 to 1, and 4H behind the club is
    // left out.
    const auto unsorted = cards.cards("2H 3C 4H");
    const auto firstRun = player.getSuitRange(Suit::Hearts, unsorted);
    EXPECT_EQ(firstRun.first, 0);
    EXPECT_EQ(firstRun.last, 1);
    const auto absent = player.getSuitRange(Suit::Spades, cards.cards("2H 3C"));
    EXPECT_EQ(absent.first, -1);
    EXPECT_EQ(absent.getRange(), 0);
}

TEST_F(PlayerTest, FindAndCount) {
    give("2C 3C 4D 8D QD");
    EXPECT_EQ(player.FindCardIndex(Suit::Diamonds, CardValue::Eight, 0, 5), 3);
    // The end is exclusive: 8D stands at position 3, so a search from 0 to 3 stops just before it.
    EXPECT_EQ(player.FindCardIndex(Suit::Diamonds, CardValue::Eight, 0, 3), -1);
    // The start is respected as well; 2C at position 0 lies before the searched part.
    EXPECT_EQ(player.FindCardIndex(Suit::Clubs, CardValue::Two, 1, 5), -1);
    // An end far beyond the five cards is accepted.
    EXPECT_EQ(player.FindCardIndex(Suit::Clubs, CardValue::Two, 0, 99), 0);
    EXPECT_EQ(player.getNumberOfCardsInSuit(Suit::Diamonds, 0, 5), 3);
    EXPECT_EQ(player.getNumberOfCardsInSuit(Suit::Diamonds, 4, 5), 1);
    // A start behind the end counts as an empty range and gives 0, not a negative number.
    EXPECT_EQ(player.getNumberOfCardsInSuit(Suit::Diamonds, 5, 2), 0);
}

TEST_F(PlayerTest, AddToHandStampsTheNewHolder) {
    HumanPlayer other("Bo");
    other.setPlayerIndex(1);
    player.setPlayerIndex(2);
    Card* card = cards.card("7S");
    other.addToHand(card);
    EXPECT_EQ(card->playerIndex, 1);
    // The last hand to take the card decides its seat.
    player.addToHand(card);
    EXPECT_EQ(card->playerIndex, 2);
}

TEST_F(PlayerTest, HumanHandsOverByPosition) {
    give("2C 3C 4D 8D QD 5S 6S 7S 8S 9S TS JS QS");
    player.sortHand();
    Card* first = player.hand[0];
    EXPECT_EQ(player.humanPlayedCard(0), first);
    EXPECT_EQ(player.handSize(), 12);
    EXPECT_EQ(player.hand[0]->handIndex, 1);  // positions are refreshed only by the next sort
    // Twelve cards are left, so 12 is now one past the last position. A bad position gives null
    // and removes nothing.
    EXPECT_EQ(player.humanPlayedCard(12), nullptr);
    EXPECT_EQ(player.humanPlayedCard(-1), nullptr);
    EXPECT_EQ(player.handSize(), 12);
}

TEST_F(PlayerTest, ClearPlayerEmptiesHandAndPoints) {
    give("2C 3C");
    player.addPoints(13);
    // Points may go down as well as up: 13 - 3 = 10.
    player.addPoints(-3);
    EXPECT_EQ(player.getPoints(), 10);
    // Resets what belongs to a game and keeps the player's identity, here the name.
    player.clearPlayer();
    EXPECT_EQ(player.getPoints(), 0);
    EXPECT_TRUE(player.hand.empty());
    EXPECT_EQ(player.getName(), "Ana");
}

TEST(BaseLogicTest, FiltersKeepOrderAndPointers) {
    TestCards cards;
    const BaseLogic logic;
    const auto hand = cards.cards("2C 5C 4D 5S 7H JH QH AH");
    EXPECT_EQ(TestCards::text(logic.getCardsOnSuit(hand, Suit::Hearts)), "7H JH QH AH");
    EXPECT_EQ(TestCards::text(logic.getCardsNotOnSuit(hand, Suit::Hearts)), "2C 5C 4D 5S");
    const auto hearts = logic.getCardsOnSuit(hand, Suit::Hearts);
    // Strictly higher: the jack itself is left out, and above the ace nothing remains.
    EXPECT_EQ(TestCards::text(logic.getHigherCards(hearts, CardValue::Jack)), "QH AH");
    EXPECT_TRUE(logic.getHigherCards(hearts, CardValue::Ace).empty());
    // Strictly smaller and across suits, so 5C and 5S are both left out.
    EXPECT_EQ(TestCards::text(logic.getSmallerCards(hand, CardValue::Five)), "2C 4D");
    Card* probe = cards.card("QH");
    EXPECT_TRUE(logic.CardsContain(hand, probe));
    EXPECT_EQ(logic.getTheCard(hand, probe), hand[6]);
    EXPECT_EQ(logic.getTheCard(hand, cards.card("QS")), nullptr);
    const auto fives = cards.cards("5C 5H");
    // Only the value is compared. On a tie the first card in the list wins, for the smallest and
    // the highest alike, so list order matters to callers.
    EXPECT_EQ(logic.getSmallestCard(fives), fives[0]);
    EXPECT_EQ(logic.getHighestCard(fives), fives[0]);
    EXPECT_EQ(TestCards::text(logic.getHighestCard(hand)), "AH");
    EXPECT_EQ(TestCards::text(logic.getSmallestCard(hand)), "2C");
}

TEST(BaseLogicTest, EmptyListsAndValueQueries) {
    TestCards cards;
    const BaseLogic logic;
    const std::vector<Card*> none;
    EXPECT_TRUE(logic.getCardsOnSuit(none, Suit::Clubs).empty());
    EXPECT_TRUE(logic.getHigherCards(none, CardValue::Two).empty());
    // With no card to choose from the answer is null, which callers have to check before using it.
    EXPECT_EQ(logic.getSmallestCard(none), nullptr);
    EXPECT_EQ(logic.getHighestCard(none), nullptr);
    EXPECT_EQ(logic.getTheCard(none, cards.card("2C")), nullptr);
    EXPECT_FALSE(logic.CardsContain(none, cards.card("2C")));
    EXPECT_FALSE(logic.SuitsContain({}, Suit::Clubs));
    EXPECT_TRUE(logic.SuitsContain({Suit::Spades, Suit::Clubs}, Suit::Clubs));
    const std::vector<CardValue> values = {CardValue::Two, CardValue::Nine, CardValue::King};
    EXPECT_TRUE(logic.CardValuesContain(values, CardValue::Nine));
    EXPECT_FALSE(logic.CardValuesContain(values, CardValue::Ace));
    EXPECT_EQ(logic.getHigherCardValues(values, CardValue::Nine), std::vector<CardValue>{CardValue::King});
    EXPECT_EQ(logic.getSmallerCardValues(values, CardValue::Nine), std::vector<CardValue>{CardValue::Two});
    // Suits count from 0 for clubs to 3 for hearts, in the same order the hand is sorted by.
    EXPECT_EQ(logic.SuitValueInt(Suit::Hearts), 3);
    // Values count from 0, so the ace, the highest of thirteen, is 12.
    EXPECT_EQ(logic.CardValueInt(CardValue::Ace), 12);
    EXPECT_EQ(logic.SuitValueString(Suit::Spades), "Spades");
    EXPECT_EQ(logic.SuitValueString(Suit::None), "");
    EXPECT_EQ(logic.SuitValueString(0), "Clubs");
    // The number form accepts 0 to 3; on either side of that it gives an empty text instead of
    // reading past the names.
    EXPECT_EQ(logic.SuitValueString(-1), "");
    EXPECT_EQ(logic.SuitValueString(4), "");
}

}  // namespace
