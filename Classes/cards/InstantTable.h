#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "cards/BotDelegate.h"
#include "cards/Deck.h"
#include "cards/Game.h"
#include "cards/HumanPlayer.h"
#include "cards/TurnDriver.h"

// A table without pictures: every step that a table takes after an animation is queued and run
// from run(), so a whole deal plays without recursion. Seat 3 is the human: the caller plays its
// cards with playHuman(), or installs a chooser that plays for it. The self-play harness and the
// tests play whole matches on it.
class InstantTable : public BotDelegate {
public:
    // Picks the position of the human's card to play; the table refuses illegal ones as usual.
    using HumanChooser = std::function<int(InstantTable&)>;

    // The computer seats are the caller's and must outlive the table.
    explicit InstantTable(const std::array<Player*, 3>& computerSeats);

    void botPlayedCard(int seat, Player* player, Card* card, int trickNumber, bool restoring) override;
    void printDeck(bool deal, bool redraw) override {}
    void roundEnded() override;
    void MakeCardsMoveAvailable(bool idle) override;
    void PlaceCardsWhenNewOrientation(float delay) override {}
    void getReadyForPlayer(bool humanTurn) override;
    void setPlayerShadow(int seat, bool shadow) override {}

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
    std::function<void(InstantTable&)> betweenTasks;
    // Fires after every card is appended to the trick, and after every completed trick.
    std::function<void(InstantTable&)> afterCard;
    std::function<void(InstantTable&)> afterTrick;
    HumanChooser humanChooser;
    // The human's three cards for a deal that passes; unset passes positions 0, 1 and 2.
    std::function<std::vector<int>(InstantTable&)> humanPass;

    Deck deck;
    HumanPlayer human{"You"};
    std::unique_ptr<Game> game;

    bool humanTurn = false;
    bool dealOver = false;
    bool matchOver = false;
    bool matchWon = false;
    int humanRefusals = 0;

private:
    // The driver continues whichever match `game` holds now (a restore replaces it).
    TurnDriver& driver();
    // The landing of a card: the pending effect counts as shown, then the match goes on.
    void cardLanded();

    TurnDriver driver_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;
};
