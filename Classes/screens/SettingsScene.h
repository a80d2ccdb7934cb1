#pragma once

#include "app/OptionControls.h"
#include "app/Screen.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFactory.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "screens/ProfileEditing.h"
#include "widgets/VELPickerViewProfileDelegate.h"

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

// The options: name and avatar, sound, daily reminders, the rule options, the throw mode, the
// special animations, the game speed and the frame rate, in one scrolling column. Every change is
// stored and applied the moment it is made; there is nothing to confirm.
class SettingsScene : public eng::Node, public Screen, public VELPickerViewProfileDelegate {
public:
    /// A new scene holding a new layer (none when its set-up failed).
    static eng::Scene* createScene();
    static SettingsScene* create();

    void CreateUI(eng::Size visibleSize, eng::Vec2 visibleOrigin);
    void drawLayout(eng::Size visibleSize, eng::Vec2 visibleOrigin);
    /// Lays the screen out again for the current visible size; nothing is rebuilt or re-read.
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(int keyCode, eng::Event* event);
    void txtChange(eng::Ref* field, eng::ui::TextField::EventType eventType);
    void pickerViewProfileIndexChanged(int pickerTag, int selectedIndex) override;
    void gameSpeedSliderEvent(eng::Ref* slider, eng::ui::Slider::EventType eventType, int low, int high);
    void animationIntervalSliderEvent(eng::Ref* slider, eng::ui::Slider::EventType eventType, int low, int high);

    void GoToMainMenuScene();
    void GoToGameRoomsScene();
    void GoToMarketScene();
    void GoToBetScene();

    eng::Sprite* background = nullptr;
    eng::Sprite* backButton = nullptr;
    eng::Sprite* namePanel = nullptr;
    eng::Sprite* soundSwitch = nullptr;
    eng::Sprite* notificationSwitch = nullptr;
    eng::Sprite* jackOfDiamondsSwitch = nullptr;
    eng::Sprite* passCardsSwitch = nullptr;
    eng::Sprite* queenOfSpadesSwitch = nullptr;
    eng::Sprite* firstRoundHeartsSwitch = nullptr;
    eng::Sprite* shooterPlusButton = nullptr;
    eng::Sprite* shooterMinusButton = nullptr;
    eng::Sprite* throwSwitch = nullptr;
    eng::Sprite* animationsSwitch = nullptr;
    eng::ui::TextField* nameField = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Label* settingsHeaderLabel = nullptr;
    eng::Label* nameCaptionLabel = nullptr;
    eng::Label* soundLabel = nullptr;
    eng::Label* notificationLabel = nullptr;
    eng::Label* rulesHeaderLabel = nullptr;
    eng::Label* jackOfDiamondsLabel = nullptr;
    eng::Label* jackOfDiamondsDescLabel = nullptr;
    eng::Label* passCardsLabel = nullptr;
    eng::Label* passCardsDescLabel = nullptr;
    eng::Label* queenOfSpadesLabel = nullptr;
    eng::Label* queenOfSpadesDescLabel = nullptr;
    eng::Label* firstRoundHeartsLabel = nullptr;
    eng::Label* firstRoundHeartsDescLabel = nullptr;
    eng::Label* shooterLabel = nullptr;
    eng::Label* shooterDescLabel = nullptr;
    eng::Label* shooterPlusLabel = nullptr;
    eng::Label* shooterMinusLabel = nullptr;
    eng::Label* gameSpeedLabel = nullptr;
    eng::Label* gameSpeedValueLabel = nullptr;
    eng::Label* throwLabel = nullptr;
    eng::Label* throwDescLabel = nullptr;
    eng::Label* animationsLabel = nullptr;
    eng::Label* animationsDescLabel = nullptr;
    eng::Label* animationIntervalLabel = nullptr;
    eng::Label* animationIntervalValueLabel = nullptr;
    eng::Label* animationIntervalLowLabel = nullptr;
    eng::Label* animationIntervalHighLabel = nullptr;
    eng::ui::Slider* animationIntervalSlider = nullptr;
    eng::ui::Slider* gameSpeedSlider = nullptr;
    ProfileEditing::AvatarPicker* avatarPicker = nullptr;
    bool landscape = false;
    float animationIntervalValue = 0.f;
    float gameSpeedValue = 0.f;

private:
    friend class eng::NodeFactory;
    SettingsScene() = default;
    bool init();
    void report(const char* step);
    void goBack();
    /// The switch sprite of an option.
    eng::Sprite*& switchOf(OptionControls::Switch option);
    /// Shows the moon-shot choice and its description as the settings hold them.
    void showMoonShot();
    void pressSwitch(OptionControls::Switch option);
};
