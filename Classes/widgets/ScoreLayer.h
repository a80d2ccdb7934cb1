#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

// The result of a finished match, carried from the table to the result screen, which draws it
// as the end-of-match score table. The record owns everything it shows: the table and its match
// are gone by the time a result screen reads it.
class ScoreLayer {
public:
    // The record the table handed over last; the result screen takes it (null when none).
    static void handOver(std::unique_ptr<ScoreLayer> scores);
    static std::unique_ptr<ScoreLayer> takeHandedOver();

    // A new full-screen score table (not added anywhere).
    eng::Node* showScore(bool landscape);
    void createPlayerBoxes(eng::Size size, eng::Node* parent, bool, eng::Label* score0, eng::Label* score1,
                           eng::Label* score2, eng::Label* score3, eng::Node* box0, eng::Node* box1, eng::Node* box2,
                           eng::Node* box3, bool landscape, bool compact, bool relayout);
    void addPlayerBox(eng::Node* box, eng::Size size, eng::Label* scoreLabel, int seat, bool landscape, bool compact,
                      bool relayout);
    void setPlayerBoxesSizeVariables(bool landscape);
    // Match totals of seats 0..3 over every finished deal.
    std::array<int, 4> totals() const;

    float boxWidth = 90.f;
    float boxHeight = 170.f;
    float boxShortSide = 90.f;
    float scorePanelWidth = 88.f;
    float scorePanelHeight = 40.f;
    // The four seats' names by seat (copies: the players go with the table).
    std::array<std::string, 4> players;
    std::vector<std::vector<int>> handHistory;
    std::vector<int> moonShooters;
    std::vector<int> botPictureIndexes;
};
