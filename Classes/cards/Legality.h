#pragma once

#include <vector>

#include "cards/Card.h"

// Which card may be played: the one body of the rules behind every legality test of the game
// (the match's, the search state's and the search player's test of the real position). It only
// answers; recording what a played card changes (hearts broken, the two of clubs or the Jack of
// Diamonds played) stays with each caller, since each records different things.
class Legality {
public:
    // The three sets of rules in use. They differ in two points only: the search state's full
    // rules refuse a heart lead from a hand of hearts and the Queen of Spades, which the match
    // allows; its relaxed rules (the play-outs) let the Queen of Spades lead and leave the first
    // trick unrestricted.
    enum class Rules { Match, Full, Relaxed };

    // The holder's hand as the rules see it.
    struct Hand {
        int size = 0;
        int hearts = 0;
        bool holdsQueenOfSpades = false;
        bool holdsLedSuit = false;
        // The tested card is still in the hand (a check before playing it).
        bool holdsCard = false;
    };

    // Cards are keys (CardQueries::keyOf), so that the search's card sets can ask too.
    struct Position {
        // The trick's first card; -1 when the card leads.
        int lead = -1;
        // No card of the deal has been played: only the Two of Clubs may open it.
        bool firstCardOfDeal = false;
        bool heartsBroken = false;
        bool firstRoundHearts = false;
    };

    static bool allows(int card, const Hand& hand, const Position& position, Rules rules);
    // The counts of a list of cards; the led suit is the lead's, when there is one.
    static Hand handOf(const std::vector<Card*>& cards, int lead, bool holdsCard);
    // The trick's first card as a Position's lead.
    static int leadOf(const std::vector<Card*>& trick);
};
