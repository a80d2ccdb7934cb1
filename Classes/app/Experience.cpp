/*
 * Builds the threshold table once and reads it both ways: by index for a level's bounds, by binary
 * search for the level of a total. The search needs the table in ascending order.
 */
#include "app/Experience.h"

#include <algorithm>
#include <cmath>

Experience::Experience() {
    const int first[] = {0, 20, 48, 99, 159};
    std::copy(std::begin(first), std::end(first), thresholds.begin());
    for (int i = 5; i < kLevelCount; ++i) {
        double m = i < 7 ? 40.0 : 50.0;
        // Fractions are dropped at each step: entry 5 is 159 + 89.44, stored as 248.
        thresholds[static_cast<size_t>(i)] =
            static_cast<int>(std::sqrt(static_cast<double>(i)) * m + thresholds[static_cast<size_t>(i - 1)]);
    }
}

int Experience::nextLevelExperience(int level) const {
    return thresholds[static_cast<size_t>(std::clamp(level, 1, kLevelCount - 1))];
}

int Experience::currentLevelExperience(int level) const {
    if (level < 1) return 0;
    return thresholds[static_cast<size_t>(std::min(level, kLevelCount) - 1)];
}

int Experience::levelFor(int experience) const {
    const auto reached = std::upper_bound(thresholds.begin(), thresholds.end(), experience);
    return std::max(1, static_cast<int>(reached - thresholds.begin()));
}
