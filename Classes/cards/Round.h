#pragma once

#include <vector>

#include "cards/Card.h"

// One completed trick of the current deal.
class Round {
public:
    // The four cards in play order (the deck's own card objects).
    std::vector<Card*> cards;
    int firstPlayer = 0;
    int taker = 0;
};
