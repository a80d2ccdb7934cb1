#pragma once

class Card;

// Hands over the card the human touched, by its hand position.
class HumanPlayerDelegate {
public:
    virtual ~HumanPlayerDelegate() = default;
    virtual Card* humanPlayedCard(int position) = 0;
};
