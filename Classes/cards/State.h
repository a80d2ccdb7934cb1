#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/Card.h"
#include "cards/Deck.h"
#include "cards/RuleOptions.h"

// A snapshot of one deal taken for the seat about to play, which the search plays forward on its
// own copies: the cards played and still held (its own deck lists), the open trick, the deal's
// points per seat, hearts broken and the seat. Nothing done to a state touches the match.
//
// A by-value copy shares the deck lists with its source; State(const State*) is the deep copy that
// the search plays forward. The deck copy lives as long as any state refers to it.
class State {
public:
    State(const Deck* deck, const std::vector<Card*>& trick, const std::vector<int>& handPoints,
          bool heartsBroken, int seat);
    explicit State(const State* other);
    State(const State&) = default;
    State& operator=(const State&) = default;
    State(State&&) = default;
    State& operator=(State&&) = default;
    virtual ~State() = default;

    virtual int getRoundNumber() const;
    // The deal is not over.
    virtual bool isGameValid() const;
    virtual bool validRound() const;
    // No card of the deal has been played.
    virtual bool firstMove() const;
    virtual bool firstInRound() const;
    virtual int getScore() const;
    virtual bool isInMyHand(const Card* card, const std::vector<Card*>& list) const;
    // Moves the held card equal to `card` onto the trick; nothing when nobody holds it.
    virtual void playCard(const Card* card);
    virtual bool hasAllHearts(const std::vector<Card*>& list) const;
    // Whether the holder of `hand` may play the card now. checkOnly: the card is still in the
    // hand and nothing changes. relaxed: the search's own looser rules.
    virtual bool checkRound(const Card* card, const std::vector<Card*>& hand, bool checkOnly, bool relaxed);
    // Hearts and the Queen of Spades in the trick (the Jack of Diamonds counts nothing here).
    virtual int calculatePoints() const;
    virtual int findTaker(int leader) const;
    // Plays the seat's card and everything up to its next turn; -1 when the card is not allowed,
    // else the points the seat took with this trick.
    virtual int advance(const Card* card, const std::vector<Card*>& myHand);

    int FindCardIndex(Suit suit, CardValue value, int first, int last, const std::vector<Card*>& list) const;
    int getNumberOfCardsInSuit(Suit suit, int first, int last, const std::vector<Card*>& list) const;
    void InitializeInstanceFields();

    bool hasDeck() const { return deck != nullptr; }
    // The deal's rule options, with firstRoundHearts for the search's rule layer.
    void takeRules(const RuleOptions& deal) {
        rules = deal;
        firstRoundHearts = deal.firstRoundHearts;
    }

    std::shared_ptr<Deck> deck;
    std::vector<Card*> trick;
    std::vector<int> handPoints;
    bool heartsBroken = false;
    int seat = 0;
    bool firstRoundHearts = false;
    // The options checkRound plays by: the settings' when the state is built, the deal's once the
    // match model has handed them over (takeRules).
    RuleOptions rules = RuleOptions::fromSettings();

private:
    friend class SearchDeal;

    // No unseen card was left to draw (an inconsistent position): the play-out ends as it stands.
    bool stalled_ = false;
};
