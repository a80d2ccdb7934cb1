/*
 * Tests a search seat in layers: picking a child by UCT, the final pick with its card rules, the
 * pass, and a whole decision. seat() builds the player and the matching State, tree() hangs
 * invented statistics under a root node, and bestChild or bestRewardChild is then asked directly,
 * so no search has to run for those tests. The last two tests go through performAction instead.
 * Children, reward sums and returned picks are all tied to hand positions, which is why the hand
 * has to be sorted before a tree is built.
 */
#include "search/SearchFixture.h"

#include <memory>

#include "cards/MCTSPlayer.h"
#include "cards/PlayoutRandom.h"
#include "fdeep/fdeep.h"

namespace {

class MCTSPlayerTest : public SearchFixture {
protected:
    // A root whose children carry the given (visits, reward sum); null where visits is 0.
    std::unique_ptr<MCTSPlayer::Node> tree(MCTSPlayer& player, State state,
                                           const std::vector<std::pair<int, int>>& children) {
        // The nodes keep a raw pointer to the player, so a tree must not be used after the next
        // seat() call replaces that player.
        auto root = std::make_unique<MCTSPlayer::Node>(&player, state, player.hand, nullptr);
        root->children.resize(children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            // The slot stays null but is not dropped, so the index of a child still equals the
            // hand position of its card.
            if (children[i].first == 0) continue;
            auto child = std::make_unique<MCTSPlayer::Node>(&player, state, std::vector<Card*>{}, root.get());
            child->visits = children[i].first;
            child->rewardSum = children[i].second;
            // The root's visits are the sum over its children, as after a real search: {3, 62} and
            // {2, 41} give 3 + 2 = 5.
            root->visits += child->visits;
            root->children[i] = std::move(child);
        }
        return root;
    }

    // Seat 1 to play with `hand` after `played`, the last `trickCards` of them the open trick.
    MCTSPlayer& seat(const std::string& hand, const std::string& played, int trickCards, bool heartsBroken = false) {
        // Each call replaces both player_ and state_, so references returned by an earlier call
        // dangle from here on.
        player_ = std::make_unique<MCTSPlayer>("Test");
        player_->setPlayerIndex(1);
        for (Card* c : sorted(cards.cards(hand))) player_->addToHand(c);
        // Reward sums and child slots count in the order this leaves, not in the order of the hand
        // string.
        player_->sortHand();
        // The hand is also passed as the held cards, so for this State no other seat has a card
        // left to play.
        state_ = std::make_unique<State>(position(played, hand, trickCards, 1, heartsBroken));
        // The player has its own trick and hearts flag beside those in the State; both must
        // describe the same position.
        player_->trickView = state_->trick;
        player_->heartsBroken = heartsBroken;
        return *player_;
    }

    // The rule layer's answer when the search ranked the hand positions by these reward sums.
    std::string ruleChoice(const std::vector<int>& rewardSums) {
        // One visit each keeps every child non-null and leaves the sums alone to set the ranking.
        std::vector<std::pair<int, int>> children;
        for (int sum : rewardSums) children.push_back({1, sum});
        auto root = tree(*player_, *state_, children);
        return TestCards::text(player_->hand[player_->bestRewardChild(root.get())]);
    }

    std::unique_ptr<MCTSPlayer> player_;
    std::unique_ptr<State> state_;
};

TEST_F(MCTSPlayerTest, UctUsesTruncatedAveragesAndKeepsTheEarlierOfEquals) {
    MCTSPlayer& player = seat("2C 3C 4C", "2D", 1);
    // 41/2 and 40/2 both average 20: the earlier wins the tie.
    auto tie = tree(player, *state_, {{2, 41}, {2, 40}});
    EXPECT_EQ(player.bestChild(tie.get(), 0.1), tie->children[0].get());
    // Same average 20, fewer visits: the larger exploration term wins.
    auto explore = tree(player, *state_, {{3, 62}, {2, 41}});
    // Truncation makes this a tie: 62/3 is 20.67 and 41/2 is 20.5, so exact averages would put the
    // first child ahead on that term.
    EXPECT_EQ(player.bestChild(explore.get(), 0.1), explore->children[1].get());
    // Average 19 loses to both.
    auto lower = tree(player, *state_, {{2, 39}, {3, 62}, {2, 41}});
    EXPECT_NE(player.bestChild(lower.get(), 0.1), lower->children[0].get());
}

TEST_F(MCTSPlayerTest, FinalPickComparesRewardSumsNotAverages) {
    MCTSPlayer& player = seat("2C 3C", "4C", 1);
    auto root = tree(player, *state_, {{2, 52}, {5, 100}});
    // Child 0 has the better average, 52/2 = 26 against 100/5 = 20, but child 1 has the larger
    // sum, 100 against 52.
    EXPECT_EQ(player.bestRewardChild(root.get()), 1);
}

TEST_F(MCTSPlayerTest, SelectionStopsWhereThereIsNoChild) {
    MCTSPlayer& player = seat("2C 3C", "4C", 1);
    auto root = tree(player, *state_, {{0, 0}, {0, 0}});
    root->hand.clear();  // no candidates and no children: nothing to descend into
    root->children.clear();
    EXPECT_EQ(player.treePolicy(root.get()), root.get());
}

// One position and the card the rules must settle on, whatever the search preferred. In the "duck"
// case nine cards are played and trickCards is 1, so TH alone is on the table; the sums 1, 1, 9
// favour the last hand position, yet 9H is expected as the highest heart below TH.
struct RuleCase {
    const char* what;
    const char* hand;
    const char* played;
    int trickCards;
    bool heartsBroken;
    std::vector<int> rewardSums;  // the search's ranking, per hand position
    const char* expected;
};

TEST_F(MCTSPlayerTest, RuleLayer) {
    const RuleCase cases[] = {
        {"lead a middle spade to flush the queen out", "3C 4S TS 9D", "2C 5C 6C 7C", 0, false, {9, 1, 1, 1}, "TS"},
        {"lead the lowest small heart", "3C 3H 9H", "2C 5C 6C 7C", 0, true, {9, 1, 1}, "3H"},
        {"duck under the highest heart", "4H 9H JH", "2C 5C 6C 7C 2S 3S 4S 5S TH", 1, true, {1, 1, 9}, "9H"},
        {"fourth hand on hearts takes with the highest", "JH QH", "2C 5C 6C 7C 2S 3S 4S 5S TH 2H 3H", 3, true, {9, 1}, "QH"},
        {"fourth to a pointless club trick takes with the highest", "8C JC KC", "2D 3D 4D 5D 2C 3C 4C", 3, false, {9, 1, 1}, "KC"},
        {"fourth to spades without a high spade keeps the queen back", "9S QS", "2C 3C 4C 5C 2S 3S 4S", 3, false, {1, 9}, "9S"},
        {"fourth to spades with the king in the trick drops the queen", "9S QS", "2C 3C 4C 5C 2S KS 4S", 3, false, {9, 1}, "QS"},
        {"void after the first trick sheds the queen", "QS 2H 5D", "2C 3C 4C 5C 6C", 1, false, {1, 1, 9}, "QS"},
        {"void in the first trick keeps queen and hearts, takes the ace of spades", "AS QS 2H 3H 5D 6D", "2C", 1, false,
         {1, 1, 1, 1, 9, 1}, "AS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seat(c.hand, c.played, c.trickCards, c.heartsBroken);
        EXPECT_EQ(ruleChoice(c.rewardSums), c.expected);
    }
}

TEST_F(MCTSPlayerTest, QueenAndAceOfHeartsLeadsAreVetoedOnceOnly) {
    // Hearts broken, the other hearts and spades still out: whichever the search ranked second leads.
    seat("QS AH", "2C 3C 4C 5C 6D 7D 8D 9D 2H 3D 4D 5D", 0, true);
    // Either card is refused as a first choice, yet the replacement is accepted although it is of
    // the refused kind too.
    EXPECT_EQ(ruleChoice({9, 5}), "AH");
    seat("QS AH", "2C 3C 4C 5C 6D 7D 8D 9D 2H 3D 4D 5D", 0, true);
    EXPECT_EQ(ruleChoice({5, 9}), "QS");
}

TEST_F(MCTSPlayerTest, PassChoice) {
    seat("AS KS 3S QH 2C 3C 4C 5D 6D 7D 8H 9H TH", "", 0);
    // The result holds hand positions, so the cards must be looked up before the hand changes.
    auto picked = player_->findCardsIndexesToPass(fdeep::model());
    std::vector<Card*> passed;
    for (int p : picked) passed.push_back(player_->hand[p]);
    EXPECT_EQ(TestCards::text(passed), "AS KS QH");

    // With six spades in hand the ace, king and queen all stay; both clubs go, which leaves the
    // seat void in clubs, and then the highest diamond.
    seat("AS KS QS JS TS 9S 2H 3H 2C 3C 4D 5D 6D", "", 0);
    picked = player_->findCardsIndexesToPass(fdeep::model());
    passed.clear();
    for (int p : picked) passed.push_back(player_->hand[p]);
    EXPECT_EQ(TestCards::text(passed), "3C 2C 6D");
}

TEST_F(MCTSPlayerTest, DecisionOpensWithTheTwoOfClubsAndSkipsTheSearchForOneCard) {
    MCTSPlayer& opener = seat("2C 9H KS", "", 0);
    State fresh = *state_;
    Card* first = opener.performAction(fresh, fdeep::model());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TestCards::text(first), "2C");
    // performAction takes the chosen card out of the hand itself: three cards become two.
    EXPECT_EQ(opener.hand.size(), 2u);

    MCTSPlayer& last = seat("9H", "2C 3C 4C", 3);
    Card* only = last.performAction(*state_, fdeep::model());
    EXPECT_EQ(TestCards::text(only), "9H");
    EXPECT_TRUE(last.hand.empty());
}

TEST_F(MCTSPlayerTest, SearchedCardsAreAlwaysLegal) {
    // Fixes the play-out draws, so that the search sees the same sequence on each run.
    PlayoutRandom::seed(3);
    // Clubs led; the seat holds clubs and must follow.
    MCTSPlayer& player = seat("3C TC 4D QS 5H", "2D 3D 5D 6D 2C", 1);
    // The other seats' cards are still out.
    state_->deck->dealtCards = cards.cards("3C TC 4D QS 5H 7C 8C 9C JC QC KC AC 7D 8D 9D 2S 3S 4S 5S 2H 3H 4H");
    Card* chosen = player.performAction(*state_, fdeep::model());
    ASSERT_NE(chosen, nullptr);
    // Both 3C and TC would be legal, so the test pins the suit and leaves the choice between them
    // to the search.
    EXPECT_EQ(chosen->getSuit(), Suit::Clubs);
    PlayoutRandom::seed(std::nullopt);
}

}  // namespace
