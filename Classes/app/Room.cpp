/*
 * Holds the stakes table and picks rows from it, either the row stored under "selectedroom" or the
 * best one for a level and a balance. Both methods return a valid index into `rooms`.
 */
#include "app/Room.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

// The index is what gets stored, so moving a row changes what a saved number means. Levels rise
// with the index and stakes never fall.
const std::array<Room, 24> rooms = {{
    {1, 10, 50, 10},
    {2, 20, 100, 10},
    {3, 30, 200, 10},
    {4, 50, 300, 50},
    {5, 100, 500, 50},
    {7, 100, 800, 100},
    {9, 200, 1000, 100},
    {11, 200, 2000, 100},
    {13, 500, 3000, 500},
    {15, 1000, 5000, 500},
    {17, 2000, 10000, 1000},
    {20, 5000, 20000, 1000},
    {25, 10000, 30000, 1000},
    {30, 20000, 40000, 2000},
    {35, 30000, 50000, 2000},
    {40, 40000, 60000, 5000},
    {45, 50000, 75000, 5000},
    {50, 100000, 200000, 10000},
    {60, 200000, 300000, 10000},
    {70, 300000, 400000, 10000},
    {80, 400000, 500000, 10000},
    {90, 500000, 800000, 50000},
    {100, 500000, 1000000, 50000},
    {101, 500000, 2000000, 100000},
}};

int Room::selected() {
    constexpr int kDefault = 1;
    const int stored = eng::KeyValueStore::getInstance()->getIntegerForKey("selectedroom", kDefault);
    if (stored >= 0 && stored < static_cast<int>(rooms.size())) return stored;
    eng::Log::warn("rooms: stored room " + std::to_string(stored) + " is not a room; using room 1");
    return kDefault;
}

int Room::forQuickStart(int level, double chips) {
    const double half = std::floor(0.5 * chips);
    // Searches from the dearest room down, so the first match wins. Level 10 with 250 chips: half
    // is 125, row 6 needs 200, so row 5 is chosen.
    for (int row = static_cast<int>(rooms.size()) - 1; row >= 0; --row)
        if (rooms[row].minLevel <= level && static_cast<double>(rooms[row].minBid) <= half) return row;
    return 0;
}
