#pragma once

#include <vector>

#include "cards/Card.h"

// The computer seats' rule of thumb for the three cards to pass, shared by the match model's own
// choice and the search player's: the high spades from a short spade suit, the high hearts, then
// the shorter minor suit from the top, the other minor, and the lower hearts and spades.
class PassHeuristic {
public:
    // Up to three positions of the (sorted) hand in the order picked; fewer when the rule finds
    // fewer, which leaves the choice to the caller.
    static std::vector<int> positions(const std::vector<Card*>& hand);
};
