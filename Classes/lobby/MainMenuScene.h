#pragma once
// The hub of the game: the player header, the hourly chip gift, the five tiles (quick start,
// match without stake, rooms, missions, free chips for a video), the wheel and the market, and
// the profile, options and rules buttons. Its set-up also tops up an empty balance, runs the
// first-run reminders and announces the missions. Every other screen is reached through the
// screen catalogue.

#include <memory>
#include <string>

#include "app/Screen.h"
#include "engine/base/Types.h"
#include "engine/scene/NodeFactory.h"
#include "engine/scene/Scene.h"
#include "lobby/LobbyRewardedVideo.h"
#include "widgets/ShowMessageListener.h"

namespace eng {
class Event;
class Label;
class Ref;
class Sprite;
class Touch;
namespace ui {
class Button;
}
}  // namespace eng
class ConsentPrompts;
class IMListener;

class MainMenuScene : public eng::Scene, public LobbyRewardedVideo, public ShowMessageListener, public Screen {
public:
    /// A new scene holding a new menu as its child (z-order 1, tag 1); without the menu when
    /// its set-up failed.
    static eng::Scene* createScene();
    static MainMenuScene* create();
    ~MainMenuScene() override;

    /// Builds every element once (set-up).
    void CreateUI(eng::Size visibleSize, eng::Vec2 origin);
    /// Places every element for the orientation of this size; lays out or rebuilds open popups.
    void drawLayout(eng::Size visibleSize, eng::Vec2 origin);
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }
    void enteredBackground() override;
    void willEnterForeground() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(int keyCode, eng::Event* event);

    // Ways out; the pressed control is not used.
    void GoToBetScene(eng::Ref* sender);
    void GoToProfileScene(eng::Ref* sender);
    void GoToGameRoomsScene(eng::Ref* sender);
    void GoToWheelScene(eng::Ref* sender);
    void GoToMarketScene(eng::Ref* sender);
    void GoToSettingsScene(eng::Ref* sender);
    void GoToRulesScene(eng::Ref* sender);

    /// One tick of the gift countdown (every 10 s, and at once after set-up and collecting).
    void Timer(float dt);
    /// Builds and shows the gift popup.
    void ShowCoinGain();
    void giftCollectClicked();
    void giftCollectDoubleClicked();
    void missionPopupButtonClicked(int index);

    void ShowMessageOnOkClicked() override;
    void ShowMessageOnCancelClicked() override;

    float giftTimeLeft = 0.f;
    eng::Label* logoLabel = nullptr;
    eng::Label* giftLabel = nullptr;
    eng::Label* settingsLabel = nullptr;
    eng::Label* profileLabel = nullptr;
    // The gift popup's parts; the video variant's are null without a video.
    eng::Label* giftTitleLabel = nullptr;
    eng::Label* giftAmountLabel = nullptr;
    eng::Label* giftDoubleAmountLabel = nullptr;
    eng::Sprite* giftSmallCoin = nullptr;
    eng::Sprite* giftSecondSmallCoin = nullptr;
    eng::Sprite* giftShine = nullptr;
    eng::Sprite* giftLargeCoin = nullptr;
    eng::ui::Button* giftCollectButton = nullptr;
    eng::Label* giftCollectLabel = nullptr;
    eng::ui::Button* giftDoubleButton = nullptr;
    eng::Label* giftDoubleLabel = nullptr;
    eng::Sprite* giftVideoIcon = nullptr;
    eng::Label* giftDoubleHint = nullptr;
    eng::ui::Button* settingsButton = nullptr;
    eng::ui::Button* profileButton = nullptr;
    eng::ui::Button* rulesButton = nullptr;
    eng::ui::Button* giftButton = nullptr;
    eng::Sprite* bottomPanel = nullptr;
    eng::Sprite* logoSprite = nullptr;
    eng::Sprite* playTile = nullptr;
    eng::Sprite* freeBetTile = nullptr;
    eng::Sprite* tablesTile = nullptr;
    eng::Sprite* videoTile = nullptr;
    eng::Sprite* missionsTile = nullptr;
    eng::Sprite* wheelIcon = nullptr;
    eng::Sprite* wheelBadge = nullptr;
    eng::Sprite* marketIcon = nullptr;
    eng::Label* playLabel = nullptr;
    eng::Label* freeBetLabel = nullptr;
    eng::Label* tablesLabel = nullptr;
    eng::Label* videoLabel = nullptr;
    eng::Label* missionsLabel = nullptr;
    eng::Label* wheelBadgeCount = nullptr;
    eng::Sprite* playTextImage = nullptr;
    eng::Sprite* freeBetTextImage = nullptr;
    eng::Sprite* tablesTextImage = nullptr;
    eng::Sprite* videoTextImage = nullptr;
    eng::Sprite* missionsTextImage = nullptr;
    eng::Sprite* newStar = nullptr;
    eng::Sprite* newBadge = nullptr;
    eng::Size tileSize;
    eng::Size videoTileSize;
    eng::Size missionTileSize;
    eng::Node* giftPopupLayer = nullptr;
    bool giftPopupOpen = false;
    std::string hourSuffix;
    std::string minuteSuffix;
    std::string secondSuffix;
    bool landscape = false;
    bool giftVideoAvailable = false;
    eng::Vec2 touchStart;
    int giftReadyState = -1;
    eng::Vec2 giftButtonScale;
    /// Credits a finished video on this screen; gone once the screen is left.
    std::unique_ptr<IMListener> rewardRecord;
    /// The privacy and ad-consent questions, asked over this menu.
    std::unique_ptr<ConsentPrompts> consentPrompts;
    /// What the next video watched here grants: 1 free chips, 2 the second half of a doubled gift.
    int rewardedPurpose = -1;
    /// The free-chips offer of this visit, drawn at the first offer.
    int freeChipsAmount = -1;

private:
    friend class eng::NodeFactory;
    MainMenuScene() = default;
    bool init();
    void offerTopUp();

    void placeGiftPopup(float W, float H, bool wide, bool animate);
    void closeGiftPopup();
    void quickStart();
    void matchWithoutStake();
    void openMissionPanel();
    void offerFreeChips();
    void dimVideoOffer(bool available);
    void openGiftFromTouch(bool fromLabel);
    void creditGift();
    void scheduleReminders();
    /// Leaves for a screen of the catalogue: click, sheets, "time", the record dropped; false
    /// (and the menu as it was) when the screen could not be made.
    bool leaveFor(const std::string& screen, bool click = true);
    bool leaving_ = false;
};
