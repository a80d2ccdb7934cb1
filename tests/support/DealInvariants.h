#pragma once

#include <string>
#include <vector>

class Card;
class Game;

// What must hold after every card of a deal, checked with the rules as written here, apart from
// the match's own code: the card was legal for its holder (following suit, the two of clubs first,
// hearts and the Queen of Spades held back until broken or allowed), the right seat played it, and
// the 52 cards lie in exactly one place (a hand, or the played pile whose tail is the trick).
class DealInvariants {
public:
    DealInvariants(bool firstRoundHearts, bool queenBreaksHearts);

    // Call after each card is appended to the trick; returns what is wrong, empty when all holds.
    std::vector<std::string> afterCard(const Game& game);

    bool legal(const std::vector<Card*>& holderRest, const Card* card, const std::vector<Card*>& trickBefore) const;
    int played() const { return played_; }

private:
    bool firstRoundHearts_;
    bool queenBreaks_;
    bool broken_ = false;
    int played_ = 0;
};
