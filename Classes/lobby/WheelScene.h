#pragma once
// The wheel of fortune: 16 segments of chip prizes drawn for this visit by the player's level,
// one free spin every six hours and a spin at once for a rewarded video. A spin turns the wheel
// by a random number of segments, slowing down, the pointer flapping with a click at each step,
// and pays the segment under the pointer as it stops, showing the prize in the chip-reward popup.

#include <array>
#include <string>

#include "app/Screen.h"
#include "engine/base/Types.h"
#include "engine/scene/NodeFactory.h"
#include "engine/scene/Scene.h"
#include "lobby/LobbyRewardedVideo.h"
#include "widgets/IMListener.h"
#include "widgets/ShowMessageListener.h"

namespace eng {
class Event;
class Label;
class Sprite;
class Touch;
}  // namespace eng

class WheelScene : public eng::Scene, public LobbyRewardedVideo, public ShowMessageListener, public Screen {
public:
    static constexpr float kSpinPeriod = 21600.f;

    /// A new scene holding a new wheel as its child (z-order 1, tag 1).
    static eng::Scene* createScene();
    static WheelScene* create();
    ~WheelScene() override;

    void CreateUI(eng::Size visibleSize, eng::Vec2 origin);
    void drawLayout(eng::Size visibleSize, eng::Vec2 origin);
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }
    void enteredBackground() override;
    void willEnterForeground() override;

    /// One tick of the free-spin countdown (every 10 s).
    void Timer(float dt);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(int keyCode, eng::Event* event);
    void spinStart();
    void spinStop(eng::Node* node);
    void GoToMainMenuScene();

    void ShowMessageOnOkClicked() override {}
    void ShowMessageOnCancelClicked() override {}

    /// The prize tiers (indexes into prizes) for a level: low, middle, high.
    static std::array<int, 3> prizeTiersForLevel(int level);

    float spinTimeLeft = 0.f;
    static constexpr std::array<int, 14> prizes = {250,   500,   1000,   2000,   5000,   10000,  15000,
                                                   25000, 50000, 100000, 150000, 250000, 300000, 500000};
    /// The prize of each segment this visit: 0 at the top, the others clockwise.
    std::array<int, 16> segments{};
    std::array<int, 3> prizeTiers{};
    /// Segments turned so far this visit; the one under the pointer is this modulo 16.
    int wheelPosition = 0;
    float currentPrize = 0.f;
    bool spinning = false;
    /// The spin button shows the countdown and the video button is offered.
    bool waitingLook = false;
    bool landscape = false;
    std::string hourText;
    std::string minuteText;
    /// Brings the video button back to full opacity when a video is ready.
    IMListener rewardRecord;

    eng::Sprite* background = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* spinBacking = nullptr;
    eng::Sprite* spinButton = nullptr;
    eng::Label* spinLabel = nullptr;
    eng::Sprite* videoBacking = nullptr;
    eng::Sprite* videoButton = nullptr;
    eng::Label* videoLabel = nullptr;
    eng::Node* wheelNode = nullptr;
    eng::Sprite* wheelBackground = nullptr;
    eng::Sprite* centreTriangle = nullptr;
    eng::Sprite* pointer = nullptr;
    std::array<eng::Sprite*, 16> segmentCoins{};
    std::array<eng::Label*, 16> segmentLabels{};

private:
    friend class eng::NodeFactory;
    WheelScene() = default;
    bool init();
    void showVideoOffer(bool shown);
    bool leaving_ = false;
};
