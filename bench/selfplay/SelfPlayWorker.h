#pragma once

#include <cstdint>
#include <string>

#include "selfplay/SelfPlayOptions.h"
#include "selfplay/SelfPlayStats.h"

// Plays a share of the matches in this process: three search players at seats 0-2 and the seat-3
// policy at the human's seat, through the real turn loop, against an in-memory profile, checking
// the card partition and the legality of every card as it goes.
class SelfPlayWorker {
public:
    // `scratch` is this worker's own folder for the saved file (--save-restore), with its
    // trailing "/"; the run's ScratchDirectory owns it.
    SelfPlayWorker(const SelfPlayOptions& options, std::uint64_t seed, std::string scratch);
    SelfPlayStats run(int matches);

private:
    void playMatch(SelfPlayStats& stats, std::uint64_t matchSeed);

    const SelfPlayOptions& options_;
    std::uint64_t seed_;
    std::string scratch_;
};
