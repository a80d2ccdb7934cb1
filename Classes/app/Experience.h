#pragma once
// Cumulative experience thresholds: entry i is the total at which level i + 1 begins.

#include <array>

class Experience {
public:
    static constexpr int kLevelCount = 2900;

    Experience();

    /// The total at which level + 1 begins. The level is clamped to 1..2899, so the top level
    /// shows its own threshold as the target instead of reading past the table.
    int nextLevelExperience(int level) const;
    /// The total at which the level began; 0 below level 1.
    int currentLevelExperience(int level) const;
    /// The level of a total: the number of thresholds at or below it (1 for anything below 20).
    int levelFor(int experience) const;

    std::array<int, kLevelCount> thresholds{};
};
