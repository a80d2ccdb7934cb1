/*
 * Plays a computer seat by drawing, for each card and each pass, whether the inherited network
 * code or the owned search player decides. Both keep a hand of their own, so the search hand is
 * rebuilt from this one before each search, and a played card must leave both.
 */
#include "cards/MixPlayer.h"

#include "Common/Operations.h"
#include "app/Settings.h"
#include "cards/MCTSPlayer.h"
#include "cards/State.h"

MixPlayer::MixPlayer(std::string name, int plays) : AIPlayer(name, plays) {
    level = 0;
    isMixPlayer = true;
    searchPlayer = std::make_unique<MCTSPlayer>(name);
    level = settings->mixPlayerType;
    // The strength set by the base class stays when the level is outside 0 to 4.
    strength = MCTSPlayer::strengthForLevel(level, strength);
}

MixPlayer::~MixPlayer() = default;

bool MixPlayer::networkDecides(int level, int r) {
    switch (level) {
    case 1: return r <= 25;
    case 2: return r <= 50;
    case 3: return r <= 75;
    case 4: return true;
    default: return false;
    }
}

// The number is drawn before the model is checked, so a missing model does not change how many
// random numbers are used.
bool MixPlayer::drawNetwork(const fdeep::model& model) const {
    const bool network = networkDecides(level, Operations::getRandomNumber(0, 100));
    return network && model.is_loaded();
}

void MixPlayer::makeHandsEqual() {
    searchPlayer->trickView = trickView;
    searchPlayer->heartsBroken = heartsBroken;
    searchPlayer->clearHand();
    for (Card* card : hand) searchPlayer->addToHand(card);
}

Card* MixPlayer::performAction(const State& state, const fdeep::model& model) {
    Card* card = nullptr;
    if (drawNetwork(model)) {
        card = AIPlayer::performAction(state, model);
        lastMoveByNetwork = true;
        // Whichever side did not choose drops the card here, or it would still hold a card already
        // played.
        if (card) searchPlayer->removeFromHand(card);
    } else {
        makeHandsEqual();
        card = searchPlayer->performAction(state, model);
        lastMoveByNetwork = false;
        if (card) removeFromHand(card);
    }
    return card;
}

std::vector<int> MixPlayer::findCardsIndexesToPass(const fdeep::model& model) {
    if (drawNetwork(model)) return AIPlayer::findCardsIndexesToPass(model);
    // The search player's hand is this hand in the same order, so its positions index ours.
    makeHandsEqual();
    return searchPlayer->findCardsIndexesToPass(model);
}

void MixPlayer::setPlayerIndex(int seat) {
    Player::setPlayerIndex(seat);
    searchPlayer->setPlayerIndex(seat);
}
