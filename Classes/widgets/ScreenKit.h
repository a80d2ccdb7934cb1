#pragma once
// What every screen builds its nodes with: pictures that may be missing (a screen goes on
// without them), labels in the game's fonts (Common/Fonts.h), picture buttons and the hit test of
// a sprite used as a button.

#include <functional>
#include <string>

#include "Common/Fonts.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace eng {
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

class ScreenKit {
public:
    /// A picture of the loaded sheets; none (with a log line) when no sheet has it.
    static eng::Sprite* frameSprite(const std::string& frame);
    /// A picture file; none when it cannot be loaded.
    static eng::Sprite* fileSprite(const std::string& file);
    /// A TrueType label without a fixed box, coloured through the node colour.
    static eng::Label* label(const std::string& text, const char* font, float size, eng::Color3B color,
                             eng::TextHAlignment h = eng::TextHAlignment::CENTER,
                             eng::TextVAlignment v = eng::TextVAlignment::CENTER);
    /// The same, left and top aligned, with this anchor: the profile, options, rules and result
    /// screens' labels.
    static eng::Label* anchoredLabel(const std::string& text, float size, eng::Color3B color,
                                     eng::Vec2 anchor = eng::Vec2(0.5f, 0.5f), const char* font = Fonts::kBlack);
    /// A button showing one picture in all three states; none when the picture is missing.
    static eng::ui::Button* pictureButton(
        const std::string& picture, eng::ui::Widget::TextureResType type = eng::ui::Widget::TextureResType::PLIST);
    /// Runs the action when a touch ends on the button (not when it begins); nothing for none.
    static void onEnded(eng::ui::Button* button, std::function<void()> action);
    /// Whether the world point lies on the node as drawn: its own content rectangle, with
    /// position, scale, rotation, anchor and scrolling honoured; false for no node.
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
    /// Places the node when there is one.
    static void place(eng::Node* node, eng::Vec2 at);
};
