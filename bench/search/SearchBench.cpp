// One search decision of a computer seat at several hand sizes, from positions reached by playing
// real seeded deals forward with the search players themselves.

#include <benchmark/benchmark.h>

#include <random>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "cards/Game.h"
#include "cards/MCTSPlayer.h"
#include "cards/PlayoutRandom.h"
#include "cards/QuietTable.h"
#include "cards/Shuffler.h"
#include "engine/storage/KeyValueStore.h"
#include "fdeep/model.h"

namespace {

// Deals a match with four search seats and plays it until seat 0 is to move holding `handSize`
// cards.
struct Position {
    explicit Position(int handSize) {
        eng::KeyValueStore::openInMemory();
        if (!settings) settings = new Settings();
        settings->setNumberOfGamesPlayed(1);
        settings->setNumberOfGamesUpperLimit(0);
        Shuffler::setSeedSource([this] { return static_cast<std::uint32_t>(random()); });
        PlayoutRandom::seed(42);
        for (auto& seat : seats) seat = std::make_unique<MCTSPlayer>("Seat");
        game = std::make_unique<Game>(&deck, seats[0].get(), seats[1].get(), seats[2].get(), seats[3].get(), &table);
        // Seat 0 must not open the deal: its full-hand decision would be the two of clubs, no search.
        do {
            game->playNewGame();
        } while (game->firstPlayer == 0);
        while (!(seatToMove() == 0 && game->players[0]->handSize() == handSize)) {
            const int seat = seatToMove();
            Player* player = game->players[static_cast<std::size_t>(seat)];
            player->trickView = game->trick;
            player->heartsBroken = game->heartsBroken;
            Card* card = player->performAction(state(seat), model);
            if (!game->checkRound(card, seat, false)) {
                player->addToHand(card);
                player->sortHand();
                for (Card* c : player->hand)
                    if (game->checkRound(c, seat, true)) card = c;
                player->removeFromHand(card);
                game->checkRound(card, seat, false);
            }
            game->trick.push_back(card);
            game->deck->restockDeck(card);
            if (game->trick.size() == 4) {
                const int taker = game->findTaker(game->firstPlayer);
                game->handPoints[static_cast<std::size_t>(taker)] += game->calculatePoints();
                game->firstPlayer = taker;
                game->trick.clear();
            }
        }
        seats[0]->trickView = game->trick;
        seats[0]->heartsBroken = game->heartsBroken;
    }

    int seatToMove() const { return Game::seatAt(game->firstPlayer + static_cast<int>(game->trick.size())); }
    State state(int seat) const {
        State s(game->deck, game->trick, game->handPoints, game->heartsBroken, seat);
        s.firstRoundHearts = settings->firstRoundHearts;
        return s;
    }

    QuietTable table;
    std::mt19937 random{20261229};
    Deck deck;
    std::array<std::unique_ptr<MCTSPlayer>, 4> seats;
    std::unique_ptr<Game> game;
    fdeep::model model;
};

// The search at one position; `ownSource`: the play-outs draw from the game's own random source,
// as in the game, instead of the seeded generator.
void decide(benchmark::State& bench, bool ownSource) {
    Position position(static_cast<int>(bench.range(0)));
    MCTSPlayer& seat = *position.seats[0];
    const State state = position.state(0);
    if (ownSource) PlayoutRandom::seed(std::nullopt);
    for (auto _ : bench) {
        const std::vector<Card*> hand = seat.hand;
        Card* card = seat.performAction(state, position.model);
        benchmark::DoNotOptimize(card);
        seat.hand = hand;
    }
}

void SearchDecision(benchmark::State& bench) { decide(bench, false); }
void SearchDecisionOwnSource(benchmark::State& bench) { decide(bench, true); }
BENCHMARK(SearchDecision)->Arg(13)->Arg(7)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchDecisionOwnSource)->Arg(13)->Arg(7)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
