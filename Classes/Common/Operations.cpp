/*
 * Supplies random whole numbers and replaces text. A whole-number draw first asks the scripted
 * function, if one is set; otherwise, like the float draw, it takes one 32-bit seed and builds a
 * fresh Mersenne Twister for that single result. The seed comes from the installed source or,
 * without one, from the system's random device, with a mix of clock, address and counter behind
 * it. One mutex guards both replaceable functions.
 */
#include "Common/Operations.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <utility>

namespace {

std::mutex g_sourceMutex;
std::function<uint32_t()> g_seedSource;
std::function<int(int, int)> g_scriptedDraws;

uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Without a random device the game still has to deal; the clock, a stack address and a counter
// make seeds that differ from call to call.
uint32_t fallbackSeed() {
    // The counter needs no lock of its own: it is reached only through nextSeed, which holds
    // g_sourceMutex.
    static uint64_t counter = 0;
    int local = 0;
    uint64_t entropy = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                       (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&local)) << 16) ^ ++counter;
    return static_cast<uint32_t>(mix(entropy));
}

uint32_t deviceSeed() {
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fallbackSeed();
    uint32_t value = 0;
    ssize_t got = ::read(fd, &value, sizeof value);
    ::close(fd);
    // A failed read returns -1 and a short one fewer than four bytes; both take the fallback.
    return got == static_cast<ssize_t>(sizeof value) ? value : fallbackSeed();
}

uint32_t nextSeed() {
    std::lock_guard lock(g_sourceMutex);
    // The source runs with the lock held, so threads take turns on the generator of setRandomSeed.
    // It must not call the setters or draw numbers itself, since the mutex is not recursive.
    return g_seedSource ? g_seedSource() : deviceSeed();
}

}  // namespace

void Operations::setRandomSource(std::function<uint32_t()> seedSource) {
    std::lock_guard lock(g_sourceMutex);
    g_seedSource = std::move(seedSource);
}

void Operations::setRandomSeed(uint32_t seed) {
    auto generator = std::make_shared<std::mt19937>(seed);
    // The shared pointer lets every copy of this function advance the same generator.
    setRandomSource([generator] { return static_cast<uint32_t>((*generator)()); });
}

void Operations::setScriptedDraws(std::function<int(int low, int high)> draw) {
    std::lock_guard lock(g_sourceMutex);
    g_scriptedDraws = std::move(draw);
}

int Operations::getRandomNumber(int low, int high) {
    if (low > high) return low;
    std::function<int(int, int)> scripted;
    {
        std::lock_guard lock(g_sourceMutex);
        // Copied out so that the script runs unlocked and may itself draw or call the setters.
        scripted = g_scriptedDraws;
    }
    if (scripted) return scripted(low, high);
    std::mt19937 generator(nextSeed());
    return std::uniform_int_distribution<int>(low, high)(generator);
}

float Operations::getRandomNumber(float low, float high) {
    // Written as a negation so that a not-a-number bound also ends here.
    if (!(low <= high)) return low;
    // Truncated in 64 bits: a bound above 2^32 chips would wrap (or be undefined) in 32.
    auto whole = [](float v) -> uint64_t {
        if (!(v > 0.f)) return 0;
        // 1.8e19 lies just under 2^64, so the cast below stays in range.
        if (v >= 1.8e19f) return UINT64_MAX;
        return static_cast<uint64_t>(v);
    };
    uint64_t lo = whole(low);
    uint64_t hi = whole(high);
    if (lo == hi) return low;
    std::mt19937 generator(nextSeed());
    uint64_t k = std::uniform_int_distribution<uint64_t>(0, hi - lo)(generator);
    return low + static_cast<float>(k);
}

void Operations::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern would match without moving forward, and the loop would not end.
    if (from.empty()) return;
    std::string result;
    size_t start = 0;
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, start)) {
        // Inserted text goes to a separate string and is not scanned again: "a" to "aa" turns
        // "aba" into "aabaa".
        result.append(text, start, pos - start).append(to);
        start = pos + from.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}
