#pragma once
// Countdowns that run on while the game is closed (the hourly gift, the free spin) and the date
// stamp behind the one-day-later consent question. Their state lives in the key-value store as
// local calendar fields; the arithmetic below works on those fields and a wall-clock moment.

#include <ctime>
#include <optional>
#include <string>

class timerOperations {
public:
    /// Seconds from start (local calendar fields) to now. A start in the future (the clock was
    /// set back) counts as no time at all; unrepresentable fields give nothing.
    static std::optional<long long> elapsedSeconds(const std::tm& start, std::time_t now);
    /// What is left of period since start: period at most, zero or less once it is over.
    static float remainingTime(float period, const std::tm& start, std::time_t now);
    /// Whether limit seconds (-1 for a day) have passed since the stamp.
    static bool stampIsOlderThan(const std::tm& stamp, std::time_t now, int limit);
};
