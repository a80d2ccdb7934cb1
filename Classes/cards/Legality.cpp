#include "cards/Legality.h"

#include "cards/CardQueries.h"

using namespace CardQueries;

namespace {

constexpr int kTwoOfClubs = keyOf(Suit::Clubs, CardValue::Two);
constexpr int kQueenOfSpades = keyOf(Suit::Spades, CardValue::Queen);

bool heart(int key) { return suitOfKey(key) == Suit::Hearts; }

}  // namespace

bool Legality::allows(int card, const Hand& hand, const Position& position, Rules rules) {
    if (position.firstCardOfDeal && card != kTwoOfClubs) return false;

    const bool broken = position.heartsBroken;
    const bool handOnlyHearts = hand.hearts == hand.size;
    const bool heartsAndQueen = hand.hearts == hand.size - 1 && hand.holdsQueenOfSpades;
    // Hearts and the Queen of Spades wait for hearts to be broken unless nothing else is left.
    auto heartHeldBack = [&](bool queenBesidesAllowed) {
        return !broken && heart(card) && !handOnlyHearts && !(queenBesidesAllowed && heartsAndQueen);
    };
    const bool othersAllHearts = hand.hearts == hand.size - (hand.holdsCard ? 1 : 0);
    const bool queenHeldBack = !broken && card == kQueenOfSpades && !othersAllHearts;

    if (position.lead < 0) {
        switch (rules) {
            case Rules::Relaxed: return !heartHeldBack(false);
            case Rules::Full: return !heartHeldBack(false) && !queenHeldBack;
            case Rules::Match: return !heartHeldBack(true) && !queenHeldBack;
        }
    }
    if (suitOfKey(card) != suitOfKey(position.lead) && hand.holdsLedSuit) return false;
    if (rules == Rules::Relaxed) return true;
    // The first trick is free of points unless the option allows them.
    const bool firstTrick = position.lead == kTwoOfClubs && !position.firstRoundHearts;
    return !(firstTrick && (heartHeldBack(true) || queenHeldBack));
}

Legality::Hand Legality::handOf(const std::vector<Card*>& cards, int lead, bool holdsCard) {
    Hand hand;
    hand.size = static_cast<int>(cards.size());
    for (const Card* c : cards) {
        if (isHeart(c)) ++hand.hearts;
        if (isQueenOfSpades(c)) hand.holdsQueenOfSpades = true;
        if (lead >= 0 && c->suit == suitOfKey(lead)) hand.holdsLedSuit = true;
    }
    hand.holdsCard = holdsCard;
    return hand;
}

int Legality::leadOf(const std::vector<Card*>& trick) { return trick.empty() ? -1 : keyOf(trick.front()); }
