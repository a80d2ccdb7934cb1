/*
 * Fills one list of hand positions through a fixed series of attempts, from the most wanted cards
 * to the least. The lambdas share that list, and each reports true once it holds three, which ends
 * the search at once.
 */
#include "cards/PassHeuristic.h"

#include <initializer_list>

#include "cards/CardQueries.h"

using namespace CardQueries;

std::vector<int> PassHeuristic::positions(const std::vector<Card*>& hand) {
    std::vector<int> picked;
    // True once three positions are collected.
    const auto take = [&](Suit suit, CardValue value) {
        const int at = positionOf(hand, suit, value);
        // Nothing here looks for a position picked before, so the attempts must not overlap:
        // hearts and spades are tried from Ace to Queen first and later only from the Jack down.
        if (at >= 0 && picked.size() < 3) picked.push_back(at);
        return picked.size() == 3;
    };
    const auto takeEach = [&](Suit suit, std::initializer_list<CardValue> values) {
        for (CardValue value : values)
            if (take(suit, value)) return true;
        return false;
    };
    const auto takeSuitDownFrom = [&](Suit suit, CardValue highest) {
        for (int v = static_cast<int>(highest); v >= 0; --v)
            if (take(suit, static_cast<CardValue>(v))) return true;
        return false;
    };

    const std::initializer_list<CardValue> highOnes = {CardValue::Ace, CardValue::King, CardValue::Queen};
    // Four spades or fewer cannot cover the high ones; a longer suit can.
    const int spades = countSuit(hand, Suit::Spades);
    if (spades >= 1 && spades <= 4 && takeEach(Suit::Spades, highOnes)) return picked;
    if (takeEach(Suit::Hearts, highOnes)) return picked;
    // An empty club suit counts as 100, more than any diamond count, so two diamonds and no clubs
    // put diamonds first. Equal counts, such as 3 and 3, put clubs first.
    const int clubs = countSuit(hand, Suit::Clubs) == 0 ? 100 : countSuit(hand, Suit::Clubs);
    const int diamonds = countSuit(hand, Suit::Diamonds);
    const bool diamondsFirst = diamonds != 0 && diamonds < clubs;
    const Suit firstMinor = diamondsFirst ? Suit::Diamonds : Suit::Clubs;
    const Suit secondMinor = diamondsFirst ? Suit::Clubs : Suit::Diamonds;
    if (takeSuitDownFrom(firstMinor, CardValue::Ace) || takeSuitDownFrom(secondMinor, CardValue::Ace) ||
        takeSuitDownFrom(Suit::Hearts, CardValue::Jack)) {
        return picked;
    }
    // The result is not needed, since the list is returned whether or not it is full. The Ace,
    // King and Queen of a spade suit longer than four are never picked.
    takeSuitDownFrom(Suit::Spades, CardValue::Jack);
    return picked;
}
