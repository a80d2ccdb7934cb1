#pragma once
// What a match's settlement changes in the profile, read back from the store: two readings
// compare equal when nothing was booked in between.

#include <ostream>

struct ProfileBooks {
    double coin;
    int experience, level, played, losses, streak, missionIndex, moonShots, games;

    /// The shared store's values now.
    static ProfileBooks read();

    bool operator==(const ProfileBooks&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ProfileBooks& b);
};
