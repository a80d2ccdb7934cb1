#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "cards/Card.h"

// The questions the rules, the overrides and the search ask of cards and lists of cards. They read
// the suit and value fields directly: the search asks them thousands of times per decision, and
// Card has no subclass that would answer differently from its accessors.
namespace CardQueries {

// Suit * 13 + value: one number per card, also its bit in a 64-bit card set.
inline int keyOf(const Card* c) { return static_cast<int>(c->suit) * 13 + static_cast<int>(c->value); }
inline Suit suitOfKey(int key) { return static_cast<Suit>(key / 13); }
inline CardValue valueOfKey(int key) { return static_cast<CardValue>(key % 13); }
inline constexpr int keyOf(Suit s, CardValue v) { return static_cast<int>(s) * 13 + static_cast<int>(v); }

inline bool is(const Card* c, Suit s, CardValue v) { return c->suit == s && c->value == v; }
inline bool isHeart(const Card* c) { return c->suit == Suit::Hearts; }
inline bool isQueenOfSpades(const Card* c) { return is(c, Suit::Spades, CardValue::Queen); }
inline bool isTwoOfClubs(const Card* c) { return is(c, Suit::Clubs, CardValue::Two); }
inline bool isJackOfDiamonds(const Card* c) { return is(c, Suit::Diamonds, CardValue::Jack); }
// The King or the Ace of Spades.
inline bool isHighSpade(const Card* c) {
    return c->suit == Suit::Spades && (c->value == CardValue::King || c->value == CardValue::Ace);
}
// A card that gives points to whoever takes it: a heart or the Queen of Spades.
inline bool isPointCard(const Card* c) { return isHeart(c) || isQueenOfSpades(c); }

// The suit of the trick's first card; Suit::None for an empty trick.
inline Suit ledSuit(const std::vector<Card*>& trick) { return trick.empty() ? Suit::None : trick.front()->suit; }

inline int countSuit(const std::vector<Card*>& list, Suit suit) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [suit](const Card* c) { return c->suit == suit; }));
}
inline bool holdsSuit(const std::vector<Card*>& list, Suit suit) {
    return std::any_of(list.begin(), list.end(), [suit](const Card* c) { return c->suit == suit; });
}
// True for an empty list.
inline bool onlyHearts(const std::vector<Card*>& list) { return std::all_of(list.begin(), list.end(), isHeart); }

// The first position of (suit, value) in the list, or -1.
inline int positionOf(const std::vector<Card*>& list, Suit s, CardValue v) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (is(list[static_cast<std::size_t>(i)], s, v)) return i;
    return -1;
}
inline bool contains(const std::vector<Card*>& list, Suit s, CardValue v) { return positionOf(list, s, v) >= 0; }

// The cards of one suit, in list order.
inline std::vector<Card*> ofSuit(const std::vector<Card*>& list, Suit suit) {
    std::vector<Card*> out;
    for (Card* c : list)
        if (c->suit == suit) out.push_back(c);
    return out;
}

// Half-open block [first, last) of the suit's first run in a sorted list; {0, 0} when absent.
inline std::pair<int, int> suitBlock(const std::vector<Card*>& list, Suit suit) {
    int first = -1;
    int last = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (list[static_cast<std::size_t>(i)]->suit == suit) {
            if (first < 0) first = i;
            last = i + 1;
        } else if (first >= 0) {
            break;
        }
    }
    if (first < 0) return {0, 0};
    return {first, last};
}

// The list as a card set (bit keyOf per card).
inline std::uint64_t maskOf(const std::vector<Card*>& list) {
    std::uint64_t mask = 0;
    for (const Card* c : list) mask |= std::uint64_t{1} << keyOf(c);
    return mask;
}

}  // namespace CardQueries
