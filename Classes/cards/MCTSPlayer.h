#pragma once

#include <memory>
#include <vector>

#include "cards/Player.h"
#include "cards/SearchDeal.h"
#include "cards/State.h"

// The computer seat of the game: a small Monte-Carlo tree search per card (13 iterations of UCT
// selection, one expansion, one random play-out to the end of the deal) whose pick then passes a
// hand-written rule layer that flushes the Queen of Spades, holds high spades back, ducks hearts
// and sheds dangerous cards when void.
class MCTSPlayer : public Player {
public:
    // One position of the search tree: the deal after the moves leading here, at the searching
    // seat's turn, with the seat's remaining hand. children[i] belongs to hand[i]; null while that
    // card is untried (or vetoed by the rule layer).
    struct Node {
        Node(MCTSPlayer* owner, State state, std::vector<Card*> hand, Node* parent);

        MCTSPlayer* owner;
        State state;
        std::vector<Card*> hand;
        int rewardSum = 0;
        int visits = 0;
        Node* parent;
        std::vector<std::unique_ptr<Node>> children;
        int depth = 0;
    };

    explicit MCTSPlayer(std::string name);

    bool setDebug() override;
    Card* performAction(const State& state, const fdeep::model& model) override;
    Card* humanPlayedCard(int position) override;
    std::vector<int> findCardsIndexesToPass(const fdeep::model& model) override;
    void checkPlayType(const fdeep::model& model, bool playing, const State& state) override;

    virtual bool hasAllHearts(const std::vector<Card*>& list) const;
    // The search: a position in the hand.
    virtual int runMCTS(State state);
    virtual Node* treePolicy(Node* node);
    virtual Node* expandTree(Node* node, int position);
    virtual Node* bestChild(Node* node, double weight);
    virtual int assignReward(Node* leaf);
    virtual void backProp(Node* leaf, double reward);
    // The search's pick after the rule layer: a position in the hand.
    virtual int bestRewardChild(Node* root);

    // Whether the card, still in the hand, may be played in the real position of the deal.
    bool checkRound(const Card* card) const;

    // A computer seat's strength for the computer level (Settings::mixPlayerType); `otherwise`
    // for a level outside 0..4. Levels 1 to 3 draw one of two neighbouring strengths.
    static int strengthForLevel(int level, int otherwise);

    using Player::hasAllHearts;

    std::vector<Card*> workHand;
    // The rule options of the position last searched (its state's).
    RuleOptions rules = RuleOptions::fromSettings();
    int iterations = 13;
    int maxDepth = 13;
    std::unique_ptr<Node> root;

private:
    // The positions [first, last) of the node's hand that the search may try next.
    std::pair<int, int> candidatePositions(const Node& node) const;
    Card* takeFromHand(int position);

    // The node expandTree made last and the card sets of its deal, for the play-out from it.
    const Node* expanded_ = nullptr;
    SearchDeal expandedDeal_;
    // Owns the copies that workHand points at.
    std::vector<std::unique_ptr<Card>> workHandCopies_;
};
