#pragma once
// Small builders the lobby screens share: pictures that may be missing (a screen goes on
// without them), labels in the game's fonts and the hit test of a sprite used as a button.

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace eng {
class Node;
class Scene;
class Sprite;
}  // namespace eng

class LobbyNodes {
public:
    static constexpr const char* kBlack = "fonts/Lato-Black.woff";
    static constexpr const char* kRegular = "fonts/Lato-Regular.woff";

    /// A picture of the loaded sheets; none (with a log line) when no sheet has it.
    static eng::Sprite* frameSprite(const std::string& frame);
    /// A picture file; none when it cannot be loaded.
    static eng::Sprite* fileSprite(const std::string& file);
    static eng::Label* label(const std::string& text, const char* font, float size, eng::Color3B color,
                             eng::TextHAlignment h = eng::TextHAlignment::CENTER,
                             eng::TextVAlignment v = eng::TextVAlignment::CENTER);
    /// Whether the world point lies on the node's own content rectangle (position, scale,
    /// rotation and anchor honoured); false for no node.
    static bool hits(const eng::Node* node, eng::Vec2 world);
    /// Adds the node to the parent when there is one (a missing picture is skipped); returns it.
    template <class N>
    static N* add(eng::Node* parent, N* node) {
        if (node) parent->addChild(node);
        return node;
    }
    /// Places the node when there is one.
    static void place(eng::Node* node, eng::Vec2 at);
    /// Lays an open chip-reward popup and an open message box out again for the orientation.
    static void layOutOpenPopups(eng::Scene* screen, bool landscape);
};
