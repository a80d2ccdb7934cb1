#pragma once

#include <memory>
#include <vector>

#include "cards/Card.h"

// The 52 cards of a match: the pile (`cards`) and the cards drawn from it (`dealtCards`).
// Card objects live in a pool shared by the deck and all its copies, so a pointer held by a hand,
// a trick, a recorded deal or a search state stays valid for as long as any of them lives, also
// after the deck has been rebuilt with fresh cards.
class Deck {
public:
    Deck();
    // Shares the card objects; the two lists are the copy's own.
    explicit Deck(const Deck* other);
    virtual ~Deck() = default;

    virtual void initDeck();
    virtual void shuffleDeck();
    virtual void printDeck();
    virtual Card* drawTop();
    virtual Card* drawCard(Suit suit, CardValue value);
    // The deck's own card for a saved card, searched among the dealt cards or in the pile, updated
    // from the saved fields; it stays in its list. Null when no card matches.
    virtual Card* drawCard(const rapidjson::Value& saved, bool dealt);
    virtual int size() const;
    virtual void restockDeck(Card* card);
    virtual bool checkDeck() const;

    // A card owned by this deck's pool but in neither list; used by code that rebuilds cards
    // (a restored match) and must hand out pointers that outlive it.
    Card* makeCard(Suit suit, CardValue value);
    Card* makeCard(const rapidjson::Value& saved);

    bool initCounter = false;
    std::vector<Card*> cards;
    std::vector<Card*> dealtCards;

private:
    void appendFullSet();

    std::shared_ptr<std::vector<std::unique_ptr<Card>>> pool_;
};
