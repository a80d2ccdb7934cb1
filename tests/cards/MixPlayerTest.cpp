/*
 * Checks a seat that lets either a network or an inner search player choose each card, by its
 * level and a random draw. Whichever side chooses, both must lose the same card, so the hands are
 * compared after each move. The fixture deals seat 2 its cards and leads them out on empty tricks.
 * Level and strength are taken from the settings when a seat is built, so tests set the profile
 * first.
 */
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/Settings.h"
#include "cards/Deck.h"
#include "cards/MCTSPlayer.h"
#include "cards/MixPlayer.h"
#include "cards/State.h"
#include "engine/storage/KeyValueStore.h"
#include "support/ModelTexts.h"

namespace {

// Used to check that a hand holds the very same objects in the same order, which is stricter than
// equalHands.
std::vector<const Card*> sameCards(const std::vector<Card*>& a) { return {a.begin(), a.end()}; }

// Compares cards by value, so the two hands may hold different objects. The size check comes first
// so that every index is valid in both.
bool equalHands(const Player& a, const Player& b) {
    if (a.hand.size() != b.hand.size()) return false;
    for (std::size_t i = 0; i < a.hand.size(); ++i)
        if (!a.hand[i]->equals(b.hand[i])) return false;
    return true;
}

// Seat 2 is the mixed player; the other three hands are dealt but only their cards matter.
class MixTable : public ::testing::Test {
protected:
    void SetUp() override {
        eng::KeyValueStore::openInMemory();
        // The in-memory store is opened first, so the new Settings starts from it. The global is
        // an owning pointer, so the old object is deleted before it is replaced.
        delete settings;
        settings = new Settings();
    }

    std::unique_ptr<MixPlayer> seatWithLevel(int profileLevel) {
        // Has to precede the constructor, which reads the level; a later change to the settings
        // would not reach this seat.
        settings->mixPlayerType = profileLevel;
        auto player = std::make_unique<MixPlayer>("mix", Player::enumAllowedPlays::Plain);
        player->setPlayerIndex(2);
        for (int k = 0; k < 52; ++k) {
            Card* c = deck.drawTop();
            // Deals round the table: draws 2, 6, 10 up to 50 go to this seat, which makes 13
            // cards. The other 39 are drawn as well, so the deck is left as after a full deal.
            if (k % 4 == 2) player->addToHand(c);
        }
        player->sortHand();
        return player;
    }

    // Plays cards for the seat until its hand is empty, each on an empty trick led by it, and
    // checks the hands after every card. Returns which side chose each card.
    std::vector<bool> playOut(MixPlayer& seat, const fdeep::model& model, int cards) {
        std::vector<bool> byNetwork;
        for (int i = 0; i < cards; ++i) {
            std::vector<Card*> trick;
            std::vector<int> points(4, 0);
            State state(&deck, trick, points, true, 2);
            seat.trickView = trick;
            seat.heartsBroken = true;
            Card* card = seat.performAction(state, model);
            // Ends early when no card comes back. The result is then shorter than the number asked
            // for, so the caller's comparison fails.
            if (!card) break;
            deck.restockDeck(card);
            byNetwork.push_back(seat.lastMoveByNetwork);
            EXPECT_TRUE(equalHands(seat, *seat.searchPlayer)) << "after card " << i;
            EXPECT_EQ(std::count(seat.hand.begin(), seat.hand.end(), card), 0);
        }
        return byNetwork;
    }

    Deck deck;
};

TEST(MixPlayerChance, DrawDecidesByLevel) {
    // The network decides when the draw is at most 25 times the level: at level 2, 50 passes and
    // 51 does not. Levels outside 1 to 4 never choose it, even on a draw of 0.
    const std::vector<std::tuple<int, int, bool>> cases = {
        {1, 0, true},    {1, 25, true},   {1, 26, false}, {2, 50, true},  {2, 51, false}, {3, 75, true},
        {3, 76, false},  {4, 100, true},  {4, 0, true},   {0, 0, false},  {0, 100, false}, {5, 0, false},
        {-1, 0, false},
    };
    for (auto [level, r, network] : cases) EXPECT_EQ(MixPlayer::networkDecides(level, r), network) << level << " " << r;
}

TEST_F(MixTable, StrengthAndLevelComeFromTheProfile) {
    // Each row is the profile value and the lowest and highest strength allowed. Profile 7 lies
    // outside the table and still gives a mixed seat 4 or 5.
    for (auto [profile, low, high] : {std::tuple{0, 2, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 5}, {7, 4, 5}}) {
        settings->mixPlayerType = profile;
        MixPlayer seat("mix", Player::enumAllowedPlays::Defensive);
        EXPECT_EQ(seat.level, profile);
        EXPECT_GE(seat.strength, low) << profile;
        EXPECT_LE(seat.strength, high) << profile;
        EXPECT_TRUE(seat.isMixPlayer);
        EXPECT_TRUE(seat.usesNetwork);
        EXPECT_EQ(seat.allowedPlays, Player::enumAllowedPlays::Defensive);
        // A search seat takes its strength from the same table; off the table it keeps its own 2 or 3.
        std::set<int> drawn;
        // Repeated draws are needed to see both ends of the range; the ordered set then has the
        // lowest strength first and the highest last.
        for (int i = 0; i < 32; ++i) drawn.insert(MCTSPlayer("search").strength);
        EXPECT_EQ(*drawn.begin(), profile <= 4 ? low : 2) << profile;
        EXPECT_EQ(*drawn.rbegin(), profile <= 4 ? high : 3) << profile;
    }
}

TEST_F(MixTable, SetPlayerIndexSeatsBothPlayers) {
    auto seat = seatWithLevel(0);
    seat->setPlayerIndex(1);
    EXPECT_EQ(seat->playerIndex, 1);
    EXPECT_EQ(seat->searchPlayer->playerIndex, 1);
    // Fills the search player's hand now, without waiting for a decision, so that the owner on its
    // cards can be checked.
    seat->makeHandsEqual();
    for (const Card* c : seat->searchPlayer->hand) EXPECT_EQ(c->playerIndex, 1);
}

TEST_F(MixTable, LevelZeroAlwaysAsksTheSearchPlayer) {
    auto seat = seatWithLevel(0);
    // The model is loaded and usable, so only the level keeps the network from being asked.
    const fdeep::model model = ModelTexts::load(ModelTexts::constant(260, 0.5f));
    const std::vector<bool> sides = playOut(*seat, model, 13);
    EXPECT_EQ(sides, std::vector<bool>(13, false));
    EXPECT_TRUE(seat->hand.empty());
}

TEST_F(MixTable, LevelFourAlwaysAsksTheNetworkAndKeepsBothHandsInStep) {
    auto seat = seatWithLevel(0);
    const fdeep::model model = ModelTexts::load(ModelTexts::constant(260, 0.5f));
    // One search decision first fills the search player's hand; from then on both hands lose
    // the same card whichever side chooses.
    ASSERT_EQ(playOut(*seat, model, 1), std::vector<bool>{false});
    // Changed on the seat itself, because the settings are no longer read. The remaining 12 cards
    // then all go to the network.
    seat->level = 4;
    EXPECT_EQ(playOut(*seat, model, 12), std::vector<bool>(12, true));
    EXPECT_TRUE(seat->searchPlayer->hand.empty());
}

TEST_F(MixTable, ModelThatIsNotLoadedSendsTheDecisionToTheSearchPlayer) {
    auto seat = seatWithLevel(4);
    // Level 4 would choose the network on every draw, but an empty model cannot answer, for a card
    // or for the pass.
    EXPECT_EQ(playOut(*seat, fdeep::model(), 3), std::vector<bool>(3, false));
    EXPECT_EQ(seat->findCardsIndexesToPass(fdeep::model()).size(), 3u);
}

TEST_F(MixTable, SearchPassIndexesTheOwnHand) {
    auto seat = seatWithLevel(0);
    const std::vector<Card*> before = seat->hand;
    const std::vector<int> positions = seat->findCardsIndexesToPass(ModelTexts::load(ModelTexts::constant(104, 0.5f)));
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(std::set<int>(positions.begin(), positions.end()).size(), 3u);
    for (int p : positions) {
        EXPECT_GE(p, 0);
        EXPECT_LT(p, 13);
    }
    // Choosing the pass only names positions; it must not reorder or remove cards, or the
    // positions would point at the wrong ones.
    EXPECT_EQ(sameCards(seat->hand), sameCards(before));
    EXPECT_TRUE(equalHands(*seat, *seat->searchPlayer));

    // The network side gives the later of equal subsets.
    seat->level = 4;
    // A constant output scores all three-card subsets alike, so the tie rule alone decides.
    EXPECT_EQ(seat->findCardsIndexesToPass(ModelTexts::load(ModelTexts::constant(104, 0.5f))),
              (std::vector<int>{10, 11, 12}));
}

}  // namespace
