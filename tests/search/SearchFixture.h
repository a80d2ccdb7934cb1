#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "app/Settings.h"
#include "cards/Deck.h"
#include "cards/State.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

// A hand-built deal position: which cards were played, which are still held, the open trick.
// Runs against a fresh in-memory profile; `rules` is its settings record.
class SearchFixture : public ::testing::Test {
protected:

    static std::vector<Card*> sorted(std::vector<Card*> list) {
        std::sort(list.begin(), list.end(), [](const Card* a, const Card* b) { return a->compareTo(b) < 0; });
        return list;
    }

    // `played` are the cards of the deal already played (the open trick's last), `held` the cards
    // still in some hand.
    State position(const std::string& played, const std::string& held, int trickCards, int seat,
                   bool heartsBroken = false) {
        Deck& deck = decks_.emplace_back();
        deck.cards = cards.cards(played);
        deck.dealtCards = cards.cards(held);
        std::vector<Card*> trick(deck.cards.end() - trickCards, deck.cards.end());
        return State(&deck, trick, {0, 0, 0, 0}, heartsBroken, seat);
    }

    InMemoryProfile profile;
    Settings& rules = *settings;
    TestCards cards;

private:
    std::deque<Deck> decks_;
};
