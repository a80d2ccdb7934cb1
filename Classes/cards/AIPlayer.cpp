/*
 * Chooses cards to play, cards to pass and the play type by scoring encoded alternatives with a
 * neural network. performAction() narrows the hand to legal positions, encodes the position once,
 * scores one variant per candidate and removes the winner from the hand. findCardsIndexesToPass()
 * does the same over three-card subsets but leaves the hand as it is. Two numberings run side by
 * side: hand positions, which shift on removal, and the fixed 0 to 51 of CardIndexForAI(), which
 * address the network inputs.
 */
#include "cards/AIPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "Common/Operations.h"
#include "cards/Deck.h"
#include "cards/State.h"
#include "engine/base/Log.h"

namespace {

// Input widths of the three kinds of network: 52 cards times 5 slots is 260, two halves of 52 are
// 104, and one flag per card is 52. Each must match both the vector built for it and the model
// that scores it.
constexpr int kSlots = 5;
constexpr int kPositionInputs = 52 * kSlots;
constexpr int kPassInputs = 104;
constexpr int kHandInputs = 52;

bool holds(const std::vector<Card*>& list, const Card* card) {
    return std::any_of(list.begin(), list.end(), [card](const Card* c) { return c->equals(card); });
}

}  // namespace

// positionVector() sets slots 0, 1, 3 and 4 by number, so a new slot order has to change there as
// well as in these patterns.
AIPlayer::AIPlayer(std::string name, int plays)
    : Player(std::move(name)),
      inHandPattern{1, 0, 0, 0, 0},
      otherHandPattern{0, 1, 0, 0, 0},
      inTrickPattern{0, 0, 0, 1, 0},
      candidatePattern{0, 0, 1, 0, 0},
      playedPattern{0, 0, 0, 0, 1} {
    allowedPlays = plays;
    usesNetwork = true;
    isMixPlayer = false;
    strength = Operations::getRandomNumber(4, 5);
}

bool AIPlayer::setDebug() { return false; }

Card* AIPlayer::humanPlayedCard(int) { return nullptr; }

// Erasing moves the later cards down one position, so positions worked out before the call no
// longer hold after it. An empty hand yields null even for position 0.
Card* AIPlayer::takeFromHand(int position) {
    if (position < 0 || position >= handSize()) return nullptr;
    Card* card = hand[static_cast<std::size_t>(position)];
    hand.erase(hand.begin() + position);
    return card;
}

std::vector<int> AIPlayer::legalPositions(const State& state, const std::vector<Card*>& hand) {
    State probe = state;
    std::vector<int> positions;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i)
        if (probe.checkRound(hand[static_cast<std::size_t>(i)], hand, true, false)) positions.push_back(i);
    return positions;
}

// Each card owns five neighbouring inputs. The two of spades has index 40, so it sets input 200
// when in this hand, 201 when in another, 203 when in the current trick and 204 when played
// earlier.
std::vector<float> AIPlayer::positionVector(const State& state) const {
    std::vector<float> features(kPositionInputs, 0.0f);
    for (const Card* card : state.deck->dealtCards)
        features[static_cast<std::size_t>(card->CardIndexForAI() * kSlots + (holds(hand, card) ? 0 : 1))] = 1.0f;
    for (const Card* card : state.deck->cards)
        features[static_cast<std::size_t>(card->CardIndexForAI() * kSlots + (holds(state.trick, card) ? 3 : 4))] = 1.0f;
    return features;
}

std::vector<float> AIPlayer::passVector() const {
    std::vector<float> features(kPassInputs, 0.0f);
    for (const Card* card : hand) features[static_cast<std::size_t>(card->CardIndexForAI())] = 1.0f;
    return features;
}

std::vector<float> AIPlayer::ExtractFetures(std::vector<float> features, int c) const {
    // All five slots are overwritten, so the candidate loses its in-hand mark: for index 40, input
    // 200 drops to 0 and input 202 becomes 1. The vector is a copy, so one candidate's mark does
    // not reach the next.
    std::copy(candidatePattern.begin(), candidatePattern.end(), features.begin() + c * kSlots);
    return features;
}

std::vector<float> AIPlayer::ExtractFeturesForPass(std::vector<float> features, const std::vector<int>& positions) const {
    // The first half keeps the offered cards marked as held: offering the two of spades leaves
    // input 40 set and adds input 92.
    for (int position : positions)
        features[static_cast<std::size_t>(52 + hand[static_cast<std::size_t>(position)]->CardIndexForAI())] = 1.0f;
    return features;
}

std::vector<float> AIPlayer::ExtractFeaturesForMoonShot(std::vector<float> features, const std::vector<int>& indexes) const {
    for (int index : indexes) features[static_cast<std::size_t>(index)] = 1.0f;
    return features;
}

fdeep::tensor5s AIPlayer::MakePredictions(const fdeep::model& model, const std::vector<float>& features, int n) {
    try {
        return model.predict({fdeep::tensor5(fdeep::shape5(1, 1, 1, 1, static_cast<std::size_t>(n)), features)});
    } catch (const fdeep::model_error& e) {
        eng::Log::warn("Network seat " + name + ": " + e.what());
        return {};
    }
}

// Outputs of 0.62496 and 0.62504 both read 0.6250 and score 6250, a tie for bestIndex(). An empty
// result leaves no number in the text, which atof() reads as 0, so a failed evaluation scores 0
// and not kNoScore.
std::int64_t AIPlayer::GetPrediction(const std::vector<float>& features, const fdeep::model& model, int n) {
    // The score goes through the four-decimal text on purpose: the rounding and the
    // truncation below decide ties and thresholds exactly as the trained seats expect.
    std::string text = fdeep::show_tensor5s(MakePredictions(model, features, n));
    std::erase(text, '[');
    std::erase(text, ']');
    return static_cast<std::int64_t>(std::atof(text.c_str()) * 10000.0);
}

std::vector<std::int64_t> AIPlayer::MakeAIMove(const std::vector<float>& features, const std::vector<int>& candidates,
                                               const fdeep::model& model) {
    std::vector<std::int64_t> scores;
    scores.reserve(candidates.size());
    for (int c : candidates) scores.push_back(GetPrediction(ExtractFetures(features, c), model, kPositionInputs));
    return scores;
}

// Steps a mask of k ones followed by zeros through its descending permutations: n = 4 and k = 3
// give 1110, 1101, 1011 and 0111, hence 012, 013, 023 and 123. A subset is stored before each
// step, so the result has at least one entry, itself empty for n = 0.
std::vector<std::vector<int>> AIPlayer::comb(int n, int k) {
    std::vector<int> mask;
    if (n < k) {
        mask.assign(static_cast<std::size_t>(std::max(n, 0)), 1);
    } else {
        mask.assign(static_cast<std::size_t>(k), 1);
        mask.resize(static_cast<std::size_t>(n), 0);
    }
    std::vector<std::vector<int>> subsets;
    while (true) {
        std::vector<int> subset;
        for (int i = 0; i < static_cast<int>(mask.size()); ++i)
            if (mask[static_cast<std::size_t>(i)] == 1) subset.push_back(i);
        subsets.push_back(subset);
        if (mask.size() < 2 || !std::prev_permutation(mask.begin(), mask.end())) break;
    }
    return subsets;
}

int AIPlayer::bestIndex(const std::vector<std::int64_t>& scores) {
    std::int64_t best = kNoScore;
    // A model with an unbounded output can score every alternative below the start value;
    // the first alternative then stands rather than none.
    int choice = 0;
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
        if (scores[static_cast<std::size_t>(i)] >= best) {
            best = scores[static_cast<std::size_t>(i)];
            choice = i;
        }
    }
    return choice;
}

void AIPlayer::trace(const std::string& line) const {
    if (debug) std::cout << name << ": " << line << std::endl;
}

Card* AIPlayer::performAction(const State& state, const fdeep::model& model) {
    // The opening lead is the two of clubs, the first card of a sorted hand.
    if (state.firstMove()) return takeFromHand(0);

    const std::vector<int> legal = legalPositions(state, hand);
    // The rules always leave a legal card; should they not, the turn loop judges the first card.
    if (legal.empty()) return takeFromHand(0);
    if (!model.is_loaded()) return takeFromHand(legal.front());

    const std::vector<float> features = positionVector(state);
    // candidates holds card indexes and legal holds hand positions, in the same order, so one
    // choice serves for both.
    std::vector<int> candidates;
    for (int position : legal) candidates.push_back(hand[static_cast<std::size_t>(position)]->CardIndexForAI());
    const std::vector<std::int64_t> scores = MakeAIMove(features, candidates, model);
    const int choice = bestIndex(scores);
    if (debug) {
        std::string line = "candidates";
        for (std::size_t i = 0; i < candidates.size(); ++i)
            line += " " + hand[static_cast<std::size_t>(legal[i])]->printCardShort() + "=" + std::to_string(scores[i]);
        trace(line + " -> " + hand[static_cast<std::size_t>(legal[static_cast<std::size_t>(choice)])]->printCardShort());
    }
    return takeFromHand(legal[static_cast<std::size_t>(choice)]);
}

// Thirteen cards give 286 subsets and as many network runs. The returned positions ascend, so a
// caller that erases them one by one has to start from the last.
std::vector<int> AIPlayer::findCardsIndexesToPass(const fdeep::model& model) {
    const std::vector<std::vector<int>> subsets = comb(handSize(), 3);
    if (!model.is_loaded()) return subsets.front();
    const std::vector<float> base = passVector();
    std::vector<std::int64_t> scores;
    scores.reserve(subsets.size());
    for (const std::vector<int>& subset : subsets)
        scores.push_back(GetPrediction(ExtractFeturesForPass(base, subset), model, kPassInputs));
    const int choice = bestIndex(scores);
    trace("pass subset " + std::to_string(choice) + " of " + std::to_string(subsets.size()) + " scores " +
          std::to_string(scores[static_cast<std::size_t>(choice)]));
    return subsets[static_cast<std::size_t>(choice)];
}

// The model must be the one for the question asked: 260 inputs during play, 52 otherwise. A score
// of 3500 means Defend and 3501 Normal; 9599 still means Normal and 9600 ShootMoon.
void AIPlayer::checkPlayType(const fdeep::model& model, bool duringPlay, const State& state) {
    if (!model.is_loaded()) {
        playType = PlayType::Normal;
        return;
    }
    if (duringPlay) {
        const std::int64_t score = GetPrediction(positionVector(state), model, kPositionInputs);
        playType = score < kDefendBelow ? PlayType::Defend : PlayType::Normal;
        trace("defend check " + std::to_string(score));
    } else {
        std::vector<int> indexes;
        for (const Card* card : hand) indexes.push_back(card->CardIndexForAI());
        const std::int64_t score =
            GetPrediction(ExtractFeaturesForMoonShot(std::vector<float>(kHandInputs, 0.0f), indexes), model, kHandInputs);
        playType = score > kShootMoonAbove ? PlayType::ShootMoon : PlayType::Normal;
        trace("moon-shot check " + std::to_string(score));
    }
}
