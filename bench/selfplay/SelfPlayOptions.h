#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Command line of hearts-selfplay.
struct SelfPlayOptions {
    // Who plays seat 3 (the human's seat, driven by calls like the table drives it).
    // Ai: a network seat on the match's embedded models; Mix: a mixed player at level 2.
    enum class Policy { Random, Lowest, Mcts, Ai, Mix };

    int matches = 100;
    std::uint64_t seed = 1;
    Policy seat3 = Policy::Mcts;
    int seat3Iterations = 13;
    int losingScore = 100;
    bool passing = false;
    bool jackOfDiamonds = false;
    bool queenOfSpades = false;
    bool firstRoundHearts = false;
    bool moonAddsToOpponents = true;
    int jobs = 1;
    bool json = false;
    bool saveRestore = false;

    // Parsed options, or the message explaining what is wrong.
    static std::optional<SelfPlayOptions> parse(int argc, char** argv, std::string& error);
    static const char* usage();
    std::string policyName() const;
};
