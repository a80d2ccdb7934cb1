#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Card;
class Deck;
class Player;
class State;

// One deal played in memory by the full rules (the search state's legality test) between four
// seats, without passing. Each turn asks a callback for the seat's card; a card the rules
// refuse, or none, is counted and replaced by the seat's first legal card.
class DealTable {
public:
    // The seat's card, already removed from its hand.
    using Turn = std::function<Card*(int seat, const State& state, const std::vector<int>& legal)>;

    explicit DealTable(std::array<Player*, 4> seats);
    ~DealTable();

    // Shuffles a fresh deck and deals sorted hands of 13.
    void deal();
    void play(const Turn& turn);

    const std::vector<int>& points() const { return points_; }
    // The seat that took all 26 points of the deal, or -1.
    int moonShooter() const;
    int refusedCards() const { return refused_; }

private:
    std::array<Player*, 4> seats_;
    std::unique_ptr<Deck> deck_;
    std::vector<Card*> trick_;
    std::vector<int> points_;
    bool heartsBroken_ = false;
    int refused_ = 0;
};
