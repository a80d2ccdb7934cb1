#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "cards/Player.h"

class Game;

// A computer seat for tests until the search player sits at the table. It asks the match's rules
// (check only) and plays the first or a random legal card; scripted answers come first, so a test
// can make it answer with a card the rules refuse.
class TestSeat : public Player {
public:
    enum class Mode { FirstLegal, RandomLegal };

    TestSeat(std::string name, Mode mode, std::uint32_t seed = 1);

    void attach(Game* game) { game_ = game; }
    // Answers used before the rules are asked, e.g. "QS"; an unheld card makes the seat answer null.
    void script(const std::string& texts);

    bool setDebug() override { return wantsDebug; }
    Card* performAction(const State& state, const fdeep::model& model) override;
    Card* humanPlayedCard(int position) override;
    std::vector<int> findCardsIndexesToPass(const fdeep::model& model) override;
    void checkPlayType(const fdeep::model& model, bool playing, const State& state) override;

    bool wantsDebug = false;
    // performAction calls, and those answered from the rules.
    int answers = 0;
    int ruleAnswers = 0;

private:
    Card* takeAt(std::size_t position);

    Mode mode_;
    std::mt19937 random_;
    Game* game_ = nullptr;
    std::deque<std::string> script_;
};
