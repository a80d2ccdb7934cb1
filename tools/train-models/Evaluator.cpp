/*
 * Compares three ways of filling seat 3 by playing the same number of deals with each. Every
 * comparison builds its own players and table and restarts all random sources from one seed, so
 * the differences come from the player and not from the cards. The model is handed to every seat's
 * decision call, and the random seat bypasses that call altogether.
 */
#include "Evaluator.h"

#include <array>
#include <memory>
#include <random>
#include <sstream>

#include "DealTable.h"
#include "cards/AIPlayer.h"
#include "cards/MCTSPlayer.h"
#include "cards/PlayoutRandom.h"
#include "cards/Shuffler.h"

namespace {

enum class Seat3 { Network, Random, Search };

// Gives the average for one kind of player. deals must be above zero because the total is divided
// by it.
double meanPoints(Seat3 kind, const fdeep::model& model, int deals, std::uint32_t seed, int& refused) {
    // The same deals and play-outs for every kind of seat 3.
    std::mt19937 seeds(seed);
    Shuffler::setSeedSource([&seeds] { return static_cast<std::uint32_t>(seeds()); });
    PlayoutRandom::seed(seed);
    // The random seat has its own generator, so its draws do not use up seeds meant for shuffling.
    std::mt19937 rng(seed);

    std::array<std::unique_ptr<Player>, 4> seats;
    for (int s = 0; s < 3; ++s) seats[s] = std::make_unique<MCTSPlayer>("search" + std::to_string(s));
    if (kind == Seat3::Search)
        seats[3] = std::make_unique<MCTSPlayer>("seat3");
    else
        seats[3] = std::make_unique<AIPlayer>("seat3", Player::enumAllowedPlays::Plain);
    for (int s = 0; s < 4; ++s) seats[s]->setPlayerIndex(s);
    DealTable table({seats[0].get(), seats[1].get(), seats[2].get(), seats[3].get()});

    long total = 0;
    for (int d = 0; d < deals; ++d) {
        table.deal();
        table.play([&](int seat, const State& state, const std::vector<int>& legal) -> Card* {
            Player& player = *seats[seat];
            if (seat == 3 && kind == Seat3::Random) {
                // A draw of 7 with three legal cards picks legal[1]. The seat removes the card
                // itself, as the table expects it to have left the hand already.
                Card* card = player.hand[legal[rng() % legal.size()]];
                player.removeFromHand(card);
                return card;
            }
            return player.performAction(state, model);
        });
        // The table clears its points at the start of each play, so they are added up here deal by
        // deal.
        total += table.points()[3];
    }
    // The count runs over all deals of this table; for the other kinds the argument is left
    // untouched.
    if (kind == Seat3::Network) refused = table.refusedCards();
    return static_cast<double>(total) / deals;
}

}  // namespace

Evaluator::Result Evaluator::run(const fdeep::model& playModel, int deals, std::uint32_t seed) {
    Result r;
    r.network = meanPoints(Seat3::Network, playModel, deals, seed, r.refused);
    // Takes the place of the refusal count for the two kinds that do not report one.
    int unused = 0;
    r.random = meanPoints(Seat3::Random, playModel, deals, seed, unused);
    r.search = meanPoints(Seat3::Search, playModel, deals, seed, unused);
    return r;
}

std::string Evaluator::describe(const Result& r, int deals) {
    std::ostringstream out;
    out << "seat 3 over " << deals << " deals against three search players, mean points per deal: network "
        << r.network << ", random legal card " << r.random << ", search player " << r.search << "; refused network cards "
        << r.refused << "\n";
    return out.str();
}
