/*
 * Checks how three cards per seat are passed before play, and which cards a computer seat picks.
 * The fixture starts a new game; a test then sets the direction or the hands and calls passCards,
 * whose result tells whether the pass took place. A refused pass must leave the hands untouched,
 * so those tests compare a snapshot from before with one from after. The later tests call
 * findCardsIndexesToPass directly; it returns positions in a hand, which mean something only while
 * that hand keeps its order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Settings.h"
#include "cards/MCTSPlayer.h"
#include "fdeep/model.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

class PassTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings->setNumberOfGamesPlayed(1);
        game.playNewGame();
    }

    // Texts are taken in hand order, so a reordered hand counts as a change just as a moved card
    // does.
    std::vector<std::string> hands() const {
        std::vector<std::string> out;
        for (const Player* player : game.players) {
            out.push_back(TestCards::text(player->hand));
        }
        return out;
    }

    // The cards seat `seat` will pass, by the match's own rules.
    std::vector<Card*> chosenBy(int seat) {
        // Call this before the pass: afterwards the hand holds other cards and the same positions
        // no longer name the chosen ones.
        std::vector<Card*> chosen;
        for (int position : game.findCardsIndexesToPass(seat, false)) {
            chosen.push_back(game.players[static_cast<std::size_t>(seat)]->hand[static_cast<std::size_t>(position)]);
        }
        return chosen;
    }

    void give(int seat, const std::string& texts) { cards.give(game.players[static_cast<std::size_t>(seat)], texts); }

    // Compares pointers, so it asks for this very card object and not for one of equal suit and
    // value.
    static bool holds(const Player* player, const Card* card) {
        return std::find(player->hand.begin(), player->hand.end(), card) != player->hand.end();
    }

    InMemoryProfile profile;
    HeadlessTable table;
    // Refers into table and so has to be declared after it, since members are built in declaration
    // order.
    Game& game = *table.game;
    TestCards cards;
};

TEST_F(PassTest, EachDirectionMovesThreeCardsPerSeat) {
    struct Case {
        int direction;
        int humanReceivesFrom;
        int humanGivesTo;
    };
    // The human sits in seat 3. Left gives to the next seat, 3 + 1, which wraps to 0, and receives
    // from seat 2; Right is the reverse; Across is seat 1 both ways.
    const Case cases[] = {{PassDirection::Left, 2, 0}, {PassDirection::Right, 0, 2}, {PassDirection::Across, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        game.playNewGame();
        game.passDirection = c.direction;
        // Noted by pointer before the pass, because the hand is in a new order afterwards.
        std::vector<Card*> humanGives = {table.human.hand[0], table.human.hand[5], table.human.hand[12]};
        const std::vector<Card*> incoming = chosenBy(c.humanReceivesFrom);
        for (Card* card : table.human.hand) {
            card->received = true;  // left over from the deal before
        }
        // The positions are out of order on purpose: the pass must not rely on ascending input.
        ASSERT_TRUE(game.passCards({12, 0, 5}));

        for (const Card* card : humanGives) {
            EXPECT_TRUE(holds(game.players[static_cast<std::size_t>(c.humanGivesTo)], card));
            EXPECT_EQ(card->playerIndex, c.humanGivesTo);
            EXPECT_FALSE(card->received);
        }
        for (const Card* card : table.human.hand) {
            const bool came = std::find(incoming.begin(), incoming.end(), card) != incoming.end();
            EXPECT_EQ(card->received, came) << card->printCard();
        }
        for (const Card* card : incoming) {
            EXPECT_TRUE(holds(&table.human, card));
        }
        for (const Player* player : game.players) {
            ASSERT_EQ(player->handSize(), 13);
            for (int i = 0; i < 13; ++i) {
                EXPECT_EQ(player->hand[static_cast<std::size_t>(i)]->handIndex, i);
                EXPECT_EQ(player->hand[static_cast<std::size_t>(i)]->playerIndex, player->playerIndex);
                if (i > 0) {
                    // Strictly below zero, so the hand is sorted again and no card stands in it
                    // twice.
                    EXPECT_LT(player->hand[static_cast<std::size_t>(i - 1)]->compareTo(player->hand[static_cast<std::size_t>(i)]), 0);
                }
            }
        }
        // The pass can carry the two of clubs to another seat, so the leader has to be settled
        // after it. hasTwoOfClubs looks only at position 0 and therefore needs the sorted hand
        // checked above.
        EXPECT_TRUE(game.players[static_cast<std::size_t>(game.firstPlayer)]->hasTwoOfClubs());
    }
}

TEST_F(PassTest, NoPassingLeavesEverythingAlone) {
    // Hold and numbers that are no direction are refused alike, even though the three positions
    // are good.
    for (int direction : {static_cast<int>(PassDirection::Hold), -1, 4, 99}) {
        game.passDirection = direction;
        const auto before = hands();
        const int first = game.firstPlayer;
        EXPECT_FALSE(game.passCards({0, 1, 2}));
        EXPECT_EQ(hands(), before);
        EXPECT_EQ(game.firstPlayer, first);
    }
}

TEST_F(PassTest, BadHumanPositionsChangeNothing) {
    // In turn: none, too few, too many, one position twice, one past the end of 13 cards (0 to
    // 12), and a negative one.
    const std::vector<std::vector<int>> bad = {{}, {0, 1}, {0, 1, 2, 3}, {0, 0, 1}, {0, 1, 13}, {-1, 0, 1}};
    for (const auto& positions : bad) {
        const auto before = hands();
        EXPECT_FALSE(game.passCards(positions));
        EXPECT_EQ(hands(), before);
    }
}

TEST_F(PassTest, ASeatWithoutThreeCardsStopsThePass) {
    // Seat 1 can offer only two cards. The human's choice is fine, yet no seat may move a card, or
    // hand sizes would drift apart.
    give(1, "QS KS");
    const auto before = hands();
    EXPECT_FALSE(game.passCards({0, 1, 2}));
    EXPECT_EQ(hands(), before);
}

TEST_F(PassTest, TwoOfClubsPassedLeftLeadsFromSeatZero) {
    give(3, "2C 3C 4C 5D 6D 7D 8S 9S TS 2H 3H 4H 5H");
    give(0, "6C 7C 8C 9C TC JC QC KC AC 2D 3D 4D 6H");
    give(1, "8D 9D TD JD QD KD AD 2S 3S 4S 5S 6S 7H");
    give(2, "7S JS QS KS AS 8H 9H TH JH QH KH AH 6S");
    game.passDirection = PassDirection::Left;
    // Positions 0 to 2 of seat 3 are 2C, 3C and 4C. They go to seat 0, and the lead must go with
    // the two of clubs.
    ASSERT_TRUE(game.passCards({0, 1, 2}));
    EXPECT_EQ(game.firstPlayer, 0);
}

TEST_F(PassTest, ComputerChoices) {
    struct Case {
        const char* name;
        const char* hand;
        // Compared in the order the positions come back, not as a set.
        const char* passes;
    };
    // In the second row five spades are long enough to keep AS, so AH and KH go, then 5C, the only
    // club. In the fifth, two diamonds are shorter than four clubs: 9D and 6D go, and the top
    // club, 5C, fills the third place. The last row holds back QS, KS and AS.
    const Case cases[] = {
        {"high spades of a short suit", "2C 3C 4C 5D 6D 7D 8D 9S QS KS AS 2H 3H", "AS KS QS"},
        {"long spades stay; high hearts and the single club", "5C 4D 6D 8D 2S 3S 5S 9S AS KH AH 2H 3H",
         "AH KH 5C"},
        {"equal minor suits: clubs first", "2C 5C 9C 3D 6D TD 2S 3S 4S 5S 2H 3H 4H", "9C 5C 2C"},
        {"no clubs: diamonds, then the highest heart", "5D 9D 2S 3S 4S 5S 6S 2H 3H 4H 5H 6H 7H", "9D 5D 7H"},
        {"shorter diamonds go first", "2C 3C 4C 5C 6D 9D 2S 3S 4S 5S JS 2H 3H", "9D 6D 5C"},
        {"spades from the jack when nothing else is left", "7S 8S 9S TS JS QS KS AS", "JS TS 9S"},
    };
    const auto texts = [](const std::vector<Card*>& hand, const std::vector<int>& positions) {
        std::string joined;
        for (int position : positions) {
            joined += (joined.empty() ? "" : " ") + TestCards::text(hand[static_cast<std::size_t>(position)]);
        }
        return joined;
    };
    // The match's choice for its seats and the search player's own choice follow the same rule.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        give(1, c.hand);
        EXPECT_EQ(texts(game.players[1]->hand, game.findCardsIndexesToPass(1, false)), c.passes) << "match";
        MCTSPlayer search("Search");
        for (Card* card : cards.cards(c.hand)) {
            search.addToHand(card);
        }
        search.sortHand();
        // A default-constructed model is enough, as the expected cards follow from the hand alone.
        EXPECT_EQ(texts(search.hand, search.findCardsIndexesToPass(fdeep::model())), c.passes) << "search player";
    }
}

TEST_F(PassTest, ShortHandsFallBackToTheFirstPositions) {
    give(0, "QS KS");
    const auto positions = game.findCardsIndexesToPass(0, false);
    EXPECT_EQ(positions, (std::vector<int>{0, 1}));
    give(0, "2C 3C 4C 5C");
    // Even with a random choice asked for, four cards give the first three positions.
    const auto random = game.findCardsIndexesToPass(0, true);
    EXPECT_EQ(random, (std::vector<int>{0, 1, 2}));
}

}  // namespace
