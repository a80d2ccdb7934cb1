#include "cards/PlayoutRandom.h"

#include <pthread.h>

#include <cstdlib>
#include <random>

namespace {

thread_local std::mt19937_64 seededEngine;

}  // namespace

void PlayoutRandom::seedFromSystem(Stream& s) {
    // A forked child must not repeat its parent's draws: it seeds itself anew on its first draw.
    static const bool forkHandled =
        pthread_atfork(nullptr, nullptr, [] { stream_.ready = false; }) == 0;
    (void)forkHandled;
    arc4random_buf(&s.state, sizeof s.state);
    s.ready = true;
}

void PlayoutRandom::seed(std::optional<std::uint64_t> seed) {
    if (seed) seededEngine.seed(*seed);
    seeded_ = seed ? &seededEngine : nullptr;
}
