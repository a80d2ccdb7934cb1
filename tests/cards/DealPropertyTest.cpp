#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <numeric>
#include <set>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "cards/Shuffler.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDeals = 400;
#else
constexpr int kDeals = 3000;
#endif

bool isHeart(const Card* c) { return c->suit == Suit::Hearts; }
bool isQueen(const Card* c) { return c->is(Suit::Spades, CardValue::Queen); }
bool isJack(const Card* c) { return c->is(Suit::Diamonds, CardValue::Jack); }

// The rules of the game as this test reads them, kept apart from the match's own code.
struct Oracle {
    bool firstRoundHearts = false;
    bool queenBreaks = false;
    bool jackRule = false;
    bool broken = false;
    int played = 0;

    bool legal(const std::vector<Card*>& others, const Card* card, const std::vector<Card*>& trickBefore) const {
        if (played == 0) {
            return card->is(Suit::Clubs, CardValue::Two);
        }
        const bool othersHearts = std::all_of(others.begin(), others.end(), isHeart);
        const bool othersHeartsOrQueen =
            std::all_of(others.begin(), others.end(), [](const Card* c) { return isHeart(c) || isQueen(c); });
        const bool heldBack = !broken && ((isHeart(card) && !othersHeartsOrQueen) || (isQueen(card) && !othersHearts));
        if (trickBefore.empty()) {
            return !heldBack;
        }
        const Suit led = trickBefore.front()->suit;
        if (card->suit != led &&
            std::any_of(others.begin(), others.end(), [&](const Card* c) { return c->suit == led; })) {
            return false;
        }
        const bool firstTrick = trickBefore.front()->is(Suit::Clubs, CardValue::Two);
        return !(firstTrick && !firstRoundHearts && heldBack);
    }

    int value(const Card* c) const { return isHeart(c) ? 1 : isQueen(c) ? 13 : (isJack(c) && jackRule) ? -10 : 0; }
};

class DealPropertyTest : public ::testing::Test {
protected:
    InMemoryProfile profile;
};

TEST_F(DealPropertyTest, SeededDealsKeepEveryInvariant) {
    int moonShots = 0;
    int humanRefusals = 0;
    for (int seed = 0; seed < kDeals; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(static_cast<std::uint32_t>(seed) * 7919u + 1u);
        Shuffler::setSeedSource([&random] { return static_cast<std::uint32_t>(random()); });
        Operations::setRandomSeed(static_cast<std::uint32_t>(seed));
        Oracle oracle;
        oracle.jackRule = settings->jackOfDiamonds = (seed & 1) != 0;
        oracle.queenBreaks = settings->queenOfSpades = (seed & 2) != 0;
        oracle.firstRoundHearts = settings->firstRoundHearts = (seed & 4) != 0;
        settings->moonShotAddsToOpponents = (seed & 8) == 0;
        settings->setNumberOfGamesPlayed((seed & 16) != 0 ? 0 : 1);
        const bool passing = (seed % 3) != 0;

        HeadlessTable table(TestSeat::Mode::RandomLegal, static_cast<std::uint32_t>(seed));
        Game& game = *table.game;
        game.playNewGame();
        if (passing && game.passDirection != PassDirection::Hold) {
            ASSERT_TRUE(game.passCards({0, 4, 9}));
        }

        // The human tries any card first, then a playable one, so the table's refusal path runs too.
        bool triedAny = false;
        table.humanChooser = [&](HeadlessTable& t) {
            std::vector<int> choices;
            for (int i = 0; i < t.human.handSize(); ++i) {
                if (triedAny ? t.human.hand[static_cast<std::size_t>(i)]->playable : true) choices.push_back(i);
            }
            triedAny = !triedAny;
            std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
            return choices.empty() ? 0 : choices[pick(random)];
        };

        bool overridden = false;
        std::vector<Card*> trickBefore;
        table.afterCard = [&](HeadlessTable& t) {
            overridden = overridden || game.strategy != GameStrategy::Normal;
            Card* card = game.trick.back();
            const Player* holder = game.players[static_cast<std::size_t>(card->playerIndex)];
            trickBefore.assign(game.trick.begin(), game.trick.end() - 1);
            ASSERT_EQ(Game::seatAt(game.firstPlayer + static_cast<int>(trickBefore.size())), card->playerIndex);
            if (trickBefore.empty() && std::all_of(holder->hand.begin(), holder->hand.end(), isHeart) && isHeart(card)) {
                oracle.broken = true;  // a leader with nothing but hearts
            }
            EXPECT_TRUE(oracle.legal(holder->hand, card, trickBefore)) << card->printCard();
            if (!trickBefore.empty() && (isHeart(card) || (isQueen(card) && oracle.queenBreaks))) {
                oracle.broken = true;
            }
            ++oracle.played;

            // The 52 cards lie in exactly one place: a hand, or the played pile whose tail is the trick.
            std::set<std::pair<int, int>> seen;
            std::size_t total = game.deck->cards.size();
            for (const Card* c : game.deck->cards) seen.insert({c->getSuitInt(), c->getValueInt()});
            for (const Player* player : game.players) {
                total += player->hand.size();
                for (const Card* c : player->hand) {
                    seen.insert({c->getSuitInt(), c->getValueInt()});
                    EXPECT_NE(std::find(game.deck->dealtCards.begin(), game.deck->dealtCards.end(), c),
                              game.deck->dealtCards.end());
                }
            }
            EXPECT_EQ(total, 52u);
            EXPECT_EQ(seen.size(), 52u);
            EXPECT_EQ(game.deck->cards.size(), static_cast<std::size_t>(oracle.played));
            EXPECT_TRUE(std::equal(game.trick.rbegin(), game.trick.rend(), game.deck->cards.rbegin()));
            (void)t;
        };

        table.startPlay();
        ASSERT_TRUE(table.dealOver);
        ASSERT_FALSE(table.handNoneError);
        humanRefusals += table.humanRefusals;

        // Deal points from the recorded tricks, scored by the test's own reading of the rules.
        std::array<int, 4> raw{};
        int jackTaker = -1;
        ASSERT_EQ(game.rounds.size(), 13u);
        for (const auto& round : game.rounds) {
            int taker = round->firstPlayer;
            const Card* best = round->cards.front();
            for (std::size_t i = 0; i < 4; ++i) {
                const Card* c = round->cards[i];
                if (c->suit == best->suit && c->value > best->value) {
                    best = c;
                    taker = Game::seatAt(round->firstPlayer + static_cast<int>(i));
                }
            }
            EXPECT_EQ(round->taker, taker);
            for (const Card* c : round->cards) {
                raw[static_cast<std::size_t>(taker)] += oracle.value(c);
                if (isJack(c)) jackTaker = taker;
            }
        }
        int shooter = -1;
        for (int s = 0; s < 4; ++s) {
            if (raw[static_cast<std::size_t>(s)] == 26 ||
                (oracle.jackRule && raw[static_cast<std::size_t>(s)] == 16 && jackTaker == s)) {
                shooter = s;
            }
        }
        std::array<int, 4> expected = raw;
        if (shooter >= 0) {
            ++moonShots;
            for (int s = 0; s < 4; ++s) {
                if (settings->moonShotAddsToOpponents) {
                    expected[static_cast<std::size_t>(s)] += s == shooter ? -26 : 26;
                } else if (s == shooter) {
                    expected[static_cast<std::size_t>(s)] -= 52;
                }
            }
        }
        EXPECT_EQ(game.moonShooters, std::vector<int>{shooter});
        EXPECT_EQ(game.handHistory.back(), std::vector<int>(expected.begin(), expected.end()));
        const int base = oracle.jackRule ? 16 : 26;
        const int sum = std::accumulate(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sum, shooter < 0 ? base : (settings->moonShotAddsToOpponents ? base + 52 : base - 52));
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(game.players[static_cast<std::size_t>(s)]->points, expected[static_cast<std::size_t>(s)]);
        }
        EXPECT_TRUE(game.deck->checkDeck());

        // A seat that asked the rules is never refused, unless an override replaced its card.
        if (!overridden && !oracle.jackRule) {
            for (int s = 0; s < 3; ++s) {
                const auto* seat = static_cast<const TestSeat*>(game.players[static_cast<std::size_t>(s)]);
                EXPECT_EQ(seat->answers, 13) << "seat " << s;
            }
        }
        if (HasFailure()) {
            break;
        }
    }
    Shuffler::setSeedSource(nullptr);
    Operations::setRandomSource(nullptr);
    EXPECT_GT(humanRefusals, 0);
    RecordProperty("moonShots", moonShots);
}

}  // namespace
