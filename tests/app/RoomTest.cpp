/*
 * Checks the room table and the functions that choose from it. Quick start takes the highest room
 * whose level has been reached and whose smallest stake is at most half the chips, and falls back
 * to room 0. This depends on the order of the table, which the first test guards.
 */
#include <gtest/gtest.h>

#include "app/Room.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"
#include "support/InMemoryProfile.h"

namespace {

class RoomTest : public EngineTest {
protected:
    InMemoryProfile profile;
};

TEST_F(RoomTest, TheTableIsOrderedAndEveryStakeBandIsWholeSteps) {
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        const Room& room = rooms[r];
        // Raising the stake step by step from the smallest must land exactly on the largest.
        EXPECT_EQ((room.maxBid - room.minBid) % room.bidStep, 0) << r;
        EXPECT_LT(room.minBid, room.maxBid) << r;
        if (r > 0) {
            // Quick start relies on it: a later room never opens earlier or costs less.
            EXPECT_GT(room.minLevel, rooms[r - 1].minLevel) << r;
            EXPECT_GE(room.minBid, rooms[r - 1].minBid) << r;
        }
    }
}

TEST_F(RoomTest, StoredRoomOutsideTheTableReadsAsRoomOne) {
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    EXPECT_EQ(Room::selected(), 1) << "nothing stored";
    // Indexes 0 to 23 are read as stored, and others become 1. The lowest int is written as a
    // subtraction because 2147483648 does not fit in an int before the sign is applied.
    const struct {
        int stored, room;
    } cases[] = {{0, 0}, {7, 7}, {23, 23}, {-1, 1}, {24, 1}, {1000, 1}, {-2147483647 - 1, 1}};
    for (const auto& c : cases) {
        store->setIntegerForKey("selectedroom", c.stored);
        EXPECT_EQ(Room::selected(), c.room) << c.stored;
    }
}

// Each room at the edge of its two conditions: the level that opens it, and chips of twice its
// smallest stake (half the chips must pay it). One level or half a chip short falls back.
TEST_F(RoomTest, QuickStartChoosesEachRoomExactlyAtItsBoundary) {
    for (int r = 0; r < static_cast<int>(rooms.size()); ++r) {
        const Room& room = rooms[static_cast<std::size_t>(r)];
        const double twice = 2.0 * room.minBid;
        EXPECT_EQ(Room::forQuickStart(room.minLevel, twice), r) << r;
        // Room 0 has no lower room to fall back to.
        if (r == 0) continue;
        const int below = Room::forQuickStart(room.minLevel - 1, twice);
        EXPECT_LT(below, r) << r;
        EXPECT_LE(rooms[static_cast<std::size_t>(below)].minLevel, room.minLevel - 1) << r;
        const int poorer = Room::forQuickStart(room.minLevel, twice - 0.5);
        // Compares stakes and not just indexes, because neighbouring rooms may cost the same, and
        // half a chip too few rules out all of them.
        EXPECT_LT(rooms[static_cast<std::size_t>(poorer)].minBid, room.minBid) << r;
    }
}

TEST_F(RoomTest, QuickStartNamedCases) {
    // Chips of 999999 at level 101 give room 20, while one chip more gives room 23, since half of
    // 1000000 pays its smallest stake of 500000. No chips, or a negative balance, still gives room
    // 0.
    const struct {
        int level;
        double chips;
        int room;
    } cases[] = {
        {1, 0, 0},        {1, 1e6, 0},        {2, 40, 1},        {2, 39.9, 0},       {20, 100000, 11},
        {19, 100000, 10}, {101, 2000000, 23}, {101, 999999, 20}, {101, 1000000, 23}, {5, 199.9, 3},
        {5, 200, 4},      {7, 200, 5},        {100, 1e9, 22},    {3, -50, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Room::forQuickStart(c.level, c.chips), c.room) << c.level << " " << c.chips;
}

TEST_F(RoomTest, CoverageComparesTheFractionalBalance) {
    // The balance is compared without rounding, so 9.999 does not pay a stake of 10.
    EXPECT_TRUE(rooms[0].coveredBy(10.0));
    EXPECT_FALSE(rooms[0].coveredBy(9.999));
    EXPECT_FALSE(rooms[23].coveredBy(499999.5));
    EXPECT_TRUE(rooms[23].coveredBy(500000.0));
}

}  // namespace
