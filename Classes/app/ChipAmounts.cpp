#include "app/ChipAmounts.h"

#include <cmath>

#include "Common/Operations.h"

int giftAmountForLevel(int level) {
    if (level <= 9) return Operations::getRandomNumber(level, level + 2) * 50;
    if (level <= 19) return Operations::getRandomNumber(level - 5, level + 5) * 100;
    if (level <= 49) return Operations::getRandomNumber(level - 10, level) * 150;
    return Operations::getRandomNumber(level - 10, level + 10) * 200;
}

int freeChipsAmountForLevel(int level) {
    if (level >= 5) return Operations::getRandomNumber(level - 4, level + 4) * 100;
    return Operations::getRandomNumber(level, level + 2) * 50;
}

int lowBalanceTopUp(double chips) { return chips < 10.0 ? static_cast<int>(std::ceil(10.0 - chips)) : 0; }
