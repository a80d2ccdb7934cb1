#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "app/Settings.h"
#include "cards/Deck.h"
#include "cards/State.h"
#include "support/TestCards.h"

// A hand-built deal position: which cards were played, which are still held, the open trick.
// Installs its own Settings record as the global one.
class SearchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = settings;
        settings = &rules;
    }
    void TearDown() override { settings = saved_; }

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

    Settings rules;
    TestCards cards;

private:
    Settings* saved_ = nullptr;
    std::deque<Deck> decks_;
};
