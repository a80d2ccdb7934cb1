/*
 * Plays a seat without any search: performAction uses up the scripted texts first and then asks
 * the attached game's checkRound which held cards are legal. Both routes, like a position given to
 * humanPlayedCard, end in takeAt, which removes the card from the hand before returning it.
 */
#include "support/TestSeat.h"

#include <sstream>
#include <utility>

#include "cards/Game.h"
#include "support/TestCards.h"

TestSeat::TestSeat(std::string seatName, Mode mode, std::uint32_t seed)
    : Player(std::move(seatName)), mode_(mode), random_(seed) {
    strength = 2;
}

void TestSeat::script(const std::string& texts) {
    std::istringstream in(texts);
    std::string word;
    while (in >> word) {
        script_.push_back(word);
    }
}

Card* TestSeat::takeAt(std::size_t position) {
    Card* card = hand[position];
    hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(position));
    return card;
}

Card* TestSeat::performAction(const State&, const fdeep::model&) {
    ++answers;
    if (!script_.empty()) {
        const std::string text = script_.front();
        script_.pop_front();
        // A scripted card that is not held is used up all the same, and the answer is null.
        const int at = FindCardIndex(TestCards::suitOf(text[1]), TestCards::valueOf(text[0]), 0, handSize());
        return at < 0 ? nullptr : takeAt(static_cast<std::size_t>(at));
    }
    ++ruleAnswers;
    std::vector<std::size_t> legal;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (game_ != nullptr && game_->checkRound(hand[i], playerIndex, true)) {
            legal.push_back(i);
        }
    }
    // Without an attached game no card counts as legal, so the first card of the hand is played.
    if (legal.empty()) {
        return hand.empty() ? nullptr : takeAt(0);
    }
    if (mode_ == Mode::FirstLegal) {
        return takeAt(legal.front());
    }
    std::uniform_int_distribution<std::size_t> pick(0, legal.size() - 1);
    return takeAt(legal[pick(random_)]);
}

Card* TestSeat::humanPlayedCard(int position) {
    if (position < 0 || position >= handSize()) {
        return nullptr;
    }
    return takeAt(static_cast<std::size_t>(position));
}

std::vector<int> TestSeat::findCardsIndexesToPass(const fdeep::model&) { return {0, 1, 2}; }

void TestSeat::checkPlayType(const fdeep::model&, bool, const State&) {}
