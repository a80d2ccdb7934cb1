/*
 * Turns two-letter card texts into Card objects and back, with a letter's position in a lookup
 * string serving as the enum's numeric value. Lists are split at blanks and go through card(),
 * which keeps the new Card in owned_, so the pointers handed out are valid only while the
 * TestCards object lives.
 */
#include "support/TestCards.h"

#include <sstream>
#include <stdexcept>

#include "cards/Player.h"

namespace {
// The order is the encoding: '2' is 0 and 'A' is 12, and text() indexes the same string with
// getValueInt().
const std::string kValues = "23456789TJQKA";
const std::string kSuits = "CDSH";
}  // namespace

Suit TestCards::suitOf(char letter) {
    const auto at = kSuits.find(letter);
    if (at == std::string::npos) {
        throw std::invalid_argument(std::string("bad suit letter ") + letter);
    }
    return static_cast<Suit>(at);
}

CardValue TestCards::valueOf(char letter) {
    const auto at = kValues.find(letter);
    if (at == std::string::npos) {
        throw std::invalid_argument(std::string("bad value letter ") + letter);
    }
    return static_cast<CardValue>(at);
}

Card* TestCards::card(const std::string& text) {
    if (text.size() != 2) {
        throw std::invalid_argument("bad card text " + text);
    }
    owned_.push_back(std::make_unique<Card>(suitOf(text[1]), valueOf(text[0])));
    return owned_.back().get();
}

std::vector<Card*> TestCards::cards(const std::string& texts) {
    std::vector<Card*> out;
    std::istringstream in(texts);
    std::string word;
    while (in >> word) {
        out.push_back(card(word));
    }
    return out;
}

std::string TestCards::text(const Card* card) {
    return std::string(1, kValues[static_cast<std::size_t>(card->getValueInt())]) +
           kSuits[static_cast<std::size_t>(card->getSuitInt())];
}

std::string TestCards::text(const std::vector<Card*>& cards) {
    std::string out;
    for (const Card* card : cards) {
        if (!out.empty()) {
            out += ' ';
        }
        out += text(card);
    }
    return out;
}

// The player gets borrowed pointers, so this object must outlive the player's use of the hand.
void TestCards::give(Player* player, const std::string& texts) {
    player->clearHand();
    for (Card* card : cards(texts)) player->addToHand(card);
    player->sortHand();
}
