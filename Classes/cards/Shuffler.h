#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class Card;

// Shuffles hands and piles. Every shuffle seeds a fresh 32-bit Mersenne Twister with one seed, so
// no generator state survives between calls. Seeds come from "/dev/urandom" (time and address
// entropy when it cannot be read); tests and harnesses install their own seed source to replay deals.
class Shuffler {
public:
    using SeedSource = std::function<std::uint32_t()>;

    // Fisher-Yates walk from the front: position k swaps with k + j, j uniform in [0, n-1-k].
    static void shuffle(std::vector<Card*>& cards);
    static std::uint32_t nextSeed();
    // An empty source restores the system seed.
    static void setSeedSource(SeedSource source);
    // One value of the random device at `devicePath`, or the fallback entropy when it cannot be read.
    static std::uint32_t systemSeed(const char* devicePath = "/dev/urandom");
};
