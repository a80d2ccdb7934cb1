#pragma once

#include "cards/HumanPlayerDelegate.h"
#include "cards/Player.h"

// The seat of the person at the device (always seat 3). Its decisions are made on the screen, so
// it only hands over cards by position.
class HumanPlayer : public Player, public HumanPlayerDelegate {
public:
    explicit HumanPlayer(std::string name);

    bool setDebug() override;
    Card* performAction(const State& state, const fdeep::model& model) override;
    Card* humanPlayedCard(int position) override;
    std::vector<int> findCardsIndexesToPass(const fdeep::model& model) override;
    void checkPlayType(const fdeep::model& model, bool playing, const State& state) override;
};
