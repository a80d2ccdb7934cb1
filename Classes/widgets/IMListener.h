#pragma once
// What a lobby screen keeps to credit the chips of a finished rewarded video and to show them.

#include <array>

namespace eng {
class Label;
class Node;
class Scene;
}  // namespace eng

class IMListener {
public:
    /// Credits the pending video amount ("increasecoin") once, refreshes the label and, with a
    /// scene, shows the amount plus the shown-only extra in the reward popup, replacing an
    /// open one. An amount that is not positive credits and shows nothing.
    void reward();

    eng::Label* coinLabel = nullptr;
    /// The owning screen's own video buttons.
    std::array<eng::Node*, 3> adButtons{};
    eng::Scene* scene = nullptr;
    bool landscape = false;
};
