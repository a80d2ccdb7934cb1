#pragma once
// The calendar clock the countdowns read. Tests replace its source to move time at will,
// including backwards, which is what a player changing the device clock does.

#include <ctime>
#include <functional>
#include <optional>

class WallClock {
public:
    /// Seconds since the epoch, from the system clock unless a source was set.
    static std::time_t now();
    /// Replaces the clock; an empty function restores the system clock.
    static void setSource(std::function<std::time_t()> source);

    /// The local calendar fields of a moment.
    static std::tm localTime(std::time_t moment);
    /// The moment that local calendar fields name (fields out of range are normalised);
    /// nothing when they cannot be represented.
    static std::optional<std::time_t> fromLocalTime(std::tm fields);
};
