#pragma once

#include <cstdint>
#include <optional>
#include <random>

// The random draws of the computer players' play-outs and of their names. By default every draw
// comes from a fast generator of the drawing thread, seeded once from the operating system's
// random source, so the draws are uniform and unpredictable at a few nanoseconds each; the
// self-play harness and tests seed a private generator instead so that whole matches replay
// exactly (a seeded draw is the top half of a 64-bit Mersenne Twister, reduced modulo the count,
// as the recorded matches expect).
class PlayoutRandom {
public:
    static std::uint32_t next() {
        if (seeded_ != nullptr) return seededNext();
        return static_cast<std::uint32_t>(ownNext(stream_) >> 32);
    }

    // A value in [0, count); 0 when count is 0.
    static std::uint32_t below(std::uint32_t count) {
        if (count == 0) return 0;
        if (seeded_ != nullptr) return seededNext() % count;
        return static_cast<std::uint32_t>(((ownNext(stream_) >> 32) * count) >> 32);
    }

    // Seeds this thread's private generator; std::nullopt goes back to the thread's own source.
    static void seed(std::optional<std::uint64_t> seed);

private:
    // Trivially constructed, so reaching it costs no initialisation check per draw.
    struct Stream {
        std::uint64_t state;
        bool ready;
    };

    static std::uint64_t ownNext(Stream& s) {
        if (!s.ready) seedFromSystem(s);
        // SplitMix64: two multiplies per draw, full period over the 64-bit state.
        std::uint64_t z = s.state += 0x9e3779b97f4a7c15ULL;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    static std::uint32_t seededNext() { return static_cast<std::uint32_t>((*seeded_)() >> 32); }
    static void seedFromSystem(Stream& s);

    static inline thread_local Stream stream_{};
    // The thread's seeded generator while one is seeded, else null.
    static inline thread_local std::mt19937_64* seeded_ = nullptr;
};
