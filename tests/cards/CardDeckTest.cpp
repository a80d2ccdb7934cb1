/*
 * Covers the card and deck layer: card texts, ordering and model index, the two lists of a Deck,
 * and the seeding of shuffles. Drawing moves a card pointer from cards to dealtCards and
 * restocking moves it back, so checkDeck holds again once everything is returned. Decks come out
 * shuffled, so tests work from snapshots of the order instead of fixed positions. The Shuffler's
 * seed source is global, and a test that sets it must clear it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "cards/Card.h"
#include "cards/Deck.h"
#include "cards/Shuffler.h"

namespace {

TEST(CardTest, TextsAndPictureNames) {
    struct Case {
        Suit suit;
        CardValue value;
        const char* shorthand;
        const char* picture;
        const char* valueText;
    };
    // Trailing spaces are part of the expected text. The Queen's literal is split in two because a
    // hex escape swallows every hex digit after it, and the letter a would be taken as one. A card
    // without a suit still gets texts.
    const Case cases[] = {
        {Suit::Clubs, CardValue::Ten, "10 sinek", "10_of_clubs.png", "10"},
        {Suit::Spades, CardValue::Queen, "Q ma\xc3\xa7" "a ", "queen_of_spades.png", "Q"},
        {Suit::Diamonds, CardValue::Jack, "J karo ", "jack_of_diamonds.png", "J"},
        {Suit::Hearts, CardValue::Ace, "A kupa ", "ace_of_hearts.png", "A"},
        {Suit::None, CardValue::Two, "2 belirsiz!!!!", "2_of_belirsiz.png", "2"},
    };
    for (const Case& c : cases) {
        Card card(c.suit, c.value);
        EXPECT_EQ(card.shorthand, c.shorthand);
        EXPECT_EQ(card.printCard(), c.shorthand);
        EXPECT_EQ(card.printCardShort(), c.shorthand);
        EXPECT_EQ(card.cardPictureName(), c.picture);
        EXPECT_EQ(card.getValueString(), c.valueText);
    }
    // One past the last value, the Ace at 12: the text is empty instead of a read beyond the
    // names.
    Card outOfRange(Suit::Clubs, static_cast<CardValue>(13));
    EXPECT_EQ(outOfRange.getValueString(), "");
}

TEST(CardTest, CompareEqualsAndCopy) {
    Card fiveClubs(Suit::Clubs, CardValue::Five);
    Card twoDiamonds(Suit::Diamonds, CardValue::Two);
    Card aceSpades(Suit::Spades, CardValue::Ace);
    Card twoHearts(Suit::Hearts, CardValue::Two);
    Card sixClubs(Suit::Clubs, CardValue::Six);
    // Suit decides before value: a Five of Clubs sorts under a Two of Diamonds, and the Ace of
    // Spades under the Two of Hearts. Values count only within one suit.
    EXPECT_EQ(fiveClubs.compareTo(&twoDiamonds), -1);
    EXPECT_EQ(aceSpades.compareTo(&twoHearts), -1);
    EXPECT_EQ(twoHearts.compareTo(&aceSpades), 1);
    EXPECT_EQ(sixClubs.compareTo(&fiveClubs), 1);
    EXPECT_EQ(fiveClubs.compareTo(&sixClubs), -1);

    Card other(Suit::Clubs, CardValue::Five);
    // Table state such as playable, rotation and owner takes no part in comparing cards.
    other.playable = true;
    other.rotation = 33.0f;
    other.playerIndex = 2;
    EXPECT_EQ(fiveClubs.compareTo(&other), 0);
    EXPECT_TRUE(fiveClubs.equals(&other));
    EXPECT_FALSE(fiveClubs.equals(&sixClubs));
    EXPECT_FALSE(fiveClubs.equals(nullptr));

    other.received = true;
    other.handIndex = 7;
    // A copy is a separate object that keeps suit, value and playable. The received flag, hand
    // position, owner and rotation start again from their defaults.
    auto copy = other.copy();
    EXPECT_TRUE(copy->equals(&other));
    EXPECT_TRUE(copy->playable);
    EXPECT_FALSE(copy->received);
    EXPECT_EQ(copy->handIndex, 0);
    EXPECT_EQ(copy->playerIndex, 0);
    EXPECT_EQ(copy->rotation, 0.0f);
    copy->playable = false;
    EXPECT_TRUE(other.playable);
}

TEST(CardTest, NetworkIndex) {
    // Blocks of 13 with the Ace first, in the order clubs, diamonds, hearts, spades. Spades come
    // last here, while compareTo puts hearts above spades.
    const std::pair<Card, int> cases[] = {
        {Card(Suit::Clubs, CardValue::Ace), 0},      {Card(Suit::Clubs, CardValue::Two), 1},
        {Card(Suit::Clubs, CardValue::King), 12},    {Card(Suit::Diamonds, CardValue::Ace), 13},
        {Card(Suit::Hearts, CardValue::Ace), 26},    {Card(Suit::Hearts, CardValue::Two), 27},
        {Card(Suit::Spades, CardValue::Ace), 39},    {Card(Suit::Spades, CardValue::King), 51},
    };
    for (const auto& [card, index] : cases) {
        EXPECT_EQ(card.CardIndexForAI(), index) << card.shorthand;
    }
}

TEST(DeckTest, NewDeckHoldsEveryCardOnce) {
    Deck deck;
    EXPECT_EQ(deck.size(), 52);
    EXPECT_TRUE(deck.dealtCards.empty());
    EXPECT_TRUE(deck.checkDeck());
    EXPECT_FALSE(deck.initCounter);
    std::set<int> seen;
    for (const Card* card : deck.cards) {
        // Gives each suit and value pair its own number, so 52 different numbers mean no
        // duplicates.
        seen.insert(card->getSuitInt() * 13 + card->getValueInt());
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(DeckTest, DrawAndRestock) {
    Deck deck;
    // The top of the pile is the back of the vector.
    Card* last = deck.cards.back();
    EXPECT_EQ(deck.drawTop(), last);
    EXPECT_EQ(deck.dealtCards.back(), last);
    EXPECT_EQ(deck.size(), 51);
    EXPECT_FALSE(deck.checkDeck());

    Card* queen = deck.drawCard(Suit::Spades, CardValue::Queen);
    // The deck is shuffled, so the Queen may have been the card drawn above. drawCard looks
    // through the pile alone and returns null for a dealt card.
    if (queen == nullptr) {  // it was the top card
        queen = last;
    }
    // Snapshots of both lists, since a failed draw must leave them untouched.
    const auto pile = deck.cards;
    const auto dealt = deck.dealtCards;
    EXPECT_EQ(deck.drawCard(Suit::Spades, CardValue::Queen), nullptr);
    EXPECT_EQ(deck.cards, pile);
    EXPECT_EQ(deck.dealtCards, dealt);

    while (deck.drawTop() != nullptr) {
    }
    EXPECT_EQ(deck.size(), 0);
    EXPECT_EQ(deck.drawTop(), nullptr);
    while (!deck.dealtCards.empty()) {
        // Restocking also has to remove the card from dealtCards, or this loop would never end.
        deck.restockDeck(deck.dealtCards.front());
    }
    EXPECT_TRUE(deck.checkDeck());
}

TEST(DeckTest, DrawCardKeepsPileOrder) {
    Deck deck;
    auto expected = deck.cards;
    auto it = std::find_if(expected.begin(), expected.end(),
                           [](const Card* c) { return c->is(Suit::Hearts, CardValue::Seven); });
    // Read before the erase, which invalidates the iterator.
    Card* seven = *it;
    expected.erase(it);
    EXPECT_EQ(deck.drawCard(Suit::Hearts, CardValue::Seven), seven);
    EXPECT_EQ(deck.cards, expected);
    EXPECT_EQ(deck.dealtCards, std::vector<Card*>{seven});
}

TEST(DeckTest, CopiesShareCardsButNotLists) {
    // On the heap so that the original can be destroyed while the copy lives on.
    auto deck = std::make_unique<Deck>();
    deck->drawTop();
    Deck copy(deck.get());
    EXPECT_EQ(copy.cards, deck->cards);
    EXPECT_EQ(copy.dealtCards, deck->dealtCards);
    // Drawing from the copy shortens its own pile, 51 to 50, and leaves the original at 51.
    copy.drawTop();
    EXPECT_EQ(deck->size(), 51);
    EXPECT_EQ(copy.size(), 50);
    // The copy keeps the cards alive after the deck that made them is gone.
    Card* held = copy.dealtCards.back();
    deck.reset();
    EXPECT_GE(held->getValueInt(), 0);
}

TEST(DeckTest, RebuildAddsFreshCardsAndKeepsOldOnesValid) {
    Deck deck;
    Card* old = deck.drawTop();
    // initDeck adds cards only while this flag is set, and clears it afterwards. It appends to the
    // lists, so they are emptied first; otherwise the deck would hold more than 52.
    deck.initCounter = true;
    deck.cards.clear();
    deck.dealtCards.clear();
    deck.initDeck();
    EXPECT_TRUE(deck.checkDeck());
    // The old card is still alive, so its address cannot have been reused and a match would mean
    // the same object.
    EXPECT_EQ(std::find(deck.cards.begin(), deck.cards.end(), old), deck.cards.end());
    EXPECT_FALSE(old->shorthand.empty());
    deck.initDeck();  // flag cleared: nothing added
    EXPECT_EQ(deck.size(), 52);
}

TEST(ShufflerTest, SeedSourceMakesShufflesRepeatable) {
    std::uint32_t next = 7;
    // Captures next by reference: both decks shuffle with seed 7, and changing the variable to 8
    // is enough to reseed the third.
    Shuffler::setSeedSource([&] { return next; });
    Deck a;
    Deck b;
    EXPECT_EQ(a.cards.size(), b.cards.size());
    for (std::size_t i = 0; i < a.cards.size(); ++i) {
        EXPECT_TRUE(a.cards[i]->equals(b.cards[i]));
    }
    next = 8;
    Deck c;
    bool differs = false;
    for (std::size_t i = 0; i < a.cards.size(); ++i) {
        differs = differs || !a.cards[i]->equals(c.cards[i]);
    }
    EXPECT_TRUE(differs);
    // The lambda refers to a local variable, so it must not stay installed after the test returns.
    Shuffler::setSeedSource(nullptr);
}

TEST(ShufflerTest, SystemSeedsVaryEvenWithoutRandomDevice) {
    // The second path does not exist and forces the fallback seed.
    for (const char* path : {"/dev/urandom", "/nonexistent/urandom"}) {
        std::set<std::uint32_t> seeds;
        for (int i = 0; i < 16; ++i) {
            seeds.insert(Shuffler::systemSeed(path));
        }
        // At least 13 different seeds out of 16 leaves room for a few repeats but catches a
        // constant or slowly changing source.
        EXPECT_GT(seeds.size(), 12u) << path;
    }
}

TEST(ShufflerTest, TwoShufflesAlmostNeverAgree) {
    // No seed source is set, so both decks use system seeds. The test fails only if all 52
    // positions agree.
    Deck a;
    Deck b;
    bool same = true;
    for (std::size_t i = 0; i < a.cards.size(); ++i) {
        same = same && a.cards[i]->equals(b.cards[i]);
    }
    EXPECT_FALSE(same);
}

}  // namespace
