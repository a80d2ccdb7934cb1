#pragma once
// Countdowns that run on while the game is closed (the hourly gift, the free spin) and the date
// stamp behind the one-day-later consent question. Their state lives in the key-value store as
// local calendar fields; the arithmetic below works on those fields and a wall-clock moment.

#include <ctime>
#include <optional>
#include <string>

namespace eng {
class KeyValueStore;
}

class timerOperations {
public:
    /// Seconds left of the countdown called name (period long); zero or less once it is over.
    /// A stored time equal to the period starts it anew from now; a clock set back before the
    /// start reads the full period and restarts nothing.
    static float calculateTimeLeft(eng::KeyValueStore* store, float period, const std::string& name);
    /// Starts the countdown called name now (its start keys only).
    static void startNow(eng::KeyValueStore* store, const std::string& name);
    /// Ends the countdown at once (its start moves a day back); always 1.
    static float forceTimeIsUp(eng::KeyValueStore* store, float period, const std::string& name);
    /// Stamps the shared store with the date of now.
    static void setCurrentDate();
    /// Whether limit seconds (-1 for a day) passed since the stamp; true without a stamp.
    static bool CheckWhetherTimeIsUp(int limit);

    /// Seconds from start (local calendar fields) to now. A start in the future (the clock was
    /// set back) counts as no time at all; unrepresentable fields give nothing.
    static std::optional<long long> elapsedSeconds(const std::tm& start, std::time_t now);
    /// What is left of period since start: period at most, zero or less once it is over, and
    /// zero (ready now) for a start that was never stored.
    static float remainingTime(float period, const std::tm& start, std::time_t now);
    /// Whether limit seconds (-1 for a day) have passed since the stamp.
    static bool stampIsOlderThan(const std::tm& stamp, std::time_t now, int limit);
};
