#pragma once
// Small parts of the profile, options and rules screens: their labels (TrueType text without a
// fixed box, left and top aligned, coloured through the node colour), the hit test of their
// sprite buttons.

#include <string>

#include "engine/base/Types.h"

namespace eng {
class Label;
class Node;
class Touch;
}  // namespace eng

class ScreenParts {
public:
    static constexpr const char* kBlack = "fonts/Lato-Black.woff";
    static constexpr const char* kRegular = "fonts/Lato-Regular.woff";

    static eng::Label* label(const std::string& text, float fontSize, eng::Color3B color,
                             eng::Vec2 anchor = eng::Vec2(0.5f, 0.5f), const char* font = kBlack);
    /// Whether the touch's location lies on the button as drawn (its content in its own space,
    /// so after scaling and scrolling); where the touch began plays no part.
    static bool hits(const eng::Node* button, const eng::Touch* touch);
};
