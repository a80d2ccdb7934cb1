#pragma once
// The 24 rooms: a band of stakes each, opened by the player's level. The room number (the row)
// travels between the lobby and the table under "selectedroom".

#include <array>

struct Room {
    int minLevel;  // level needed to enter
    int minBid;    // smallest stake, and the chips needed to enter
    int maxBid;
    int bidStep;
};

extern const std::array<Room, 24> rooms;
