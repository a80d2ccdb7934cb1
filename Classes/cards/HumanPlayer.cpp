/*
 * Serves the human seat: a card leaves the hand by position, and the decision hooks of computer
 * players do nothing or take position 0.
 */
#include "cards/HumanPlayer.h"

#include <utility>

HumanPlayer::HumanPlayer(std::string playerName) : Player(std::move(playerName)) {
    usesNetwork = false;
    strength = 0;
}

bool HumanPlayer::setDebug() { return false; }

Card* HumanPlayer::performAction(const State&, const fdeep::model&) { return humanPlayedCard(0); }

// A position outside the hand gives null and changes nothing; a valid one moves later cards down.
Card* HumanPlayer::humanPlayedCard(int position) {
    if (position < 0 || position >= handSize()) {
        return nullptr;
    }
    Card* card = hand[static_cast<std::size_t>(position)];
    hand.erase(hand.begin() + position);
    return card;
}

// The human's three cards come from the passing panel.
std::vector<int> HumanPlayer::findCardsIndexesToPass(const fdeep::model&) { return {}; }

void HumanPlayer::checkPlayType(const fdeep::model&, bool, const State&) {}
