#include "RunSeed.h"

#include "Common/Operations.h"
#include "cards/PlayoutRandom.h"
#include "cards/Shuffler.h"

namespace desktop {

// Each source gets a stream of its own, so that one drawing more often does not shift another.
RunSeed::RunSeed(std::uint32_t seed, bool search) : deals_(seed ^ 0x5eedu), search_(search) {
    Operations::setRandomSeed(seed);
    Shuffler::setSeedSource([this] { return static_cast<std::uint32_t>(deals_()); });
    if (search_) PlayoutRandom::seed(static_cast<std::uint64_t>(seed) ^ 0x5ea4c400000000ull);
}

RunSeed::~RunSeed() {
    Shuffler::setSeedSource(nullptr);
    Operations::setRandomSource(nullptr);
    if (search_) PlayoutRandom::seed(std::nullopt);
}

}  // namespace desktop
