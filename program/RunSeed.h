#pragma once
// --seed: the run's random sources drawn from one seed while this object lives, so that the same
// seed and options replay the same run. The deals and the game's own draws always follow the
// seed; the computer seats' search too when `search` is set (the seed was given), else it keeps
// its own unpredictable source.

#include <cstdint>
#include <random>

namespace desktop {

class RunSeed {
public:
    RunSeed(std::uint32_t seed, bool search);
    ~RunSeed();
    RunSeed(const RunSeed&) = delete;
    RunSeed& operator=(const RunSeed&) = delete;

private:
    std::mt19937 deals_;
    bool search_;
};

}  // namespace desktop
