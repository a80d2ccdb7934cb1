#pragma once

#include <cstdint>
#include <string>

namespace eng {
class Node;
}

// Where the table stands in a match, and the flags that go with it.
//
// The table is in one phase at a time. GameSceneVexo::enter moves it from one to the next; that is
// the only way the phase changes, and enter() below, its flag half, does each phase's exit and the
// next one's entry: a phase cannot forget a reset that another path to it remembers. The flags
// keep the names the rest of the table (and the saved game) knows them by, but their fields are
// private: besides enter(), only the few changes within a phase listed at the end write them (a
// touch on the hand, an ad over the table, the continue press), so the build proves that nothing
// else does. Tests and the scripted player read the phase and the flags through this class.
//
// What lies over the table (panels, the score table's by-button view, the review, message boxes)
// is not a phase: it pauses the table in whatever phase it is in.
class TablePhase {
public:
    enum Phase : std::uint8_t {
        // No deal on the table: the table is opening (its layout glides in before the first deal or
        // the restore of a saved match), or a mission has rewound the match and waits half a
        // second for its re-deal. Nothing to touch. Ends with the deal (Dealing), or for a
        // restored match whatever phase the saved moment was in.
        BeforeDeal,
        // The hand flies into its fan (a deal, a re-deal, the hand with the received cards); the
        // hand takes no touch. Ends when its slowest card is in place: Passing when this deal
        // passes, else Playing. A re-deal (a video's) is in place at once.
        Dealing,
        // The passing panel lies over the fanned hand: the player moves cards into and out of its
        // three slots, presses pass, or buys a deal without passing or a new deal with a video.
        // Ends with the pass (Exchanging), the deal without passing (Playing) or a new deal.
        Passing,
        // The three chosen cards fly to the seat that receives them. Ends when the hand with the
        // received cards is dealt (Dealing).
        Exchanging,
        // A seat is to move. At the human's turn the playable cards are lit and a tap, a double
        // tap or a drag throws one; a computer seat chooses within the turn loop's call, so its
        // card is in flight at once. Ends with a card thrown, or a full trick to collect.
        Playing,
        // A card flies to the trick (a computer's after its pause); the hand takes no touch while
        // the human's is on its way. Ends at the landing: an effect, or the match goes on.
        CardInFlight,
        // Hearts broken, the Queen of Spades or the Jack of Diamonds plays over the trick. Nothing
        // to touch. Ends when it has run (a turn of the screen drops its pictures but not its
        // end): the match goes on (Playing).
        EffectOnScreen,
        // The full trick flies to its taker and its points to the taker's box. Ends when it has
        // gone: the next trick (Playing), or after the thirteenth the end of the deal.
        CollectingTrick,
        // The moon shot is shown and the end of the deal waits for it; a save now keeps that end
        // for the restore. Ends with the deal's books: ScoreTable or MatchOver.
        DealEnd,
        // Between deals the score table shows the deal's points; continue deals anew (Dealing).
        ScoreTable,
        // The match is over: the result screen is opening, or a lost mission's choices wait (their
        // cancel opens the lose screen, a retry rewinds to BeforeDeal).
        MatchOver,
    };

    // Whatever a deal's entry needs to know.
    struct Deal {
        // The passing follows the hand's landing (also in a deal that passes to nobody, which says so).
        bool passing = false;
        // A re-deal: the cards are dealt anew and the table does not wait for their landing.
        bool redeal = false;
    };

    static const char* nameOf(Phase phase);
    // The moves the table makes; a mission's rewind may come from any phase.
    static bool canFollow(Phase from, Phase to);

    Phase now() const { return phase_; }
    // The phase and the state of the hand and of an ad, in one line for a report.
    std::string describe() const;

    // The passing is to come or under way in this deal.
    bool passingPhase() const { return passingPhase_; }
    bool exchangeRunning() const { return phase_ == Exchanging; }
    // The hand has landed and takes touches (false while Dealing).
    bool handReady() const { return phase_ != Dealing; }
    // A card of the hand is on its way (to the trick, into or out of a passing slot, back to the
    // fan); its end frees the hand.
    bool cardMoving() const { return cardMoving_; }
    // An effect's pictures are on screen.
    bool effectRunning() const { return effectRunning_; }
    // The deal is recorded but its end on the table has not run yet (the moon-shot wait).
    bool dealEndPending() const { return phase_ == DealEnd; }
    bool redealing() const { return redealing_; }
    bool continuePressed() const { return continuePressed_; }
    // An ad is on screen or a restore runs.
    bool busy() const { return busy_; }
    // A touch on a hand card is under way.
    bool touchActive() const { return touchActive_; }
    // The card a first tap lifted in double-tap mode, and the taps on it.
    eng::Node* raisedCard() const { return raisedCard_; }
    int raisedCardTaps() const { return raisedCardTaps_; }
    // The touch under way is on a card that lies in a passing slot.
    bool touchedCardChosen() const { return touchedCardChosen_; }
    // The match is being put back from the saved game.
    bool resumeSaved() const { return resumeSaved_; }
    double lastTapTime() const { return lastTapTime_; }
    double previousTapTime() const { return previousTapTime_; }

    // The transition: leaves the current phase and enters `next`. Going to the phase the table is
    // in changes nothing, and false says so.
    bool enter(Phase next, Deal deal);

    // Changes within a phase.
    // The table opens for a saved match; its restore ends with the restored hand's landing or
    // with restoreOver().
    void restoreNext() { resumeSaved_ = true; }
    void restoreOver() { resumeSaved_ = false; }
    // A touch on the hand (also the table's opening, so that the touch that opened it plays
    // nothing): the time of this one and of the one before.
    void tapAt(double clock) {
        previousTapTime_ = lastTapTime_;
        lastTapTime_ = clock;
    }
    void takeTouch() { touchActive_ = true; }
    void dropTouch() { touchActive_ = false; }
    void touchOnChosen(bool chosen) { touchedCardChosen_ = chosen; }
    void raise(eng::Node* card) {
        raisedCard_ = card;
        raisedCardTaps_ += 1;
    }
    void forgetRaised() {
        raisedCard_ = nullptr;
        raisedCardTaps_ = 0;
    }
    void handCardMoving() { cardMoving_ = true; }
    // Every card of the hand is where it goes; the touch that moved one is over.
    void handCardsSettled() {
        cardMoving_ = false;
        touchActive_ = false;
    }
    void holdBusy() { busy_ = true; }
    void releaseBusy() { busy_ = false; }
    // The score table's continue is being handled; a second press meanwhile is not taken.
    void pressContinue() { continuePressed_ = true; }
    void continueDone() { continuePressed_ = false; }
    // A turn of the screen took the effect's pictures; its end still comes.
    void effectsDropped() { effectRunning_ = false; }

private:
    void forgetTouch();

    Phase phase_ = BeforeDeal;
    bool passingPhase_ = false;
    bool cardMoving_ = false;
    bool effectRunning_ = false;
    bool redealing_ = false;
    bool continuePressed_ = false;
    bool busy_ = false;
    bool touchActive_ = false;
    eng::Node* raisedCard_ = nullptr;
    int raisedCardTaps_ = 0;
    bool touchedCardChosen_ = false;
    bool resumeSaved_ = false;
    double lastTapTime_ = 0.0;
    double previousTapTime_ = 0.0;
};
