#pragma once

namespace eng {
class Node;
}
class ScoreLayer;

// What both result screens show until their own work lands: the title, the four final totals
// ("lblTotal0" to "lblTotal3" by seat) and a button back to the main menu.
class ResultSummary {
public:
    static void build(eng::Node* layer, const ScoreLayer* scores, const char* titleKey);
};
