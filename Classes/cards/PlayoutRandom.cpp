#include "cards/PlayoutRandom.h"

#include <cstdlib>
#include <random>

namespace {

struct SeededSource {
    bool active = false;
    std::mt19937_64 engine;
};

SeededSource& source() {
    static SeededSource s;
    return s;
}

}  // namespace

std::uint32_t PlayoutRandom::next() {
    SeededSource& s = source();
    if (s.active) return static_cast<std::uint32_t>(s.engine() >> 32);
    return arc4random();
}

std::uint32_t PlayoutRandom::below(std::uint32_t count) {
    return count == 0 ? 0 : next() % count;
}

void PlayoutRandom::seed(std::optional<std::uint64_t> seed) {
    SeededSource& s = source();
    s.active = seed.has_value();
    if (seed) s.engine.seed(*seed);
}
