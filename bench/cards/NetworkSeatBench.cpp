#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Settings.h"
#include "cards/AIPlayer.h"
#include "cards/Deck.h"
#include "cards/EmbeddedModels.h"
#include "cards/State.h"
#include "engine/storage/KeyValueStore.h"

namespace {

fdeep::model embedded(int index) {
    return fdeep::read_model_from_string(EmbeddedModels::text(index), true, [](const std::string&) {}, 0.0001f);
}

// A network seat with a full hand and no clubs facing a club lead after the first trick:
// up to 13 candidates, the most a card decision evaluates.
struct Table {
    Table() {
        eng::KeyValueStore::openInMemory();
        if (!settings) settings = new Settings();
        while (Card* c = deck.drawTop()) {
            if (c->suit == Suit::Clubs)
                others.push_back(c);
            else if (seat.handSize() < 13)
                seat.addToHand(c);
        }
        seat.sortHand();
        // An earlier trick was played, so the hearts are free; the lead is the Ace of Clubs.
        Card* lead = nullptr;
        for (Card* c : others)
            if (c->value == CardValue::Ace) lead = c;
        int earlier = 0;
        for (Card* c : others)
            if (c != lead && earlier++ < 4) deck.restockDeck(c);
        deck.restockDeck(lead);
        trick.push_back(lead);
    }
    Deck deck;
    std::vector<Card*> others, trick;
    std::vector<int> points = std::vector<int>(4, 0);
    AIPlayer seat{"bench", Player::enumAllowedPlays::Plain};
};

void BM_NetworkCardDecision(benchmark::State& state) {
    Table t;
    const fdeep::model model = embedded(EmbeddedModels::DefaultPlay);
    const State position(&t.deck, t.trick, t.points, false, 1);
    state.counters["candidates"] = static_cast<double>(AIPlayer::legalPositions(position, t.seat.hand).size());
    for (auto _ : state) {
        Card* card = t.seat.performAction(position, model);
        t.seat.addToHand(card);
        t.seat.sortHand();
    }
}
BENCHMARK(BM_NetworkCardDecision);

void BM_NetworkPassDecision(benchmark::State& state) {
    Table t;
    const fdeep::model model = embedded(EmbeddedModels::Pass);
    for (auto _ : state) benchmark::DoNotOptimize(t.seat.findCardsIndexesToPass(model));
}
BENCHMARK(BM_NetworkPassDecision);

void BM_LoadEmbeddedPlayModel(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(embedded(EmbeddedModels::DefaultPlay));
}
BENCHMARK(BM_LoadEmbeddedPlayModel);

}  // namespace
