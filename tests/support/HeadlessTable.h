#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/BotDelegate.h"
#include "cards/Deck.h"
#include "cards/Game.h"
#include "cards/HumanPlayer.h"
#include "support/TestSeat.h"

// The table's side of the turn loop without a screen: every call the table would make after an
// animation is queued and run from run(), so a whole deal plays without recursion. Seat 3 is the
// human: tests play its cards with playHuman(), or install a chooser that plays for it.
class HeadlessTable : public BotDelegate {
public:
    // Picks the position of the human's card to play; the table refuses illegal ones as usual.
    using HumanChooser = std::function<int(HeadlessTable&)>;

    explicit HeadlessTable(TestSeat::Mode mode = TestSeat::Mode::FirstLegal, std::uint32_t seed = 1);
    // A table whose computer seats are the caller's players (which must outlive it); the test
    // seats then sit out.
    explicit HeadlessTable(const std::array<Player*, 3>& computerSeats);

    void botPlayedCard(int seat, Player* player, Card* card, int trickNumber, bool restoring) override;
    void printDeck(bool deal, bool redraw) override;
    void roundEnded() override;
    void MakeCardsMoveAvailable(bool idle) override;
    void PlaceCardsWhenNewOrientation(float delay) override;
    void getReadyForPlayer(bool humanTurn) override;
    void setPlayerShadow(int seat, bool shadow) override;

    // What the table does when the human touches the card at `position`: false when refused.
    bool playHuman(int position);
    // Runs queued table work until none is left (the human's turn with no chooser, or a deal's end).
    void run();
    // Starts play of the dealt deal and runs it; with a chooser this plays the whole deal.
    void startPlay();
    // Runs whole deals, settling after each, until the match is over; returns the number of deals.
    int playMatch();

    // Picks the play up again after `game` was replaced by a restored match, as the table does on
    // resume: the pending table work is dropped, the turn counter re-aimed, and play goes on
    // with playNextHand(true).
    void resumeRestored();

    // Fires before each piece of queued table work (a boundary where the table could be saved).
    std::function<void(HeadlessTable&)> betweenTasks;
    // Fires after every card is appended to the trick, and after every completed trick.
    std::function<void(HeadlessTable&)> afterCard;
    std::function<void(HeadlessTable&)> afterTrick;
    HumanChooser humanChooser;
    // The human's three cards for a deal that passes; unset passes positions 0, 1 and 2.
    std::function<std::vector<int>(HeadlessTable&)> humanPass;

    Deck deck;
    TestSeat seat0;
    TestSeat seat1;
    TestSeat seat2;
    HumanPlayer human{"You"};
    std::unique_ptr<Game> game;

    std::vector<std::string> calls;
    bool humanTurn = false;
    bool dealOver = false;
    bool matchOver = false;
    bool matchWon = false;
    int humanRefusals = 0;

private:
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;
    void endOfCardMove();
};
