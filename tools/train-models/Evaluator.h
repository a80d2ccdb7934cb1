#pragma once

#include <cstdint>
#include <string>

#include "fdeep/model.h"

// Measures a play model at seat 3 against three search players at the game's strength: the
// mean points per deal of seat 3 when it is a network seat, a seat that plays a random legal
// card, and a search player, over the same deals.
class Evaluator {
public:
    struct Result {
        double network = 0, random = 0, search = 0;
        int refused = 0;  // cards the network seat chose that the rules refuse
    };

    static Result run(const fdeep::model& playModel, int deals, std::uint32_t seed);
    static std::string describe(const Result& result, int deals);
};
