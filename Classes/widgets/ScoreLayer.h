#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Label;
class Node;
namespace ui {
class ListView;
}
}  // namespace eng

// The result of a finished match, which the table opens the result screen with and the screen
// draws as the end-of-match score table. The record owns everything it shows, so the screen's
// copy outlives the table and its match.
class ScoreLayer {
public:
    // A new full-screen score table (not added anywhere).
    eng::Node* showScore(bool landscape);
    void createPlayerBoxes(eng::Size size, eng::Node* parent, bool, eng::Label* score0, eng::Label* score1,
                           eng::Label* score2, eng::Label* score3, eng::Node* box0, eng::Node* box1, eng::Node* box2,
                           eng::Node* box3, bool landscape, bool compact, bool relayout);
    void addPlayerBox(eng::Node* box, eng::Size size, eng::Label* scoreLabel, int seat, bool landscape, bool compact,
                      bool relayout);
    void setPlayerBoxesSizeVariables(bool landscape);
    // What the table's score table between deals draws the same way: the centre of column 0 (the
    // deal number) to 4 (the human, then seats 0, 1, 2), the headings over the header band, and
    // the list's rows of running totals with the moon-shot marks, the two spacers after them and
    // the latest deal scrolled into view.
    static float columnCentre(int column, float visibleWidth);
    static void addHeadings(eng::Node* layer, const std::array<std::string, 4>& names, float x0, float y,
                            float visibleWidth);
    static void fillRows(eng::ui::ListView* list, const std::vector<std::vector<int>>& history,
                         const std::vector<int>& moonShooters, float visibleWidth, float rowWidth);
    // A centred label added to parent: the score tables' titles, headings and buttons.
    static eng::Label* addText(eng::Node* parent, const std::string& text, const char* font, float size,
                               eng::Color3B color, const std::string& name, eng::Vec2 at, int z = 0);
    // Sizes the four seats' boxes and hides them for their entrance, has addBox fill every box
    // that has its score label, and adds the boxes to parent unless they are only laid out again.
    static void layPlayerBoxes(eng::Size boxSize, eng::Node* parent, const std::array<eng::Label*, 4>& labels,
                               const std::array<eng::Node*, 4>& boxes, bool relayout,
                               const std::function<void(eng::Node* box, eng::Label* scoreLabel, int seat)>& addBox);
    // The moon-shot text on one line (its first line break made a space).
    static std::string moonShotText();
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
    // The level-up gift the match's settlement has credited already; the result screen shows it.
    int levelUpGift = 0;
};
