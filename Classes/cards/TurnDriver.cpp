/*
 * Carries the match from one table event to the next: the human's card, a landed card, a collected
 * trick, a restored match. playHuman takes the card out of the hand first and puts it back on a
 * refusal. The rule check comes before the card joins the trick.
 */
#include "cards/TurnDriver.h"

#include "cards/Deck.h"
#include "cards/Game.h"
#include "cards/HumanPlayer.h"

Card* TurnDriver::playHuman(int position) {
    Player* human = game_->players[3];
    Card* card = human->humanPlayedCard(position);
    if (card == nullptr) return nullptr;
    if (!game_->checkRound(card, 3, false)) {
        human->addToHand(card);
        human->sortHand();
        return nullptr;
    }
    game_->trick.push_back(card);
    game_->deck->restockDeck(card);
    game_->throwCount = 0;
    return card;
}

void TurnDriver::cardLanded(bool resume) { game_->playNextHand(resume); }

bool TurnDriver::trickToCollect() const { return !game_->rounds.empty(); }

bool TurnDriver::dealComplete() const { return game_->trickNumber >= 14; }

bool TurnDriver::trickCollected() {
    if (!dealComplete()) {
        game_->continueRound();
        return false;
    }
    game_->gameEnded();
    return true;
}

void TurnDriver::reaimRestored() {
    int& turn = game_->cardsInTrick;
    const int first = game_->firstPlayer;
    const int inTrick = static_cast<int>(game_->trick.size());
    if (turn == -1) {
        // Not started: play starts as usual.
    } else if (turn == 0 && game_->trickNumber == 0) {
        turn = -1;
    } else if (inTrick == 0) {
        // A collected trick and nothing in flight: the taker leads, the counter is right as it is.
    } else if ((first + inTrick) % 4 == 3) {
        // Seat 3 moves next. With first 1 and two cards down, (1 + 2) % 4 is 3 and the counter
        // becomes 3 - 1 = 2.
        turn = 3 - first;
    } else {
        turn += 1;
    }
}
