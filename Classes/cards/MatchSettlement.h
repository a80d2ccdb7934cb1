#pragma once
// The books of a deal and of a finished match: what the end of each deal writes into the
// player's profile (experience, level, chips, statistics, the beginner-deal counters, the win
// streak and the computer seats' strength, the mission index, the level-up gift). All of one
// deal's books go in one store batch, and a deal or a match is never booked twice: the batch
// also records which match it settled and how far, so a match played again from its saved game
// after a crash books only what was not booked yet.

#include <cstdint>
#include <functional>
#include <string>

class Game;
class Mission;
class Settings;

class MatchSettlement {
public:
    /// How the deal and the match went, and what the settlement paid: what the table needs for
    /// its events, its achievements and the result screen.
    struct Outcome {
        bool over = false;      // the match (or the mission) ended with this deal
        bool won = false;       // the human won it
        int winnerSeat = 0;
        bool dealWon = false;   // the human had the deal's lowest points; never in a mission
        int levelUpGift = 0;    // chips credited for the level the match reached
        int winsInARow = 0;     // "HWINSH" before a won match, for the streak achievements
    };

    /// The end of a deal at the table: judges it and books it into the profile, once.
    static Outcome settle(Game& match, Mission* mission, Settings& profile);

    /// The profile's own part of a deal's end outside missions, without the table's counters:
    /// experience, level, the won stake and the statistics of a finished match (`matchPart`), the
    /// human's moon shot of this deal (`dealPart`), then the profile block. No level-up gift.
    static void bookProfile(const Game& match, Settings& profile, bool over, bool won, bool matchPart, bool dealPart);

    /// The chips a match that reaches `level` pays for it.
    static int levelUpGift(int level);

    /// What a won match pays, four times the stake; also the "reward" the result screen shows.
    static std::int64_t winnings(int bid);

    /// The saved match was settled to its end before the game stopped: playing it on would book
    /// it a second time.
    static bool settledToTheEnd(const Game& match);

    /// A fresh identity for a new match, or for a mission's rewind, whose end is settled anew.
    /// Drawn apart from the game's random numbers, which it must not move.
    static std::string newMatchId();

    /// Tests: the moments of a settlement's write at which a test may stop the process.
    enum class Moment { HalfWritten, Committed };
    static void setCheckpoint(std::function<void(Moment)> checkpoint);
};
