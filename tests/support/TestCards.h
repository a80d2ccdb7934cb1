#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"

class Player;

// Builds cards from short texts for tests: value 2..9, T, J, Q, K, A, then suit C, D, S, H
// ("QS" is the Queen of Spades, "TH" the Ten of Hearts). Owns every card it makes.
class TestCards {
public:
    Card* card(const std::string& text);
    // Blank-separated texts, e.g. "2C 3C QS AH".
    std::vector<Card*> cards(const std::string& texts);
    // Makes these cards the player's whole hand, sorted.
    void give(Player* player, const std::string& texts);

    static Suit suitOf(char letter);
    static CardValue valueOf(char letter);
    // "QS" for the Queen of Spades; the inverse of card().
    static std::string text(const Card* card);
    static std::string text(const std::vector<Card*>& cards);

private:
    std::vector<std::unique_ptr<Card>> owned_;
};
