#pragma once
// The room list: the 24 rooms as tiles in a scroll view (two rows across in landscape, two
// columns down in portrait), each with its picture, its stake range and, above the player's
// level, a lock. An open room leads to the stake screen; a locked one shakes its lock; one whose
// smallest stake the chips do not cover opens a box that may offer free chips for a video.

#include <array>
#include <memory>

#include "app/Screen.h"
#include "engine/base/Types.h"
#include "engine/scene/NodeFactory.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "lobby/LobbyRewardedVideo.h"

namespace eng {
class Event;
class Label;
class LayerColor;
class Ref;
class Sprite;
class Touch;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace eng
class IMListener;

class GameRoomsScene : public eng::Scene, public LobbyRewardedVideo, public Screen {
public:
    /// A new scene holding a new room list as its child (z-order 1, tag 1); without it when its
    /// set-up failed.
    static eng::Scene* createScene();
    static GameRoomsScene* create();
    ~GameRoomsScene() override;

    void CreateUI(eng::Size visibleSize, eng::Vec2 origin);
    /// One tile for the room as the given level sees it (locked above it).
    eng::ui::Widget* createRoom(int room, int level, int unused = 0);
    void drawLayout(eng::Size visibleSize, eng::Vec2 origin);
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }
    void reSizeRooms();
    int findScrollSize(eng::Size visibleSize, eng::Vec2 origin);
    void placeTheRooms(eng::Size visibleSize, eng::Vec2 origin, bool animate);
    void scrollEvent(eng::Ref* scrollView, eng::ui::ScrollView::EventType type);
    void arrangeScrollButtonsEnabled();

    /// The entry rule: an open room leads to the stake screen, a locked one shakes its lock, one
    /// the chips do not cover opens the message box.
    void GoToBetScene(int room);
    void showMessage(int room, int reason);
    void MsgOk_click(eng::Ref* sender);
    void MsgWatch_click(eng::Ref* sender);
    // The ways out besides a room; each acts once.
    void GoToMainMenuScene();
    void GoToProfileScene(eng::Ref* sender);
    void GoToSettingsScene(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(int keyCode, eng::Event* event);
    /// Detaches the video record: a video that ends after this credits nothing on this screen.
    void removeAdListenerObjects();

    eng::Sprite* bottomPanel = nullptr;
    eng::ui::Button* settingsButton = nullptr;
    eng::ui::Button* profileButton = nullptr;
    eng::Label* settingsLabel = nullptr;
    eng::Label* profileLabel = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* rightArrow = nullptr;
    eng::Sprite* leftArrow = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::ui::ScrollView* scrollView = nullptr;
    std::array<eng::ui::Widget*, 24> roomTiles{};
    eng::LayerColor* messageLayer = nullptr;
    eng::Node* messagePanel = nullptr;
    int scrollLength = 0;
    float tileScale = -100.f;
    eng::Size arrowSize;
    eng::Size arrowFrameSize;
    float arrowMargin = 10.f;
    bool landscape = false;
    eng::Vec2 lockScale;
    float topOffset = 0.f;
    float bottomOffset = 0.f;
    std::unique_ptr<IMListener> imListener;

private:
    friend class eng::NodeFactory;
    GameRoomsScene() = default;
    bool init();
    void arrangeOffsets(eng::Size visibleSize);
    void closeMessage();
    void shakeLock(int room);
    bool leaveFor(const char* screen);

    bool leaving_ = false;
};
