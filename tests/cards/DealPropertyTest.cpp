/*
 * Plays whole deals on a headless table, one per seed, and checks them twice: the invariants after
 * each card, then the final scores recomputed from the recorded tricks. The loop number seeds the
 * shuffler, the Operations random source and the seats, and its bits pick the rule settings, so
 * the seed in a failure trace names the deal to replay. Tricks, points and moon shots are worked
 * out here without the match's scoring code, so an error there is not repeated. Global random
 * hooks are released after the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <numeric>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "cards/Shuffler.h"
#include "support/DealInvariants.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer slows each deal down, so fewer are played.
constexpr int kDeals = 400;
#else
constexpr int kDeals = 3000;
#endif

bool isHeart(const Card* c) { return c->suit == Suit::Hearts; }
bool isQueen(const Card* c) { return c->is(Suit::Spades, CardValue::Queen); }
bool isJack(const Card* c) { return c->is(Suit::Diamonds, CardValue::Jack); }

// Scoring as this test reads the rules, kept apart from the match's own code.
int pointsOf(const Card* c, bool jackRule) {
    // A deal is worth 13 + 13 = 26 points, or 16 when the jack takes off 10.
    return isHeart(c) ? 1 : isQueen(c) ? 13 : (isJack(c) && jackRule) ? -10 : 0;
}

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
        // Each bit switches one setting, so 32 seeds in a row cover every combination. Seed 5
        // turns on the jack rule and first-round hearts, turns off queenOfSpades, and adds moon
        // shots to the opponents.
        const bool jackRule = settings->jackOfDiamonds = (seed & 1) != 0;
        settings->queenOfSpades = (seed & 2) != 0;
        settings->firstRoundHearts = (seed & 4) != 0;
        // Takes its two rules as arguments, so it has to come after they are set for this seed.
        DealInvariants invariants(settings->firstRoundHearts, settings->queenOfSpades);
        settings->moonShotAddsToOpponents = (seed & 8) == 0;
        settings->setNumberOfGamesPlayed((seed & 16) != 0 ? 0 : 1);
        const bool passing = (seed % 3) != 0;

        HeadlessTable table(TestSeat::Mode::RandomLegal, static_cast<std::uint32_t>(seed));
        Game& game = *table.game;
        game.playNewGame();
        // A Hold deal has no pass, whatever the seed asks for.
        if (passing && game.passDirection != PassDirection::Hold) {
            ASSERT_TRUE(game.passCards({0, 4, 9}));
        }

        // The human tries any card first, then a playable one, so the table's refusal path runs too.
        bool triedAny = false;
        table.humanChooser = [&](InstantTable& t) {
            std::vector<int> choices;
            for (int i = 0; i < t.human.handSize(); ++i) {
                if (triedAny ? t.human.hand[static_cast<std::size_t>(i)]->playable : true) choices.push_back(i);
            }
            // Flips on each call: one try may pick any card, the next picks among the playable
            // ones.
            triedAny = !triedAny;
            // With no choices the upper bound wraps to the largest size_t, which is still a valid
            // range. It is never drawn from, because the return line gives 0 first.
            std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
            return choices.empty() ? 0 : choices[pick(random)];
        };

        bool overridden = false;
        table.afterCard = [&](InstantTable&) {
            // Once set, the flag stays set for the rest of the deal, even if the strategy returns
            // to Normal.
            overridden = overridden || game.strategy != GameStrategy::Normal;
            for (const std::string& wrong : invariants.afterCard(game)) ADD_FAILURE() << wrong;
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
                // The search starts from the card led and moves on only to a higher card of the
                // same suit, so discards never win a trick.
                if (c->suit == best->suit && c->value > best->value) {
                    best = c;
                    taker = Game::seatAt(round->firstPlayer + static_cast<int>(i));
                }
            }
            EXPECT_EQ(round->taker, taker);
            for (const Card* c : round->cards) {
                raw[static_cast<std::size_t>(taker)] += pointsOf(c, jackRule);
                if (isJack(c)) jackTaker = taker;
            }
        }
        int shooter = -1;
        for (int s = 0; s < 4; ++s) {
            // Taking every point card gives 26, or 16 if the jack came along. The jack must be
            // checked too: the Queen and three hearts also make 16 without being a moon shot.
            if (raw[static_cast<std::size_t>(s)] == 26 ||
                (jackRule && raw[static_cast<std::size_t>(s)] == 16 && jackTaker == s)) {
                shooter = s;
            }
        }
        std::array<int, 4> expected = raw;
        if (shooter >= 0) {
            ++moonShots;
            for (int s = 0; s < 4; ++s) {
                if (settings->moonShotAddsToOpponents) {
                    // A raw 26 becomes 0 while each opponent gets 26; with the jack, 16 becomes
                    // -10. Under the other rule the shooter alone drops by 52, from 26 to -26.
                    expected[static_cast<std::size_t>(s)] += s == shooter ? -26 : 26;
                } else if (s == shooter) {
                    expected[static_cast<std::size_t>(s)] -= 52;
                }
            }
        }
        // The list has one entry even when nobody shot the moon: -1.
        EXPECT_EQ(game.moonShooters, std::vector<int>{shooter});
        EXPECT_EQ(game.handHistory.back(), std::vector<int>(expected.begin(), expected.end()));
        const int base = jackRule ? 16 : 26;
        const int sum = std::accumulate(expected.begin(), expected.end(), 0);
        // Adding to opponents changes the sum by 3 * 26 - 26 = 52, and the other rule takes 52
        // off.
        EXPECT_EQ(sum, shooter < 0 ? base : (settings->moonShotAddsToOpponents ? base + 52 : base - 52));
        for (int s = 0; s < 4; ++s) {
            // The table is new for each seed, so the running total equals this one deal.
            EXPECT_EQ(game.players[static_cast<std::size_t>(s)]->points, expected[static_cast<std::size_t>(s)]);
        }
        EXPECT_TRUE(game.deck->checkDeck());

        // A seat that asked the rules is never refused, unless an override replaced its card.
        if (!overridden && !jackRule) {
            // Seats 0 to 2 are TestSeats, which makes the cast valid. One answer per trick gives
            // 13, and a refused card would mean a further one.
            for (int s = 0; s < 3; ++s) {
                const auto* seat = static_cast<const TestSeat*>(game.players[static_cast<std::size_t>(s)]);
                EXPECT_EQ(seat->answers, 13) << "seat " << s;
            }
        }
        // Stops at the first failing seed, before thousands of similar failures bury it.
        if (HasFailure()) {
            break;
        }
    }
    // The lambda refers to a generator that lived inside the loop and is now gone.
    Shuffler::setSeedSource(nullptr);
    Operations::setRandomSource(nullptr);
    // Shows that the refusal path was really taken. Moon shots depend on the luck of the deals, so
    // they are reported and not asserted.
    EXPECT_GT(humanRefusals, 0);
    RecordProperty("moonShots", moonShots);
}

}  // namespace
