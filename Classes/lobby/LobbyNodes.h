#pragma once
// Small builders the lobby screens share: pictures that may be missing (a screen goes on
// without them), labels in the game's fonts, picture buttons and the hit test of a sprite used
// as a button.

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace eng {
class Node;
class Ref;
class Scene;
class Sprite;
namespace ui {
class Button;
}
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
    /// A button showing one picture in all three states; none when the picture is missing.
    static eng::ui::Button* pictureButton(
        const std::string& picture, eng::ui::Widget::TextureResType type = eng::ui::Widget::TextureResType::PLIST);
    /// Runs the action when a touch ends on the button (not when it begins); nothing for none.
    static void onEnded(eng::ui::Button* button, std::function<void()> action);
    /// Whether the world point lies on the node's own content rectangle (position, scale,
    /// rotation and anchor honoured); false for no node.
    static bool hits(const eng::Node* node, eng::Vec2 world);
    /// Adds the node to the parent when there is one (a missing picture is skipped); returns it.
    template <class N>
    static N* add(eng::Node* parent, N* node) {
        if (node) parent->addChild(node);
        return node;
    }
    /// A picture button of the loaded sheets added to the parent, whose action runs when a touch on
    /// it ends; none when the picture is missing.
    static eng::ui::Button* releaseButton(eng::Node* parent, const std::string& frame, std::function<void()> action);
    /// Leaves a lobby screen: unloads its sheet, loads the one the catalogue gives the next
    /// screen (if any) and replaces the running scene with the named screen. When that screen
    /// cannot be made the sheets are put back, a line is logged and false returned: the screen
    /// stays, whole.
    static bool replaceScreen(const std::string& screen, const std::string& ownSheet);
    /// Places the node when there is one.
    static void place(eng::Node* node, eng::Vec2 at);
    /// Lays an open chip-reward popup and an open message box out again for the orientation.
    static void layOutOpenPopups(eng::Scene* screen, bool landscape);
};
