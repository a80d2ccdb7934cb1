#pragma once

#include <cstdint>
#include <optional>

// The random draws of the computer players' play-outs and of their names. By default every draw
// is the C library's arc4random; the self-play harness and tests seed a private generator instead
// so that whole matches replay exactly.
class PlayoutRandom {
public:
    static std::uint32_t next();
    // A value in [0, count); 0 when count is 0.
    static std::uint32_t below(std::uint32_t count);
    // Seeds the private generator; std::nullopt goes back to arc4random.
    static void seed(std::optional<std::uint64_t> seed);
};
