#pragma once

#include <array>
#include <ostream>
#include <vector>

class Game;

// The development loop that lets the computer seats play whole matches against each other and
// prints the wins per seat after every match. It plays against a private in-memory profile of
// its own, so the level, statistics and streaks that every deal books never reach the player's.
class SelfPlayStatistics {
public:
    // Plays `matches` matches on the game (its seats, deck and loaded models are reused) and
    // writes one line per match; returns the win counts of seats 0..3.
    static std::array<int, 4> run(Game& game, int matches, std::ostream& out);

    // The match winner: the seat with the lowest match total (the sum of every deal), the lowest
    // seat among equal totals, and seat 3 whenever it ties with the winner.
    static int winnerOf(const std::vector<std::vector<int>>& handHistory);

    // After each deal: the beginner-deal counters, the win/loss streak "TWL" and, every second
    // win or loss in a row, the computer strength one step up or down (stored under
    // "mixplayertype"), as the table keeps them after a real deal.
    static void bookDeal(bool over, bool won, bool humanWon);

    // Empties every record of the match and sets the flags a new self-play match starts with.
    static void resetMatch(Game& game);
};
