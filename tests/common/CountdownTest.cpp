#include <gtest/gtest.h>

#include "Common/WallClock.h"
#include "Common/timerOperations.h"
#include "engine/storage/KeyValueStore.h"

namespace {

std::tm fields(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

std::time_t at(int year, int month, int day, int hour, int minute, int second) {
    return *WallClock::fromLocalTime(fields(year, month, day, hour, minute, second));
}

}  // namespace

TEST(Countdown, RemainingTimeAcrossCalendarBoundaries) {
    struct Case {
        const char* what;
        std::tm start;
        std::time_t now;
        float left;
    };
    const Case cases[] = {
        {"same second", fields(2026, 3, 10, 12, 0, 0), at(2026, 3, 10, 12, 0, 0), 3600},
        {"ten minutes", fields(2026, 3, 10, 12, 0, 0), at(2026, 3, 10, 12, 10, 0), 3000},
        {"over by a minute", fields(2026, 3, 10, 12, 0, 0), at(2026, 3, 10, 13, 1, 0), -60},
        // A new month is not the end of the countdown: 60 seconds went by.
        {"month change", fields(2026, 1, 31, 23, 59, 30), at(2026, 2, 1, 0, 0, 30), 3540},
        {"year change", fields(2026, 12, 31, 23, 30, 0), at(2027, 1, 1, 0, 0, 0), 1800},
        // The clock set back two days: no time went by, never more than the period.
        {"clock set back", fields(2026, 3, 12, 12, 0, 0), at(2026, 3, 10, 12, 0, 0), 3600},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(timerOperations::remainingTime(3600, c.start, c.now), c.left) << c.what;
}

TEST(Countdown, ForcedStartADayAgoIsOverWhateverTheMonth) {
    // A countdown forced over records a start one day back; read t seconds later it is
    // 21600 - 86400 - t, on the first of a month as on any other day.
    for (std::time_t now : {at(2026, 3, 10, 9, 0, 0), at(2026, 3, 1, 0, 0, 5)}) {
        const std::tm start = WallClock::localTime(now - 86400);
        EXPECT_FLOAT_EQ(timerOperations::remainingTime(21600, start, now), -64800);
        EXPECT_FLOAT_EQ(timerOperations::remainingTime(21600, start, now + 7), -64807);
    }
}

TEST(Countdown, StartNeverWrittenReadsAsReadyNow) {
    const std::tm never{};  // every start key absent: year 1900, month 0, day 0
    EXPECT_FLOAT_EQ(timerOperations::remainingTime(3600, never, at(2026, 3, 10, 12, 0, 0)), 0);
    EXPECT_FLOAT_EQ(timerOperations::remainingTime(21600, never, at(2026, 3, 10, 12, 0, 0)), 0);
}

TEST(Countdown, DateStampOlderThanALimit) {
    const std::time_t now = at(2026, 5, 2, 10, 0, 0);
    EXPECT_FALSE(timerOperations::stampIsOlderThan(WallClock::localTime(now - 23 * 3600), now, -1));
    EXPECT_TRUE(timerOperations::stampIsOlderThan(WallClock::localTime(now - 86400), now, -1));
    // 23 hours earlier, but in the previous month: still not a day.
    EXPECT_FALSE(timerOperations::stampIsOlderThan(fields(2026, 4, 30, 12, 0, 0), at(2026, 5, 1, 11, 0, 0), -1));
    EXPECT_TRUE(timerOperations::stampIsOlderThan(std::tm{}, now, -1));
    EXPECT_FALSE(timerOperations::stampIsOlderThan(fields(2026, 5, 3, 10, 0, 0), now, 60));  // clock set back
    EXPECT_TRUE(timerOperations::stampIsOlderThan(WallClock::localTime(now - 60), now, 60));
}

namespace {

class StoredCountdown : public ::testing::Test {
protected:
    void SetUp() override {
        eng::KeyValueStore::openInMemory();
        store = eng::KeyValueStore::getInstance();
        WallClock::setSource([this] { return now; });
    }
    void TearDown() override { WallClock::setSource(nullptr); }
    int stored(const std::string& key) { return store->getIntegerForKey(key, -12345); }

    eng::KeyValueStore* store = nullptr;
    std::time_t now = at(2026, 1, 31, 23, 59, 30);
};

}  // namespace

TEST_F(StoredCountdown, FirstReadingStartsItAndWritesOnlyTheStart) {
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 3600, ""), 3600);
    EXPECT_EQ(stored("time"), -12345);
    EXPECT_EQ(stored("start_time_year"), 126);
    EXPECT_EQ(stored("start_time_month"), 0);
    EXPECT_EQ(stored("start_time_day"), 31);
    EXPECT_EQ(stored("start_time_hour"), 23);
    EXPECT_EQ(stored("start_time_min"), 59);
    EXPECT_EQ(stored("start_time_sec"), 30);

    // Until a screen stores what is left, each reading starts it again.
    now += 5;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 3600, ""), 3600);
    EXPECT_EQ(stored("start_time_sec"), 35);
    now -= 5;
    timerOperations::calculateTimeLeft(store, 3600, "");
    store->setIntegerForKey("time", 3590);  // the menu is left with its own reckoning

    // Across midnight into February the countdown runs on instead of ending.
    now += 60;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 3600, ""), 3540);
    EXPECT_EQ(stored("time"), 3540);
    now += 3600;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 3600, ""), -60);
    EXPECT_EQ(stored("time"), -60);
}

TEST_F(StoredCountdown, ClockSetBackRestartsNothingAndFreesNothing) {
    timerOperations::calculateTimeLeft(store, 21600, "spin");
    store->setIntegerForKey("timespin", 21599);
    now += 600;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 21600, "spin"), 21000);
    now -= 3 * 86400;
    // Before the start no time went by: the full period, without storing it (which would
    // restart the countdown from the earlier "now").
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 21600, "spin"), 21600);
    EXPECT_EQ(stored("timespin"), 21000);
    now += 100;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 21600, "spin"), 21600);
    EXPECT_EQ(stored("start_time_dayspin"), 31);
    // The clock put right again: the countdown runs on from its own start.
    now += 3 * 86400 - 100 + 60;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 21600, "spin"), 20940);
    now += 20940;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 21600, "spin"), 0);
}

TEST_F(StoredCountdown, StoredTimeWithoutAStartIsReadyNow) {
    store->setIntegerForKey("time", 1200);  // the start keys were lost
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 3600, ""), 0);
    EXPECT_EQ(stored("time"), 0);
}

TEST_F(StoredCountdown, ForcedOverAndRestartedByTheFullPeriod) {
    EXPECT_FLOAT_EQ(timerOperations::forceTimeIsUp(store, 21600, "spin"), 1);
    EXPECT_EQ(stored("timespin"), 0);
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 21600, "spin"), -64800);
    now += 5;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 21600, "spin"), -64805);
    EXPECT_EQ(stored("time"), -12345);  // the unnamed countdown is untouched

    store->setIntegerForKey("timespin", 21600);
    now += 1000;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 21600, "spin"), 21600);
    store->setIntegerForKey("timespin", 21590);
    now += 1;
    EXPECT_FLOAT_EQ(timerOperations::calculateTimeLeft(store, 21600, "spin"), 21599);
}

TEST_F(StoredCountdown, DateStamp) {
    EXPECT_TRUE(timerOperations::CheckWhetherTimeIsUp(-1));
    timerOperations::setCurrentDate();
    EXPECT_EQ(stored("saved_time_day"), 31);
    EXPECT_EQ(stored("saved_time_month"), 0);
    now += 23 * 3600;  // into February
    EXPECT_FALSE(timerOperations::CheckWhetherTimeIsUp(-1));
    EXPECT_TRUE(timerOperations::CheckWhetherTimeIsUp(3600));
    now += 3600;
    EXPECT_TRUE(timerOperations::CheckWhetherTimeIsUp(-1));
}
