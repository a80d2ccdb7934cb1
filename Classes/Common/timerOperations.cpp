#include "Common/timerOperations.h"

#include <algorithm>

#include "Common/WallClock.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr int kDay = 86400;
// Keeps the remaining seconds inside the stored integer even for a start decades ago
// (a store that lost its start keys reads them as the year 1900).
constexpr long long kLongestElapsed = 1'000'000'000;

// The calendar fields of a moment under "<prefix>sec<suffix>" ... "<prefix>year<suffix>",
// written second first and year last as the keys have always been.
void storeFields(eng::KeyValueStore* store, const std::string& prefix, const std::string& suffix, std::time_t moment) {
    const std::tm t = WallClock::localTime(moment);
    // Half a moment would be a start no clock ever showed.
    store->beginBatch();
    store->setIntegerForKey(prefix + "sec" + suffix, t.tm_sec);
    store->setIntegerForKey(prefix + "min" + suffix, t.tm_min);
    store->setIntegerForKey(prefix + "hour" + suffix, t.tm_hour);
    store->setIntegerForKey(prefix + "day" + suffix, t.tm_mday);
    store->setIntegerForKey(prefix + "month" + suffix, t.tm_mon);
    store->setIntegerForKey(prefix + "year" + suffix, t.tm_year);
    store->commitBatch();
}

std::tm readFields(eng::KeyValueStore* store, const std::string& prefix, const std::string& suffix) {
    std::tm t{};
    t.tm_sec = store->getIntegerForKey(prefix + "sec" + suffix, 0);
    t.tm_min = store->getIntegerForKey(prefix + "min" + suffix, 0);
    t.tm_hour = store->getIntegerForKey(prefix + "hour" + suffix, 0);
    t.tm_mday = store->getIntegerForKey(prefix + "day" + suffix, 0);
    t.tm_mon = store->getIntegerForKey(prefix + "month" + suffix, 0);
    t.tm_year = store->getIntegerForKey(prefix + "year" + suffix, 0);
    return t;
}

const std::string kStartPrefix = "start_time_";
const std::string kStampPrefix = "saved_time_";

}  // namespace

float timerOperations::calculateTimeLeft(eng::KeyValueStore* store, float period, const std::string& name) {
    const int stored = store->getIntegerForKey("time" + name, static_cast<int>(period));
    const std::time_t now = WallClock::now();
    if (static_cast<float>(stored) == period) {
        storeFields(store, kStartPrefix, name, now);
        return period;
    }
    const float left = remainingTime(period, readFields(store, kStartPrefix, name), now);
    // A full period means the clock went back before the start; storing it would make the next
    // reading start the countdown anew, so what was stored stays.
    if (left < period) store->setIntegerForKey("time" + name, static_cast<int>(left));
    return left;
}

void timerOperations::startNow(eng::KeyValueStore* store, const std::string& name) {
    storeFields(store, kStartPrefix, name, WallClock::now());
}

float timerOperations::forceTimeIsUp(eng::KeyValueStore* store, float, const std::string& name) {
    store->setIntegerForKey("time" + name, 0);
    storeFields(store, kStartPrefix, name, WallClock::now() - kDay);
    return 1.f;
}

void timerOperations::setCurrentDate() { storeFields(eng::KeyValueStore::getInstance(), kStampPrefix, "", WallClock::now()); }

bool timerOperations::CheckWhetherTimeIsUp(int limit) {
    return stampIsOlderThan(readFields(eng::KeyValueStore::getInstance(), kStampPrefix, ""), WallClock::now(), limit);
}

std::optional<long long> timerOperations::elapsedSeconds(const std::tm& start, std::time_t now) {
    const auto began = WallClock::fromLocalTime(start);
    if (!began) return std::nullopt;
    const long long elapsed = static_cast<long long>(now) - static_cast<long long>(*began);
    return std::clamp(elapsed, 0LL, kLongestElapsed);
}

float timerOperations::remainingTime(float period, const std::tm& start, std::time_t now) {
    // Day 0 is what a start that was never written reads as (a stored day is 1 to 31): ready now.
    if (start.tm_mday == 0) return 0.f;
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
