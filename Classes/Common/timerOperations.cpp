#include "Common/timerOperations.h"

#include <algorithm>

#include "Common/WallClock.h"

namespace {

constexpr int kDay = 86400;
// Keeps the remaining seconds inside the stored integer even for a start decades ago
// (a store that lost its start keys reads them as the year 1900).
constexpr long long kLongestElapsed = 1'000'000'000;

}  // namespace

std::optional<long long> timerOperations::elapsedSeconds(const std::tm& start, std::time_t now) {
    const auto began = WallClock::fromLocalTime(start);
    if (!began) return std::nullopt;
    const long long elapsed = static_cast<long long>(now) - static_cast<long long>(*began);
    return std::clamp(elapsed, 0LL, kLongestElapsed);
}

float timerOperations::remainingTime(float period, const std::tm& start, std::time_t now) {
    const auto elapsed = elapsedSeconds(start, now);
    // A start that cannot be read must not lock the countdown: it is over.
    if (!elapsed) return 0.f;
    return period - static_cast<float>(*elapsed);
}

bool timerOperations::stampIsOlderThan(const std::tm& stamp, std::time_t now, int limit) {
    if (limit == -1) limit = kDay;
    const auto elapsed = elapsedSeconds(stamp, now);
    return !elapsed || *elapsed >= limit;
}
