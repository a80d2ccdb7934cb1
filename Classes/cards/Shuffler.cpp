/*
 * Puts card lists in random order and decides where the seed of each order comes from. shuffle
 * asks nextSeed once per call, and nextSeed prefers the installed source to the system device. The
 * installed source is shared by every caller, so a replay has to set it before the first shuffle
 * it wants to repeat.
 */
#include "cards/Shuffler.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

namespace {

Shuffler::SeedSource& seedSource() {
    static Shuffler::SeedSource source;
    return source;
}

// Without a readable random device the game must still deal: mix the clock, a stack address and a
// call counter so two shuffles in the same tick still differ.
std::uint32_t fallbackSeed() {
    static std::uint32_t counter = 0;
    const int local = 0;
    auto mixed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    mixed ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&local)) << 16;
    mixed ^= static_cast<std::uint64_t>(++counter) * 0x9E3779B97F4A7C15ull;
    std::seed_seq seq{static_cast<std::uint32_t>(mixed), static_cast<std::uint32_t>(mixed >> 32)};
    std::uint32_t out = 0;
    seq.generate(&out, &out + 1);
    return out;
}

}  // namespace

std::uint32_t Shuffler::systemSeed(const char* devicePath) {
    std::FILE* device = std::fopen(devicePath, "rb");
    if (device == nullptr) {
        return fallbackSeed();
    }
    std::uint32_t value = 0;
    const std::size_t got = std::fread(&value, sizeof value, 1, device);
    std::fclose(device);
    return got == 1 ? value : fallbackSeed();
}

std::uint32_t Shuffler::nextSeed() {
    const SeedSource& source = seedSource();
    return source ? source() : systemSeed();
}

void Shuffler::setSeedSource(SeedSource source) { seedSource() = std::move(source); }

void Shuffler::shuffle(std::vector<Card*>& cards) {
    // The seed is drawn before the size check, so an empty or one-card list still uses up one
    // value of an installed source and a replayed sequence keeps its place.
    std::mt19937 generator(nextSeed());
    const std::size_t n = cards.size();
    if (n < 2) {
        return;
    }
    for (std::size_t k = 0; k + 1 < n; ++k) {
        std::uniform_int_distribution<std::size_t> draw(0, n - 1 - k);
        const std::size_t j = draw(generator);
        if (j != 0) {
            std::swap(cards[k], cards[k + j]);
        }
    }
}
