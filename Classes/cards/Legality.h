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

    // Inline: the play-outs ask it once per trick with the rules known at the call.
    static bool allows(int card, const Hand& hand, const Position& position, Rules rules);
    // The counts of a list of cards; the led suit is the lead's, when there is one.
    static Hand handOf(const std::vector<Card*>& cards, int lead, bool holdsCard);
    // The trick's first card as a Position's lead.
    static int leadOf(const std::vector<Card*>& trick);

private:
    static constexpr int kTwoOfClubs_ = static_cast<int>(Suit::Clubs) * 13 + static_cast<int>(CardValue::Two);
    static constexpr int kQueenOfSpades_ = static_cast<int>(Suit::Spades) * 13 + static_cast<int>(CardValue::Queen);
    static constexpr int kHeartsSuit_ = static_cast<int>(Suit::Hearts);
};

inline bool Legality::allows(int card, const Hand& hand, const Position& position, Rules rules) {
    if (position.firstCardOfDeal && card != kTwoOfClubs_) return false;

    const bool broken = position.heartsBroken;
    const bool handOnlyHearts = hand.hearts == hand.size;
    const bool heartsAndQueen = hand.hearts == hand.size - 1 && hand.holdsQueenOfSpades;
    // Hearts and the Queen of Spades wait for hearts to be broken unless nothing else is left.
    auto heartHeldBack = [&](bool queenBesidesAllowed) {
        return !broken && card / 13 == kHeartsSuit_ && !handOnlyHearts && !(queenBesidesAllowed && heartsAndQueen);
    };
    const bool othersAllHearts = hand.hearts == hand.size - (hand.holdsCard ? 1 : 0);
    const bool queenHeldBack = !broken && card == kQueenOfSpades_ && !othersAllHearts;

    if (position.lead < 0) {
        switch (rules) {
            case Rules::Relaxed: return !heartHeldBack(false);
            case Rules::Full: return !heartHeldBack(false) && !queenHeldBack;
            case Rules::Match: return !heartHeldBack(true) && !queenHeldBack;
        }
    }
    if (card / 13 != position.lead / 13 && hand.holdsLedSuit) return false;
    if (rules == Rules::Relaxed) return true;
    // The first trick is free of points unless the option allows them.
    const bool firstTrick = position.lead == kTwoOfClubs_ && !position.firstRoundHearts;
    return !(firstTrick && (heartHeldBack(true) || queenHeldBack));
}

