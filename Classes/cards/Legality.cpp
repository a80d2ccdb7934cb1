#include "cards/Legality.h"

#include "cards/CardQueries.h"

using namespace CardQueries;

bool Legality::allows(const Card* card, const Hand& hand, const Position& position, Rules rules) {
    if (position.firstCardOfDeal && !isTwoOfClubs(card)) return false;

    const bool broken = position.heartsBroken;
    const bool handOnlyHearts = hand.hearts == hand.size;
    const bool heartsAndQueen = hand.hearts == hand.size - 1 && hand.holdsQueenOfSpades;
    // Hearts and the Queen of Spades wait for hearts to be broken unless nothing else is left.
    auto heartHeldBack = [&](bool queenBesidesAllowed) {
        return !broken && isHeart(card) && !handOnlyHearts && !(queenBesidesAllowed && heartsAndQueen);
    };
    const bool othersAllHearts = hand.hearts == hand.size - (hand.holdsCard ? 1 : 0);
    const bool queenHeldBack = !broken && isQueenOfSpades(card) && !othersAllHearts;

    if (position.lead == nullptr) {
        switch (rules) {
            case Rules::Relaxed: return !heartHeldBack(false);
            case Rules::Full: return !heartHeldBack(false) && !queenHeldBack;
            case Rules::Match: return !heartHeldBack(true) && !queenHeldBack;
        }
    }
    if (card->suit != position.lead->suit && hand.holdsLedSuit) return false;
    if (rules == Rules::Relaxed) return true;
    // The first trick is free of points unless the option allows them.
    const bool firstTrick = isTwoOfClubs(position.lead) && !position.firstRoundHearts;
    return !(firstTrick && (heartHeldBack(true) || queenHeldBack));
}

Legality::Hand Legality::handOf(const std::vector<Card*>& cards, const Card* lead, bool holdsCard) {
    Hand hand;
    hand.size = static_cast<int>(cards.size());
    for (const Card* c : cards) {
        if (isHeart(c)) ++hand.hearts;
        if (isQueenOfSpades(c)) hand.holdsQueenOfSpades = true;
        if (lead != nullptr && c->suit == lead->suit) hand.holdsLedSuit = true;
    }
    hand.holdsCard = holdsCard;
    return hand;
}
