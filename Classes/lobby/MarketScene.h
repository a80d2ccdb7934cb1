#pragma once
// The market: 32 profile frames and 4 card faces bought with chips, each behind a level. An
// owned item is put in use with one tap; an item for sale asks before it takes the price, and
// chips that fall short open the market's own box, which may offer free chips for a video. The
// shown catalogue's tiles lie in two rows that scroll sideways (landscape) or two columns that
// scroll up and down (portrait).

#include <array>
#include <memory>
#include <string>
#include <vector>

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
class Ref;
class Sprite;
class Touch;
namespace ui {
class Button;
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace eng

/// One catalogue entry: the level it needs and its price in chips (single precision, like the
/// prices the catalogue was priced in).
struct MarketItem {
    float level = 0.f;
    float price = 0.f;
};

class MarketScene : public eng::Scene, public LobbyRewardedVideo, public ShowMessageListener, public Screen {
public:
    static constexpr int kFrameCount = 32;
    static constexpr int kCardFaceCount = 4;

    /// A new scene holding a new market as its child (z-order 1, tag 1).
    static eng::Scene* createScene();
    static MarketScene* create();
    ~MarketScene() override;

    /// Whether item `index` is owned by the ownership text: a position past its end, or any
    /// character but '1', is not owned.
    static bool owns(const std::string& ownership, int index);
    /// The text a purchase of `index` stores: padded with '0' to the catalogue's length, with
    /// '1' at the index.
    static std::string withPurchase(std::string ownership, int index, int catalogueLength);
    /// "_FRAME_0001" ... for the events.
    static std::string itemLabel(int category, int index);

    void CreateUI(eng::Size visibleSize, eng::Vec2 origin);
    void drawLayout(eng::Size visibleSize, eng::Vec2 origin);
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }
    void arrangeOffsets();

    /// Builds item index's tile of the shown catalogue; with refresh rebuilds the tile already
    /// in the list in place (none when there is no such tile).
    eng::ui::Widget* createRoom(int index, bool refresh);
    eng::Size findRoomSize() const;
    void reSizeRooms();
    int findScrollSize(eng::Size visibleSize, eng::Vec2 origin) const;
    void placeTheRooms(eng::Size visibleSize, eng::Vec2 origin, bool animate);
    /// Switches to a catalogue (0 frames, 1 card faces), as a tab tap does.
    void showCatalogue(int newCategory);
    void arrangeScrollButtonsEnabled();
    void lightTheRoom(eng::Node* tile);
    void lightFinish(eng::Node* tile);

    /// A tile's tap: choose an owned item, offer one for sale, or refuse.
    void BuyItemFromMarket(int index);
    void ShowMessageOnOkClicked() override;
    void ShowMessageOnCancelClicked() override;
    /// The market's own box; reason 1: the chips are short.
    void showMessage(int index, int reason);
    void MsgOk_click(eng::Ref* sender);
    void MsgWatch_click(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(int keyCode, eng::Event* event);
    void GoToMainMenuScene();
    void GoToProfileScene(eng::Ref* sender);
    void GoToSettingsScene(eng::Ref* sender);
    void removeAdListenerObjects();

    /// The in-use item of the shown catalogue, or -1 when the stored choice lies outside it.
    int chosenIndex() const;
    const std::array<MarketItem, kFrameCount>& frames() const { return frameItems; }
    const std::array<MarketItem, kCardFaceCount>& cardFaces() const { return cardFaceItems; }

    eng::Sprite* bottomPanel = nullptr;
    eng::ui::Button* settingsButton = nullptr;
    eng::ui::Button* profileButton = nullptr;
    eng::Label* settingsLabel = nullptr;
    eng::Label* profileLabel = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* rightArrow = nullptr;
    eng::Sprite* leftArrow = nullptr;
    eng::Sprite* framesTab = nullptr;
    eng::Sprite* cardFacesTab = nullptr;
    eng::Sprite* framesIcon = nullptr;
    eng::Sprite* cardFacesIcon = nullptr;
    eng::Label* framesLabel = nullptr;
    eng::Label* cardFacesLabel = nullptr;
    eng::ui::ScrollView* scrollView = nullptr;
    /// Entry i is item i's tile of the shown catalogue.
    std::vector<eng::ui::Widget*> tiles;
    eng::Node* messageLayer = nullptr;
    eng::Node* messagePanel = nullptr;
    int scrollLength = 0;
    float tileScale = -100.f;
    eng::Size arrowSize{40.f, 196.8f};
    eng::Size arrowFrameSize;
    float arrowMargin = 10.f;
    bool landscape = false;
    eng::Vec2 highlightScale;
    float topOffset = 70.f;
    float bottomOffset = 110.f;
    /// Credits a finished video on this screen; gone once the screen is left.
    std::unique_ptr<IMListener> imListener;
    /// 0 profile frames, 1 card faces.
    int category = 0;
    int itemCount = kFrameCount;
    eng::Size tabSize{190.f, 80.f};
    std::string frameOwnership;
    std::string cardFaceOwnership;
    /// The item waiting for the purchase confirmation, -1 for none.
    int pendingItem = -1;

private:
    friend class eng::NodeFactory;
    MarketScene();
    bool init();

    const MarketItem& item(int index) const;
    std::string& ownership();
    void closeMessage();
    void leaveFor(const std::string& screen, int returnKeyValue, const char* returnKey);

    std::array<MarketItem, kFrameCount> frameItems{};
    std::array<MarketItem, kCardFaceCount> cardFaceItems{};
    bool leaving_ = false;
};
