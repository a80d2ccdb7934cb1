#pragma once

#include "app/Screen.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFactory.h"

namespace eng {
class Event;
class Label;
class Scene;
class Sprite;
class Touch;
namespace ui {
class ScrollView;
}
}  // namespace eng

// The rules of the game in the device's language: one long text in a vertical scroll view,
// under a title and beside a close button that leads back to the main menu.
class RulesScene : public eng::Node, public Screen {
public:
    /// A new scene holding a new layer (none when its set-up failed).
    static eng::Scene* createScene();
    static RulesScene* create();

    void CreateUI(eng::Size visibleSize, eng::Vec2 visibleOrigin);
    void drawLayout(eng::Size visibleSize, eng::Vec2 visibleOrigin);
    /// Lays the screen out again with the text heights measured at creation.
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(int keyCode, eng::Event* event);
    void GoToMainMenuScene();

    /// The scroll content's height for a text of `lines` wrapped lines: 30 points a line and 10
    /// to spare.
    static float textHeight(int lines);

    eng::Sprite* background = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Label* rulesLabel = nullptr;
    eng::ui::ScrollView* scrollView = nullptr;
    float portraitTextHeight = 0.f;
    float landscapeTextHeight = 0.f;
    bool landscape = false;

private:
    friend class eng::NodeFactory;
    RulesScene() = default;
    bool init();
};
