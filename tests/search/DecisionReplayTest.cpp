// The search must decide exactly as it did when the decisions in data/decisions.txt were recorded:
// seeded deals under every combination of the rule options, four search seats, every decision
// with more than one card to choose from. A faster search state that changed one random draw or
// one comparison would change some of these cards.
//
// HEARTS_RECORD_DECISIONS=1 writes the file from the code as it stands (and skips the check).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "cards/MCTSPlayer.h"
#include "cards/PlayoutRandom.h"
#include "cards/Shuffler.h"
#include "fdeep/model.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

constexpr int kDeals = 256;

// A search seat that writes down the card of every decision it searched.
class RecordingSearchPlayer : public MCTSPlayer {
public:
    RecordingSearchPlayer(std::string name, std::string& record, std::map<int, int>& bySize)
        : MCTSPlayer(std::move(name)), record_(record), bySize_(bySize) {}

    Card* performAction(const State& state, const fdeep::model& model) override {
        const int size = handSize();
        const bool searches = state.hasDeck() && !state.firstMove() && size > 1;
        Card* card = MCTSPlayer::performAction(state, model);
        if (searches && card != nullptr) {
            record_ += TestCards::text(card);
            ++bySize_[size];
        }
        return card;
    }

private:
    std::string& record_;
    std::map<int, int>& bySize_;
};

std::string path() { return std::string(HEARTS_SOURCE_DIR) + "/tests/search/data/decisions.txt"; }

// One line per deal: the searched cards in the order decided.
std::string playDeal(int deal, std::map<int, int>& bySize) {
    settings->firstRoundHearts = (deal & 1) != 0;
    settings->queenOfSpades = (deal & 2) != 0;
    settings->jackOfDiamonds = (deal & 4) != 0;
    settings->moonShotAddsToOpponents = (deal & 8) != 0;
    settings->passCards = (deal & 16) != 0;
    std::mt19937 random(static_cast<std::uint32_t>(deal) * 2654435761u + 17u);
    Shuffler::setSeedSource([&random] { return static_cast<std::uint32_t>(random()); });
    Operations::setRandomSeed(static_cast<std::uint32_t>(random()));
    PlayoutRandom::seed(random());

    std::string record;
    RecordingSearchPlayer west("West", record, bySize);
    RecordingSearchPlayer north("North", record, bySize);
    RecordingSearchPlayer east("East", record, bySize);
    RecordingSearchPlayer advisor("Advisor", record, bySize);
    advisor.setPlayerIndex(3);
    HeadlessTable table({&west, &north, &east});
    const fdeep::model noModel;
    table.humanChooser = [&](InstantTable& t) {
        const Game& game = *t.game;
        advisor.hand = t.human.hand;
        advisor.trickView = game.trick;
        advisor.heartsBroken = game.heartsBroken;
        State state(game.deck, game.trick, game.handPoints, game.heartsBroken, 3);
        state.takeRules(game.rules);
        const Card* card = advisor.performAction(state, noModel);
        for (int i = 0; i < t.human.handSize(); ++i)
            if (t.human.hand[static_cast<std::size_t>(i)] == card) return i;
        return 0;
    };
    table.game->playNewGame();
    if (settings->passCards && table.game->passDirection != PassDirection::Hold) {
        advisor.hand = table.human.hand;
        table.game->passCards(advisor.findCardsIndexesToPass(noModel));
    }
    table.startPlay();
    EXPECT_TRUE(table.dealOver) << "deal " << deal;
    Shuffler::setSeedSource(nullptr);
    Operations::setRandomSource(nullptr);
    PlayoutRandom::seed(std::nullopt);
    return record;
}

TEST(DecisionReplayTest, SeededDecisionsAreTheRecordedOnes) {
    InMemoryProfile profile;
    settings->setNumberOfGamesPlayed(1);
    settings->setNumberOfGamesUpperLimit(0);

    std::map<int, int> bySize;
    std::vector<std::string> decided;
    for (int deal = 0; deal < kDeals; ++deal) decided.push_back(playDeal(deal, bySize));

    if (std::getenv("HEARTS_RECORD_DECISIONS") != nullptr) {
        std::ofstream out(path());
        for (const std::string& line : decided) out << line << "\n";
        GTEST_SKIP() << "recorded " << path();
    }

    std::ifstream in(path());
    ASSERT_TRUE(in) << path();
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);
    ASSERT_EQ(recorded.size(), decided.size());
    int decisions = 0;
    for (std::size_t deal = 0; deal < decided.size(); ++deal) {
        // Two characters per card: the first difference is where the search went another way (the
        // rest of that deal follows from it).
        const std::string& want = recorded[deal];
        const std::string& got = decided[deal];
        std::size_t at = 0;
        while (at < want.size() && at < got.size() && want.compare(at, 2, got, at, 2) == 0) at += 2;
        EXPECT_TRUE(at == want.size() && at == got.size())
            << "deal " << deal << ", decision " << at / 2 << ": recorded " << want.substr(at, 2) << ", searched "
            << got.substr(at, 2);
        decisions += static_cast<int>(got.size() / 2);
    }
    // Enough decisions at the three hand sizes that matter: the full hand, the middle, the end.
    EXPECT_GE(decisions, 10000);
    for (int size : {13, 7, 2}) EXPECT_GE(bySize[size], 500) << size << " cards";
}

}  // namespace
