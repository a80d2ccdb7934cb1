#pragma once
// The 24 rooms: a band of stakes each, opened by the player's level. The room number (the row)
// travels between the lobby and the table under "selectedroom".

#include <array>

struct Room {
    int minLevel;  // level needed to enter
    int minBid;    // smallest stake, and the chips needed to enter
    int maxBid;
    int bidStep;

    /// Whether a balance pays the room's smallest stake, compared on the fractional balance.
    bool coveredBy(double chips) const { return chips >= static_cast<double>(minBid); }

    /// The room the screen before stored under "selectedroom" for the stake screen and the
    /// table. Nothing stored reads as room 1; so does a number that names no room (an old or
    /// edited profile), with a log line, rather than a row past the table.
    static int selected();
    /// Quick start's choice: the last room that the level opens and whose smallest stake is at
    /// most the whole part of half the chips; room 0 when no room is.
    static int forQuickStart(int level, double chips);
};

extern const std::array<Room, 24> rooms;
