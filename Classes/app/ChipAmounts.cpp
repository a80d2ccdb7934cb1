#include "app/ChipAmounts.h"

#include <algorithm>
#include <cmath>

#include "Common/Operations.h"
#include "app/Experience.h"
#include "app/Settings.h"

namespace {

// The profile's level is reconciled at start, but these are reached with any int: beyond the
// table's levels the arithmetic would overflow.
int inTable(int level) { return std::clamp(level, 1, Experience::kLevelCount); }

}  // namespace

int giftAmountForLevel(int level) {
    level = inTable(level);
    if (level <= 9) return Operations::getRandomNumber(level, level + 2) * 50;
    if (level <= 19) return Operations::getRandomNumber(level - 5, level + 5) * 100;
    if (level <= 49) return Operations::getRandomNumber(level - 10, level) * 150;
    return Operations::getRandomNumber(level - 10, level + 10) * 200;
}

int freeChipsAmountForLevel(int level) {
    level = inTable(level);
    if (level >= 5) return Operations::getRandomNumber(level - 4, level + 4) * 100;
    return Operations::getRandomNumber(level, level + 2) * 50;
}

int lowBalanceTopUp(double chips) { return chips < 10.0 ? Settings::chipsToInt(std::ceil(10.0 - chips)) : 0; }
