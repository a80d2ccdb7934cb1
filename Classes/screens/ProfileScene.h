#pragma once

#include <array>

#include "app/Screen.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFactory.h"
#include "engine/ui/TextField.h"
#include "screens/ProfileEditing.h"
#include "widgets/VELPickerViewProfileDelegate.h"

namespace eng {
class Event;
class Label;
class Scene;
class Sprite;
class Touch;
}  // namespace eng

// The profile: the player's name and avatar, the play statistics per level band and the player
// header. Name and avatar are committed the moment they change; the statistics are read once.
class ProfileScene : public eng::Node, public Screen, public VELPickerViewProfileDelegate {
public:
    /// A new scene holding a new layer (none when its set-up failed).
    static eng::Scene* createScene();
    static ProfileScene* create();

    void CreateUI(eng::Size visibleSize, eng::Vec2 visibleOrigin);
    void drawLayout(eng::Size visibleSize, eng::Vec2 visibleOrigin);
    /// Lays the screen out again for the current visible size; nothing is rebuilt or re-read.
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(int keyCode, eng::Event* event);
    void txtChange(eng::Ref* source, eng::ui::TextField::EventType eventType);
    void pickerViewProfileIndexChanged(int pickerTag, int selectedIndex) override;

    void GoToMainMenuScene();
    void GoToBetScene();
    void GoToGameRoomsScene();
    void GoToMarketScene();

    static constexpr int kBands = 4;
    eng::Label* titleLabel = nullptr;
    std::array<eng::Label*, kBands> bandLabels{};
    std::array<eng::Label*, kBands> columnLabels{};
    std::array<eng::Label*, kBands> lostValueLabels{};
    std::array<eng::Label*, kBands> winValueLabels{};
    std::array<eng::Label*, kBands> totalPointsValueLabels{};
    std::array<eng::Label*, kBands> moonShotValueLabels{};
    eng::Label* nameCaptionLabel = nullptr;
    eng::Label* statisticsLabel = nullptr;
    eng::Label* numberSignLabel = nullptr;
    eng::ui::TextField* nameField = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* backButton = nullptr;
    eng::Sprite* achievementsButton = nullptr;
    eng::Sprite* namePanel = nullptr;
    std::array<eng::Sprite*, kBands> rowLines{};
    std::array<eng::Sprite*, kBands> columnLines{};
    eng::Sprite* statisticsPanel = nullptr;
    ProfileEditing::AvatarPicker* avatarPicker = nullptr;
    eng::Size visibleSize;
    eng::Vec2 visibleOrigin;
    bool landscape = false;

private:
    friend class eng::NodeFactory;
    ProfileScene() = default;
    bool init();
    void goBack();
};
