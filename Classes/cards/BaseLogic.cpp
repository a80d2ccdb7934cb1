/*
 * Answers questions about lists of cards, suits and values without changing the lists or keeping
 * state between calls. The filters share filtered(), the lowest and highest searches share
 * extremeCard(), and CardsContain() rests on getTheCard(). Returned cards are borrowed pointers,
 * usable only while the cards themselves live.
 */
#include "cards/BaseLogic.h"

#include <algorithm>
#include <array>

namespace {

template <typename T, typename Keep>
std::vector<T> filtered(const std::vector<T>& list, Keep keep) {
    std::vector<T> out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out), keep);
    return out;
}

// Earliest card whose value beats every earlier one under `better`.
template <typename Better>
Card* extremeCard(const std::vector<Card*>& list, Better better) {
    Card* best = nullptr;
    for (Card* card : list) {
        // The comparison has to be strict to keep the earliest of equals: with the five of clubs
        // listed before the five of hearts, both searches return the clubs. List entries must not
        // be null.
        if (best == nullptr || better(card->value, best->value)) {
            best = card;
        }
    }
    return best;
}

}  // namespace

std::vector<Card*> BaseLogic::getCardsOnSuit(const std::vector<Card*>& list, Suit suit) const {
    return filtered(list, [&](const Card* c) { return c->suit == suit; });
}

std::vector<Card*> BaseLogic::getCardsNotOnSuit(const std::vector<Card*>& list, Suit suit) const {
    return filtered(list, [&](const Card* c) { return c->suit != suit; });
}

// The bound itself is left out and suits mix: from nine of clubs, ten of hearts and ace of spades,
// the nine as bound gives the last two. For one suit, filter with getCardsOnSuit() as well.
std::vector<Card*> BaseLogic::getHigherCards(const std::vector<Card*>& list, CardValue value) const {
    return filtered(list, [&](const Card* c) { return c->value > value; });
}

std::vector<Card*> BaseLogic::getSmallerCards(const std::vector<Card*>& list, CardValue value) const {
    return filtered(list, [&](const Card* c) { return c->value < value; });
}

bool BaseLogic::CardsContain(const std::vector<Card*>& list, const Card* card) const {
    return getTheCard(list, card) != nullptr;
}

Card* BaseLogic::getTheCard(const std::vector<Card*>& list, const Card* card) const {
    // Matches by suit and value, so the probe may be a different object; a null probe equals
    // nothing and finds null.
    auto found = std::find_if(list.begin(), list.end(), [&](const Card* c) { return c->equals(card); });
    return found == list.end() ? nullptr : *found;
}

Card* BaseLogic::getSmallestCard(const std::vector<Card*>& list) const {
    return extremeCard(list, [](CardValue a, CardValue b) { return a < b; });
}

Card* BaseLogic::getHighestCard(const std::vector<Card*>& list) const {
    return extremeCard(list, [](CardValue a, CardValue b) { return a > b; });
}

bool BaseLogic::SuitsContain(const std::vector<Suit>& suits, Suit suit) const {
    return std::find(suits.begin(), suits.end(), suit) != suits.end();
}

bool BaseLogic::CardValuesContain(const std::vector<CardValue>& values, CardValue value) const {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::vector<CardValue> BaseLogic::getHigherCardValues(const std::vector<CardValue>& values, CardValue value) const {
    return filtered(values, [&](CardValue v) { return v > value; });
}

std::vector<CardValue> BaseLogic::getSmallerCardValues(const std::vector<CardValue>& values, CardValue value) const {
    return filtered(values, [&](CardValue v) { return v < value; });
}

// Clubs 0, diamonds 1, spades 2, hearts 3. Card::CardIndexForAI() puts hearts before spades, so
// this number cannot replace its suit order.
int BaseLogic::SuitValueInt(Suit suit) const { return static_cast<int>(suit); }

int BaseLogic::CardValueInt(CardValue value) const { return static_cast<int>(value); }

std::string BaseLogic::SuitValueString(Suit suit) const { return SuitValueString(static_cast<int>(suit)); }

std::string BaseLogic::SuitValueString(int suit) const {
    static const std::array<const char*, 4> names = {"Clubs", "Diamonds", "Spades", "Hearts"};
    // The range check has to precede the cast, which would turn -1 into a huge index.
    if (suit < 0 || suit > 3) {
        return {};
    }
    return names[static_cast<std::size_t>(suit)];
}
