#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/InstantTable.h"
#include "support/TestSeat.h"

// The three test seats, made before the table that seats them.
struct HeadlessSeats {
    HeadlessSeats(TestSeat::Mode mode, std::uint32_t seed)
        : seat0("West", mode, seed), seat1("North", mode, seed + 1), seat2("East", mode, seed + 2) {}
    TestSeat seat0;
    TestSeat seat1;
    TestSeat seat2;
};

// The table without pictures for tests: test seats that play the first or a random legal card
// (or scripted answers), and a log of every report the match makes to the table.
class HeadlessTable : public HeadlessSeats, public InstantTable {
public:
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

    std::vector<std::string> calls;
};
