/*
 * Chooses a computer seat's card by Monte Carlo tree search, then corrects the choice with fixed
 * card sense. performAction copies the hand and runMCTS grows a tree in which each level is one
 * more card of this seat. Every iteration picks or expands a node, plays on at random and adds the
 * reward up to the root. bestRewardChild puts the best root move through vetoes and direct picks.
 * A child's index is a position in its node's hand, so the real hand must keep its order during a
 * search, and suit blocks need it sorted.
 */
#include "cards/MCTSPlayer.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <iostream>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "cards/CardQueries.h"
#include "cards/Legality.h"
#include "cards/PassHeuristic.h"
#include "cards/PlayoutRandom.h"
#include "cards/SearchDeal.h"

namespace {

using namespace CardQueries;

// The play-out's own copy of the seat's hand: its cards as keys, in the hand's order (a sorted
// hand stays sorted), and as a set.
struct PlayoutHand {
    // Stops at 52 cards, the room in `keys`. Both views are filled together, and take and putBack
    // must keep them in step.
    explicit PlayoutHand(const std::vector<Card*>& cards) {
        for (const Card* c : cards) {
            if (size == static_cast<int>(keys.size())) break;
            keys[static_cast<std::size_t>(size++)] = static_cast<std::uint8_t>(keyOf(c));
            mask |= std::uint64_t{1} << keyOf(c);
        }
    }

    // Half-open block [first, last) of the suit's first run; first == last when absent.
    std::pair<int, int> suitBlock(int suit) const {
        int first = 0;
        while (first < size && keys[static_cast<std::size_t>(first)] / 13 != suit) ++first;
        if (first == size) return {0, 0};
        int last = first;
        while (last < size && keys[static_cast<std::size_t>(last)] / 13 == suit) ++last;
        return {first, last};
    }

    // Closes the gap by shifting, so a sorted hand stays sorted: taking position 1 from {3, 15,
    // 20} returns 15 and leaves {3, 20}.
    int take(int position) {
        const int key = keys[static_cast<std::size_t>(position)];
        --size;
        for (int i = position; i < size; ++i) keys[static_cast<std::size_t>(i)] = keys[static_cast<std::size_t>(i) + 1];
        mask &= ~(std::uint64_t{1} << key);
        return key;
    }

    // Back into the hand, which is then sorted by suit and value.
    void putBack(int key) {
        keys[static_cast<std::size_t>(size++)] = static_cast<std::uint8_t>(key);
        mask |= std::uint64_t{1} << key;
        // Without the sort the returned card would sit at the end, apart from its suit, and
        // suitBlock would miss it.
        std::sort(keys.begin(), keys.begin() + size);
    }

    std::array<std::uint8_t, 52> keys{};
    int size = 0;
    std::uint64_t mask = 0;
};

// Number of positions a lead may choose from: every card once hearts are broken or only hearts are
// left, else the non-hearts in front of the first heart of the sorted hand.
int leadableCount(const std::vector<Card*>& hand, bool heartsBroken) {
    const int size = static_cast<int>(hand.size());
    if (heartsBroken || std::all_of(hand.begin(), hand.end(), isHeart)) return size;
    for (int i = 0; i < size; ++i)
        if (isHeart(hand[i])) return i;
    return size;
}

}  // namespace

// Gives each card of the hand one empty child slot; an empty slot means that the card has not been
// tried. The root has depth 0.
MCTSPlayer::Node::Node(MCTSPlayer* owner_, State state_, std::vector<Card*> hand_, Node* parent_)
    : owner(owner_),
      state(std::move(state_)),
      hand(std::move(hand_)),
      parent(parent_),
      children(hand.size()),
      depth(parent_ ? parent_->depth + 1 : 0) {}

MCTSPlayer::MCTSPlayer(std::string name) : Player(std::move(name)) {
    usesNetwork = false;
    isMixPlayer = false;
    // Without settings the level is -1, which falls to the default case and so to the random 2 or
    // 3 drawn here.
    strength = strengthForLevel(settings ? settings->mixPlayerType : -1, Operations::getRandomNumber(2, 3));
}

int MCTSPlayer::strengthForLevel(int level, int otherwise) {
    switch (level) {
        case 0: return 2;
        case 1: return Operations::getRandomNumber(2, 3);
        case 2: return Operations::getRandomNumber(3, 4);
        case 3: return Operations::getRandomNumber(4, 5);
        case 4: return 5;
        default: return otherwise;
    }
}

bool MCTSPlayer::setDebug() { return false; }

Card* MCTSPlayer::takeFromHand(int position) {
    Card* card = hand[position];
    hand.erase(hand.begin() + position);
    return card;
}

Card* MCTSPlayer::performAction(const State& state, const fdeep::model&) {
    if (!state.hasDeck()) return nullptr;
    // The opening card is taken from position 0 without a search, so it must stand there.
    if (state.firstMove()) return hand.empty() ? nullptr : takeFromHand(0);

    // The search works on copies in the same order as the hand, so the position it returns fits
    // the real hand. The copies must live as long as the tree, whose nodes hold plain pointers to
    // them.
    workHand.clear();
    workHandCopies_.clear();
    for (const Card* c : hand) {
        workHandCopies_.push_back(c->copy());
        workHand.push_back(workHandCopies_.back().get());
    }
    if (hand.size() == 1) return takeFromHand(0);
    if (hand.empty()) return nullptr;
    return takeFromHand(runMCTS(state));
}

Card* MCTSPlayer::humanPlayedCard(int) { return nullptr; }

void MCTSPlayer::checkPlayType(const fdeep::model&, bool, const State&) {}

bool MCTSPlayer::hasAllHearts(const std::vector<Card*>& list) const { return onlyHearts(list); }

int MCTSPlayer::runMCTS(State state) {
    // A new node could get the address of one from the last tree, and assignReward would then take
    // the old card sets for its own.
    expanded_ = nullptr;
    root = std::make_unique<Node>(this, std::move(state), workHand, nullptr);
    for (int i = 0; i < iterations; ++i) {
        Node* leaf = treePolicy(root.get());
        backProp(leaf, assignReward(leaf));
    }
    return bestRewardChild(root.get());
}

// Gives a half-open range of positions worth trying: the leadable cards, the block of the led
// suit, or the whole hand when void. It is wider than the match's rules, for example on the first
// trick, so bestRewardChild tests legality again.
std::pair<int, int> MCTSPlayer::candidatePositions(const Node& node) const {
    const auto& nodeHand = node.hand;
    const Suit led = ledSuit(node.state.trick);
    if (led == Suit::None) return {0, leadableCount(nodeHand, node.state.heartsBroken)};
    const auto block = suitBlock(nodeHand, led);
    if (block.first != block.second) return block;
    return {0, static_cast<int>(nodeHand.size())};
}

// Tries every candidate of a node once, in hand order, before going deeper. The node returned is a
// fresh child, or the node where the game or the depth limit ends the descent.
MCTSPlayer::Node* MCTSPlayer::treePolicy(Node* node) {
    while (node->state.isGameValid() && node->depth < maxDepth) {
        const auto [first, last] = candidatePositions(*node);
        for (int position = first; position < last; ++position)
            if (!node->children[static_cast<std::size_t>(position)]) return expandTree(node, position);
        Node* next = bestChild(node, 0.1);
        // Nothing to descend into (no candidate was ever expanded): the descent ends here.
        if (!next) break;
        node = next;
    }
    return node;
}

MCTSPlayer::Node* MCTSPlayer::expandTree(Node* node, int position) {
    State next(&node->state);
    std::vector<Card*> rest = node->hand;
    Card* card = rest[static_cast<std::size_t>(position)];
    rest.erase(rest.begin() + position);
    // State::advance, keeping the card sets it played on for the play-out that follows.
    SearchDeal deal(next);
    if (deal.advance(keyOf(card), maskOf(rest)) == -1) {
        std::cout << "Error, we've made a mistake." << std::endl;
    } else {
        deal.writeTo(next);
    }
    node->children[static_cast<std::size_t>(position)] = std::make_unique<Node>(this, std::move(next), std::move(rest), node);
    Node* child = node->children[static_cast<std::size_t>(position)].get();
    // Remembers the card sets together with the leaf they belong to, so that assignReward need not
    // rebuild them from the state.
    expanded_ = child;
    expandedDeal_ = deal;
    return child;
}

// Averages are whole numbers, and with int visit counts and the weight 0.1 the exploration term
// stays below 0.7. One full point of average thus outweighs it, and it decides only between equal
// averages: sums of 47 and 46 over 2 visits both average 23. With no visited child, slot 0 is
// returned, which may be null.
MCTSPlayer::Node* MCTSPlayer::bestChild(Node* node, double weight) {
    const double lnN = std::log(static_cast<double>(node->visits));
    double best = -DBL_MAX;
    int chosen = 0;
    for (int i = 0; i < static_cast<int>(node->children.size()); ++i) {
        const Node* child = node->children[i].get();
        if (!child || child->visits == 0) continue;
        // The average is an integer division on purpose: equal averages tie on the exploration term.
        const double score = weight * std::sqrt(2.0 * lnN / child->visits) +
                             static_cast<double>(child->rewardSum / child->visits);
        if (score > best) {
            best = score;
            chosen = i;
        }
    }
    return node->children.empty() ? nullptr : node->children[chosen].get();
}

int MCTSPlayer::assignReward(Node* leaf) {
    // The leaf just expanded comes with its card sets; any other is taken from its state.
    SearchDeal sim = leaf == expanded_ ? expandedDeal_ : SearchDeal(leaf->state);
    // The kept sets serve one play-out only; a leaf reached again, such as a finished game, starts
    // from its state.
    expanded_ = nullptr;
    PlayoutHand simHand(leaf->hand);
    while (sim.isGameValid() && simHand.size > 0) {
        const int led = sim.ledSuit();
        int position;
        if (led == static_cast<int>(Suit::None)) {
            // A lead is drawn from the whole hand, hearts included, and a refused card is simply
            // drawn again. This saves working out the leadable cards for each trick.
            position = static_cast<int>(PlayoutRandom::below(static_cast<std::uint32_t>(simHand.size)));
        } else {
            const auto [first, last] = simHand.suitBlock(led);
            if (first != last)
                position = first + static_cast<int>(PlayoutRandom::below(static_cast<std::uint32_t>(last - first)));
            else
                position = static_cast<int>(PlayoutRandom::below(static_cast<std::uint32_t>(simHand.size)));
        }
        // The card leaves the hand first, because advance is given the set of the cards that
        // remain.
        const int card = simHand.take(position);
        if (sim.advance(card, simHand.mask) == -1) {
            // A heart led too early: put it back and draw again.
            simHand.putBack(card);
        }
    }
    // Fewer points mean a higher reward: a score of 4 gives 22, and a score of 26 gives 0.
    return 26 - sim.score();
}

// Adds the reward to the leaf and to each node above it, the root included. The rewards are whole
// numbers, so the cast back to int loses nothing.
void MCTSPlayer::backProp(Node* leaf, double reward) {
    for (Node* node = leaf; node; node = node->parent) {
        node->rewardSum = static_cast<int>(node->rewardSum + reward);
        node->visits += 1;
    }
}

// Tests against the real hand, trickView and heartsBroken, not against a node's state; `rules`
// must have been set from the root first, as bestRewardChild does. firstCardOfDeal can stay false
// because performAction plays the opening card without coming here.
bool MCTSPlayer::checkRound(const Card* card) const {
    Legality::Position position;
    position.lead = Legality::leadOf(trickView);
    position.heartsBroken = heartsBroken;
    position.firstRoundHearts = rules.firstRoundHearts;
    return Legality::allows(keyOf(card), Legality::handOf(hand, position.lead, true), position, Legality::Rules::Match);
}

// Moves are ranked by reward sum, not by average, so often visited moves are favoured: 10 visits
// at 20 points (200) beat 3 visits at 25 (75). A veto empties the child and ranks again; a direct
// pick returns at once, whatever the search found.
int MCTSPlayer::bestRewardChild(Node* rootNode) {
    const State& rootState = rootNode->state;
    rules = rootState.rules;
    const std::vector<Card*>& played = rootState.deck->cards;
    const bool queenGone = contains(played, Suit::Spades, CardValue::Queen);
    const int size = handSize();
    auto& children = rootNode->children;
    int idx = 0;
    bool queenLeadVetoed = false;
    bool aceOfHeartsLeadVetoed = false;

    auto holds = [this](Suit s, CardValue v) { return positionOf(hand, s, v); };

    // Every veto clears a child or a once-only flag, so the loop ends after at most size + 2 rounds.
    for (;;) {
        // Equal sums go to the lowest position. When no child is left, idx keeps its last value,
        // so the card vetoed last can still be played.
        int bestSum = -999999;
        for (int i = 0; i < static_cast<int>(children.size()); ++i) {
            if (children[i] && children[i]->rewardSum > bestSum) {
                bestSum = children[i]->rewardSum;
                idx = i;
            }
        }
        const Card* c = hand[idx];
        const bool hasChild = children[idx] != nullptr;
        auto veto = [&]() { children[idx].reset(); };

        // Vetoes without a once-only flag ask for hasChild; otherwise an already cleared card
        // would be vetoed forever.
        if (hasChild && !checkRound(c)) {
            veto();
            continue;
        }

        const Suit led = ledSuit(rootState.trick);
        if (led == Suit::None) {
            const int count = leadableCount(hand, rootState.heartsBroken);
            auto leadable = [&](Suit s, CardValue v) {
                const int p = holds(s, v);
                return p >= 0 && p < count ? p : -1;
            };
            // While the queen is out and none of the three top spades can be led, the highest
            // spade from the Jack down is led. It can draw the queen without taking her, since she
            // beats it.
            if (!queenGone && leadable(Suit::Spades, CardValue::Queen) < 0 &&
                leadable(Suit::Spades, CardValue::King) < 0 && leadable(Suit::Spades, CardValue::Ace) < 0) {
                for (int v = static_cast<int>(CardValue::Jack); v >= static_cast<int>(CardValue::Two); --v) {
                    const int p = holds(Suit::Spades, static_cast<CardValue>(v));
                    if (p >= 0) return p;
                }
            }
            if (isQueenOfSpades(c) && !queenLeadVetoed) {
                queenLeadVetoed = true;
                veto();
                continue;
            }
            // Leading the ace or king could catch the queen that is still out.
            if (!queenGone && hasChild && (is(c, Suit::Spades, CardValue::Ace) || is(c, Suit::Spades, CardValue::King))) {
                veto();
                continue;
            }
            if (is(c, Suit::Hearts, CardValue::Ace) && !aceOfHeartsLeadVetoed) {
                aceOfHeartsLeadVetoed = true;
                veto();
                continue;
            }
            if (is(c, Suit::Hearts, CardValue::King) && hasChild) {
                veto();
                continue;
            }
            // The lowest leadable heart up to the five goes out at once. Before hearts are broken
            // this finds nothing unless only hearts are left, because leadable stops at the first
            // heart.
            for (CardValue v : {CardValue::Two, CardValue::Three, CardValue::Four, CardValue::Five}) {
                const int p = leadable(Suit::Hearts, v);
                if (p >= 0) return p;
            }
            // Only hearts from the six up get this far, so a nine gives way to a seven that can
            // also be led.
            if (isHeart(c) && hasChild) {
                bool lowerLeadable = false;
                for (int i = 0; i < count; ++i)
                    if (isHeart(hand[i]) && hand[i]->getValue() < c->getValue()) lowerLeadable = true;
                if (lowerLeadable) {
                    veto();
                    continue;
                }
            }
            const Suit s = c->getSuit();
            // With nine clubs played and the last four in this hand, 9 + 4 = 13, so a club lead is
            // vetoed. With a single leadable card there is no choice, hence the test on count.
            if (count >= 2 && countSuit(played, s) + countSuit(hand, s) == 13 && hasChild) {
                // Nobody else can follow this suit: leading it only hands over the lead.
                veto();
                continue;
            }
            break;
        }

        const auto [first, last] = suitBlock(hand, led);
        const auto& trick = rootState.trick;
        if (first != last) {
            if (led == Suit::Hearts) {
                // Ducks with the highest heart that still loses: against the five and nine, a hand
                // of four, seven and Jack plays the seven. If none is lower and this seat plays
                // last, it takes the trick anyway and gives up its highest heart.
                const Card* w = trick.front();
                for (const Card* t : trick)
                    if (isHeart(t) && t->getValue() > w->getValue()) w = t;
                for (int p = last - 1; p >= first; --p)
                    if (hand[p]->getValue() < w->getValue()) return p;
                if (trick.size() == 3) return last - 1;
            }
            const bool trickHasHeart = std::any_of(trick.begin(), trick.end(), isHeart);
            const bool trickHasQueen = std::any_of(trick.begin(), trick.end(), isQueenOfSpades);
            const bool trickHasHighSpade = std::any_of(trick.begin(), trick.end(), isHighSpade);
            // Playing last, the seat sees the whole trick. If it holds a heart or the queen and no
            // high spade, the search's choice stands. Otherwise the highest card goes, so a king
            // of clubs is spent on a pointless club trick; the queen is kept back unless a high
            // spade is there to take her.
            if (trick.size() == 3) {
                if (!trickHasHighSpade && (trickHasHeart || trickHasQueen)) break;
                int best = first;
                for (int p = first; p < last; ++p) {
                    if (isQueenOfSpades(hand[p]) && trickHasHighSpade) return p;
                    const bool queenUnderNoHighSpade = isQueenOfSpades(hand[p]) && led == Suit::Spades && !trickHasHighSpade;
                    if (hand[p]->getValue() > hand[best]->getValue() && !queenUnderNoHighSpade) best = p;
                }
                return best;
            }
            if (queenGone) break;
            // Others still play after this seat and the queen is out, so the ace and king risk
            // catching her, and she herself needs a high spade above her.
            if (hasChild && (is(c, Suit::Spades, CardValue::Ace) || is(c, Suit::Spades, CardValue::King) ||
                             (isQueenOfSpades(c) && !trickHasHighSpade))) {
                veto();
                continue;
            }
            break;
        }

        // Void in the led suit: shed what is dangerous to keep.
        const bool restricted = !rootState.firstRoundHearts && is(trick.front(), Suit::Clubs, CardValue::Two) &&
                                !rootState.heartsBroken;
        // On a restricted first trick the queen may go only from a hand of twelve hearts and
        // herself, which makes the 13 cards; hence the test against 12.
        const int hearts = countSuit(hand, Suit::Hearts);
        const int queen = holds(Suit::Spades, CardValue::Queen);
        if (queen >= 0 && !(restricted && hearts < 12)) return queen;
        // Goes from the ace down, so the highest heart is shed first. On a restricted trick hearts
        // are skipped unless the hand holds nothing else.
        for (int v = static_cast<int>(CardValue::Ace); v >= static_cast<int>(CardValue::Two); --v) {
            const int p = holds(Suit::Hearts, static_cast<CardValue>(v));
            if (p >= 0) {
                if (!(restricted && hearts != size)) return p;
                break;
            }
        }
        for (CardValue v : {CardValue::Ace, CardValue::King}) {
            const int p = holds(Suit::Spades, v);
            if (p >= 0) return p;
        }
        // Shedding a lone card empties its suit, which allows free discards when that suit is led
        // later.
        for (Suit s : {Suit::Clubs, Suit::Diamonds, Suit::Spades}) {
            if (countSuit(hand, s) != 1) continue;
            const int p = suitBlock(hand, s).first;
            if (s == Suit::Spades && isQueenOfSpades(hand[p]) && restricted && hearts < 12) continue;
            return p;
        }
        for (auto [s, v] : {std::pair{Suit::Diamonds, CardValue::Ace}, std::pair{Suit::Clubs, CardValue::Ace},
                            std::pair{Suit::Diamonds, CardValue::King}, std::pair{Suit::Clubs, CardValue::King}}) {
            const int p = holds(s, v);
            if (p >= 0) return p;
        }
        break;
    }

    // Last guard before the card is played: an illegal choice gives way to the first legal
    // position. If no card passes, idx stands.
    if (!checkRound(hand[idx])) {
        for (int p = 0; p < size; ++p)
            if (checkRound(hand[p])) return p;
    }
    return idx;
}

std::vector<int> MCTSPlayer::findCardsIndexesToPass(const fdeep::model&) {
    std::vector<int> picked = PassHeuristic::positions(hand);
    // With fewer than three picks, shuffling first makes positions 0, 1 and 2 a random choice. The
    // hand is then no longer sorted.
    if (picked.size() < 3) {
        shuffleHand();
        return {0, 1, 2};
    }
    return picked;
}
