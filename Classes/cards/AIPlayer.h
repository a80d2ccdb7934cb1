#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/Player.h"
#include "fdeep/fdeep.h"

// A computer seat that takes its decisions with the embedded networks: every alternative
// (a legal card, a set of three cards to pass, the hand for the moon-shot question) is
// encoded as a 0/1 vector, scored by the model the match model hands over, and the best
// score wins. The seat owns no model. A model that is not loaded (its text could not be
// read) makes the seat take the plain choice: the first legal card, the first three
// cards, the normal play type.
class AIPlayer : public Player {
public:
    AIPlayer(std::string name, int plays);

    bool setDebug() override;
    Card* performAction(const State& state, const fdeep::model& model) override;
    Card* humanPlayedCard(int position) override;
    std::vector<int> findCardsIndexesToPass(const fdeep::model& model) override;
    void checkPlayType(const fdeep::model& model, bool duringPlay, const State& state) override;

    // One score per candidate card index, in the candidates' order.
    std::vector<std::int64_t> MakeAIMove(const std::vector<float>& features, const std::vector<int>& candidates,
                                         const fdeep::model& model);
    // The model's output in units of 1/10000, read back from its four-decimal text.
    std::int64_t GetPrediction(const std::vector<float>& features, const fdeep::model& model, int n);
    // Empty when the model cannot evaluate the features (logged).
    fdeep::tensor5s MakePredictions(const fdeep::model& model, const std::vector<float>& features, int n);
    // Every k-element subset of 0..n-1 in lexicographic order; for n < k the one subset 0..n-1.
    static std::vector<std::vector<int>> comb(int n, int k);
    // The position vector with card index c marked as the candidate.
    std::vector<float> ExtractFetures(std::vector<float> features, int c) const;
    // The pass vector with the cards at the hand positions marked as offered.
    std::vector<float> ExtractFeturesForPass(std::vector<float> features, const std::vector<int>& positions) const;
    // The features with each listed input set.
    std::vector<float> ExtractFeaturesForMoonShot(std::vector<float> features, const std::vector<int>& indexes) const;

    // The 260 inputs of a position: per card index five slots, in hand, in another hand,
    // candidate, in the current trick, played earlier.
    std::vector<float> positionVector(const State& state) const;
    // The hand in the first 52 of 104 inputs.
    std::vector<float> passVector() const;
    // The positions of a hand that the full rules allow now, in hand order.
    static std::vector<int> legalPositions(const State& state, const std::vector<Card*>& hand);

    // Thresholds of the play-type checks, in score units.
    static constexpr std::int64_t kDefendBelow = 3501;
    static constexpr std::int64_t kShootMoonAbove = 9599;
    static constexpr std::int64_t kNoScore = -99999999;

    std::vector<float> inHandPattern;
    std::vector<float> otherHandPattern;
    std::vector<float> inTrickPattern;
    std::vector<float> candidatePattern;
    std::vector<float> playedPattern;
    bool debug = false;

protected:
    // Removes and returns the card at a hand position; null outside the hand.
    Card* takeFromHand(int position);

private:
    // The position of the best score; equal scores go to the later entry; 0 when every score
    // lies below kNoScore.
    static int bestIndex(const std::vector<std::int64_t>& scores);
    void trace(const std::string& line) const;
};
