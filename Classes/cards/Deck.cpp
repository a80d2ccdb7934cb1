/*
 * Moves card pointers between the undealt pile and the list of dealt cards, while the pool owns
 * the objects themselves. Drawing takes a card from the pile and records it as dealt, and
 * restocking reverses that. Rebuilding only adds to the pool, so older pointers keep pointing at
 * live cards.
 */
#include "cards/Deck.h"

#include <algorithm>

#include "cards/Shuffler.h"

Deck::Deck() : pool_(std::make_shared<std::vector<std::unique_ptr<Card>>>()) {
    initCounter = true;
    appendFullSet();
    initCounter = false;
    shuffleDeck();
}

Deck::Deck(const Deck* other)
    : initCounter(other->initCounter), cards(other->cards), dealtCards(other->dealtCards), pool_(other->pool_) {}

Card* Deck::makeCard(Suit suit, CardValue value) {
    pool_->push_back(std::make_unique<Card>(suit, value));
    return pool_->back().get();
}

Card* Deck::makeCard(const rapidjson::Value& saved) {
    pool_->push_back(std::make_unique<Card>(saved));
    return pool_->back().get();
}

void Deck::appendFullSet() {
    for (int s = 0; s < 4; ++s) {
        for (int v = 0; v < 13; ++v) {
            cards.push_back(makeCard(static_cast<Suit>(s), static_cast<CardValue>(v)));
        }
    }
}

// Runs only while initCounter is set, and clears it again. The set is appended, so the caller
// empties both lists first, as Game::initNewGame does; otherwise the pile would hold duplicates.
void Deck::initDeck() {
    if (!initCounter) {
        return;
    }
    appendFullSet();
    initCounter = false;
}

void Deck::shuffleDeck() { Shuffler::shuffle(cards); }

void Deck::printDeck() {}

Card* Deck::drawTop() {
    if (cards.empty()) {
        return nullptr;
    }
    Card* card = cards.back();
    cards.pop_back();
    dealtCards.push_back(card);
    return card;
}

Card* Deck::drawCard(Suit suit, CardValue value) {
    auto found = std::find_if(cards.begin(), cards.end(), [&](const Card* c) { return c->is(suit, value); });
    if (found == cards.end()) {
        return nullptr;
    }
    Card* card = *found;
    dealtCards.push_back(card);
    cards.erase(found);
    return card;
}

Card* Deck::drawCard(const rapidjson::Value& saved, bool dealt) {
    const Card probe(saved);
    std::vector<Card*>& list = dealt ? dealtCards : cards;
    auto found = std::find_if(list.begin(), list.end(), [&](const Card* c) { return c->equals(&probe); });
    if (found == list.end()) {
        return nullptr;
    }
    (*found)->setValues(saved);
    return *found;
}

int Deck::size() const { return static_cast<int>(cards.size()); }

// The card joins the pile even when it is not among the dealt cards: restocking one that already
// lies in a full pile gives 53 entries, and checkDeck answers false.
void Deck::restockDeck(Card* card) {
    cards.push_back(card);
    auto found = std::find(dealtCards.begin(), dealtCards.end(), card);
    if (found != dealtCards.end()) {
        dealtCards.erase(found);
    }
}

bool Deck::checkDeck() const { return cards.size() == 52 && dealtCards.empty(); }
