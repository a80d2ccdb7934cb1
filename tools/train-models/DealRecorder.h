#pragma once

#include <array>
#include <memory>
#include <random>
#include <vector>

#include "Mlp.h"
#include "cards/EmbeddedModels.h"

class Card;
class DealTable;
class MixPlayer;
class State;

// Plays whole deals in memory and records the decisions the networks learn from. Every seat
// is a mixed player held at level 0, so its search player takes each decision while its
// network part encodes the situation exactly as a network seat would see it.
//
// A deal either has four searching seats, or one seat that tries to shoot the moon by a
// simple rule (play the highest legal card; pass the three lowest cards) against three
// searching seats. What is learnt:
//   play models   the search player's card (normal), its card while another seat holds every
//                 point taken so far (defend), the rule's card (moon shot); one sample per
//                 legal card, 1 for the card chosen
//   pass models   the search player's three cards (normal) or the rule's (moon shot), against
//                 a few other three-card sets of the same hand
//   checks        a dealt hand: 1 when the rule shot the moon with it; a position: 1 when no
//                 other seat shot the moon in that deal
class DealRecorder {
public:
    using Samples = std::array<std::vector<Mlp::Sample>, EmbeddedModels::Count>;

    // The search players decide with `teacherIterations` search iterations per card.
    DealRecorder(std::uint32_t seed, int teacherIterations);
    ~DealRecorder();

    // Plays one deal; shooterSeat -1 for four searching seats.
    void playDeal(int shooterSeat, Samples& samples);

    int moonShots() const { return moonShots_; }

private:
    struct PendingCheck {
        std::vector<float> features;
        int seat;
    };

    void recordPasses(int shooterSeat, Samples& samples);
    Card* playTurn(int seat, int shooterSeat, const State& state, const std::vector<int>& legal,
                   const std::vector<int>& points, Samples& samples, std::vector<PendingCheck>& checks);
    // The shoot rule: the highest legal card, the higher suit on equal values.
    static int highestCard(const std::vector<Card*>& hand, const std::vector<int>& legal);
    static std::vector<int> lowestThree(const std::vector<Card*>& hand);
    void addPlaySamples(std::vector<Mlp::Sample>& out, MixPlayer& seat, const std::vector<float>& features,
                        const std::vector<int>& legal, int chosenPosition);

    std::mt19937 rng_;
    std::array<std::unique_ptr<MixPlayer>, 4> seats_;
    std::unique_ptr<DealTable> table_;
    int moonShots_ = 0;
};
