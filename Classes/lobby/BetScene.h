#pragma once
// The stake screen, the last one before a match outside the missions: the room's stake on a
// slider (from the room's smallest stake up to its largest or the balance, whichever is
// lower), the match length, and the start that takes the stake and opens the table. In a match
// without stake it only chooses the length. The room, the modes and where it was opened from
// are stored by the screen before; every way out goes through the screen catalogue.

#include <array>

#include "app/Screen.h"
#include "app/Settings.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFactory.h"
#include "engine/ui/Slider.h"

namespace eng {
class Event;
class Label;
class LayerGradient;
class MenuItemSprite;
class Ref;
class Scene;
class Sprite;
class Touch;
namespace ui {
class Button;
}
}  // namespace eng

class BetScene : public eng::Node, public Screen {
public:
    /// A new scene holding a new stake screen as its child (z-order 1, tag 1).
    static eng::Scene* createScene();
    static BetScene* create();

    /// Reads the room and the balance, builds every element and makes the first length choice.
    void CreateUI(eng::Size visibleSize, eng::Vec2 origin);
    /// Places every element for the orientation of this size (the panels slide in one after the
    /// other with intro), then repeats the length choice.
    void drawLayout(eng::Size visibleSize, eng::Vec2 origin, bool intro);
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }

    void bidSliderEvent(eng::Ref* slider, eng::ui::Slider::EventType type, int minStake, int maxStake);
    void SingleGame(eng::Ref* item);
    void FiftyPointGame(eng::Ref* item);
    void HundredPointGame(eng::Ref* item);
    void HundredFiftyPointGame(eng::Ref* item);
    /// Stores the stake and the length and shows the length's description and look; a value
    /// that is no length stores the stake alone.
    void SetGameType(int length);

    // The ways out; each acts once, however many taps reach the screen before it is replaced.
    void GoToGameScene(eng::Ref* sender);
    void GoToGameRooms();
    void GoToProfileScene(eng::Ref* sender);
    void GoToSettingsScene(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(int keyCode, eng::Event* event);

    int roomIndex = 1;
    /// The chosen stake; the label shows it rounded, "bid" and the charge take it truncated.
    double stake = 0;
    int maxStake = 0;
    bool landscape = false;
    int amountWidth = 0;
    float topOffset = 110.f;

    eng::Sprite* background = nullptr;
    eng::Sprite* bottomPanel = nullptr;
    eng::ui::Button* profileButton = nullptr;
    eng::ui::Button* settingsButton = nullptr;
    eng::Label* settingsLabel = nullptr;
    eng::Label* profileLabel = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::LayerGradient* betLayer = nullptr;
    eng::Label* betCaption = nullptr;
    eng::Sprite* betPlate = nullptr;
    eng::Label* amountLabel = nullptr;
    eng::Sprite* chipIcon = nullptr;
    eng::ui::Slider* bidSlider = nullptr;
    eng::Label* minValueLabel = nullptr;
    eng::Label* minCaption = nullptr;
    eng::Label* maxValueLabel = nullptr;
    eng::Label* maxCaption = nullptr;
    eng::LayerGradient* scoreLayer = nullptr;
    eng::Sprite* lineA = nullptr;
    eng::Label* scoreCaption = nullptr;
    eng::Label* descriptionLabel = nullptr;
    /// The four length buttons, their numbers and subtitles, left to right (1, 50, 100, 150).
    std::array<eng::MenuItemSprite*, 4> lengthButtons{};
    std::array<eng::Label*, 4> lengthNumbers{};
    std::array<eng::Label*, 4> lengthSubtitles{};
    eng::Sprite* lineB = nullptr;
    eng::LayerGradient* buttonLayer = nullptr;
    eng::ui::Button* startButton = nullptr;
    eng::Label* startLabel = nullptr;
    eng::ui::Button* backButton = nullptr;
    eng::Label* backLabel = nullptr;

    /// The lengths of the four buttons, left to right.
    static constexpr std::array<int, 4> kLengths{Settings::ONLYONEGAME, Settings::FIFTY, Settings::HUNDRED,
                                                 Settings::HUNDREDANDFIFTY};

private:
    friend class eng::NodeFactory;
    BetScene() = default;
    bool init();
    /// Replaces the running scene with the named screen, after unloading this screen's sheet and
    /// loading the next one's; false, with everything as it was, when it cannot.
    bool leaveFor(const char* screen);
    static int lengthOrSingle(int length);

    bool leaving_ = false;
};
