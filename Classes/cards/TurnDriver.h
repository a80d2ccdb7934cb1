#pragma once

class Card;
class Game;

// The table's side of the turn loop, without the pictures. The match model asks for a card,
// reports it, reports each finished trick and waits; a table animates each of those and then
// calls the step below that continues the match. Every table (the screen, the headless one of
// the tests and the self-play harness) continues through these steps, so the order of
// playNextHand, continueRound and gameEnded is written once.
class TurnDriver {
public:
    explicit TurnDriver(Game* game = nullptr) : game_(game) {}

    // A restore replaces the match as a whole.
    void attach(Game* game) { game_ = game; }
    Game* game() const { return game_; }

    // The human's card at `position` of the sorted hand. Accepted: the card has left the hand and
    // lies in the trick and the deck's played cards, and is returned for the table to throw.
    // Refused (or no card there): null, and the hand is as it was (sorted).
    Card* playHuman(int position);
    // A card has landed and any effect has run: the match goes on with the next seat or reports
    // the finished trick. `resume` only on the first landing after a restore.
    void cardLanded(bool resume = false);
    // roundEnded also comes once at the start of each deal, with no trick to collect.
    bool trickToCollect() const;
    // The trick being collected is the deal's thirteenth.
    bool dealComplete() const;
    // The finished trick has been collected: the next trick starts, or after the thirteenth the
    // deal is settled (moon shot and history) and true is returned for the table's end of a deal.
    bool trickCollected();
    // Re-aims the turn counter of a match just restored, so that the first cardLanded(true)
    // gives the turn to the seat after the cards already in the trick.
    void reaimRestored();

private:
    Game* game_;
};
