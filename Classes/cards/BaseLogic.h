#pragma once

#include <string>
#include <vector>

#include "cards/Card.h"

// Queries over lists of cards, suits and values. Results hold the same card pointers as the input,
// in input order, so a filtered sorted hand stays sorted. Equality is by suit and value.
class BaseLogic {
public:
    std::vector<Card*> getCardsOnSuit(const std::vector<Card*>& list, Suit suit) const;
    std::vector<Card*> getCardsNotOnSuit(const std::vector<Card*>& list, Suit suit) const;
    // Strictly above the value, whatever the suit.
    std::vector<Card*> getHigherCards(const std::vector<Card*>& list, CardValue value) const;
    std::vector<Card*> getSmallerCards(const std::vector<Card*>& list, CardValue value) const;
    bool CardsContain(const std::vector<Card*>& list, const Card* card) const;
    // The list's own card equal to the probe, or null.
    Card* getTheCard(const std::vector<Card*>& list, const Card* card) const;
    // Lowest or highest value, suits ignored; the earliest of equals; null for an empty list.
    Card* getSmallestCard(const std::vector<Card*>& list) const;
    Card* getHighestCard(const std::vector<Card*>& list) const;
    bool SuitsContain(const std::vector<Suit>& suits, Suit suit) const;
    bool CardValuesContain(const std::vector<CardValue>& values, CardValue value) const;
    std::vector<CardValue> getHigherCardValues(const std::vector<CardValue>& values, CardValue value) const;
    std::vector<CardValue> getSmallerCardValues(const std::vector<CardValue>& values, CardValue value) const;
    int SuitValueInt(Suit suit) const;
    int CardValueInt(CardValue value) const;
    // "Clubs", "Diamonds", "Spades", "Hearts"; empty for anything else.
    std::string SuitValueString(Suit suit) const;
    std::string SuitValueString(int suit) const;
};
