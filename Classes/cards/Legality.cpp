/*
 * Turns card lists into the counts and lead key that Legality::allows works on.
 */
#include "cards/Legality.h"

#include "cards/CardQueries.h"

using namespace CardQueries;

// With a lead of -1 holdsLedSuit stays false; holdsCard is taken on the caller's word.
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
