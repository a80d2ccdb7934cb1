/*
 * Shows the rooms as a scrolling list of tiles and lets the player enter one that their level and
 * chips allow; otherwise the tile's lock shakes or a box about missing chips opens. init() builds
 * everything once through CreateUI() and then places it with drawLayout(), which runs again on
 * each rotation. Two members gate the input: messageLayer is set while the box is open, and
 * leaving_ once another screen has replaced this one. The ways out pass through leaveFor(), which
 * also ends the listening for reward videos.
 */
#include "lobby/GameRoomsScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Fonts.h"
#include "Common/moneyFormat.h"
#include "Common/nodeutils.h"
#include "app/ChipAmounts.h"
#include "app/Localization.h"
#include "app/Room.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenScene.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/SpriteSheets.h"
#include "app/ThirdPartyManager.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyNodes.h"
#include "widgets/IMListener.h"
#include "widgets/NotEnoughChipsBox.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/SizeFit.h"
#include "widgets/ScreenInput.h"

namespace {

const char* const kCategory = "GAMEROOMS_EVENT";
constexpr int kLayoutTag = 1234;
constexpr int kBounceTag = 1000;
constexpr float kGlide = 0.2f;
constexpr float kBaseTileWidth = 250.f;
constexpr float kBaseTileHeight = 166.f;

eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

void roomsEvent(const std::string& action, const std::string& label, int a) {
    ThirdPartyManager::getInstance()->logEvent(kCategory, action, label, a, -1);
}

int wholeChips() { return Settings::chipsToInt(settings->coin); }

// The tile's size before the uniform scale: larger screens get larger tiles.
eng::Size tileSizeFor(float shortSide) {
    // Both formulas meet at 600, where the width is 250 and 0.664 * 250 gives the base height of
    // 166. A short side of 800 gives (800 - 600) / 2 + 250 = 350 by 232.4.
    if (shortSide <= 600.f) return eng::Size(kBaseTileWidth, kBaseTileHeight);
    const float tw = (shortSide - 600.f) / 2.f + kBaseTileWidth;
    return eng::Size(tw, 0.664f * tw);
}

// The lock's bounce: four scalings around its base scale.
eng::FiniteTimeAction* bounce(eng::Vec2 base) {
    // ScaleTo aims at absolute scales, so each step multiplies the node's resting scale, and the
    // last step returns to exactly that scale. A wrong base would leave the node resized after the
    // bounce.
    return eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.25f * base.x, 1.25f * base.y),
                                 eng::ScaleTo::create(0.2f, 0.92f * base.x, 0.72f * base.y),
                                 eng::ScaleTo::create(0.1f, 1.02f * base.x, 1.17f * base.y),
                                 eng::ScaleTo::create(0.2f, base.x, base.y));
}

}  // namespace

eng::Scene* GameRoomsScene::createScene() { return ScreenScene::withLayer(create()); }

GameRoomsScene* GameRoomsScene::create() { return eng::NodeFactory::create<GameRoomsScene>(); }

// Covers a scene that is destroyed without having gone through leaveFor(); after a normal exit
// this repeats the stop already made there.
GameRoomsScene::~GameRoomsScene() { stopShowingVideos(); }

bool GameRoomsScene::init() {
    setName("GameRoomsScene");
    ThirdPartyManager::getInstance()->logScreen("Rooms Screen");
    eng::Director* director = eng::Director::getInstance();
    setContentSize(director->getWinSize());
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Has to come before CreateUI(), which reads landscape and topOffset while it builds the tiles
    // and the scroll view.
    arrangeOffsets(visible);

    CreateUI(visible, origin);

    listenForChipVideos(imListener, this, landscape,
                        Events{kCategory, "COIN_NOT_ENOUGH_WATCHAD_COMPLETED", "COIN_NOT_ENOUGH_WATCHAD_CANCELED",
                               "COIN_NOT_ENOUGH_WATCHAD_COMPLETED_REVENUE_PAID"});

    ScreenInput::listen(this, this);

    // Needed even on the first showing: CreateUI() parks the title, the two buttons and their
    // labels at negative coordinates, and only this call brings them into view.
    drawLayout(visible, origin);
    return true;
}

void GameRoomsScene::arrangeOffsets(eng::Size visible) {
    // A square view counts as portrait, since the width has to be strictly greater.
    landscape = visible.width > visible.height;
    topOffset = landscape ? 50.f : 70.f;
    bottomOffset = 110.f;
}

// ---- Building --------------------------------------------------------------------------------

void GameRoomsScene::CreateUI(eng::Size visible, eng::Vec2 origin) {
    const float w = visible.width, h = visible.height, ox = origin.x, oy = origin.y;
    arrowSize = eng::Size(40.f, 196.8f);

    if ((background = LobbyNodes::add(this, LobbyNodes::fileSprite("backgrounds/mainmenubg.jpg")))) {
        background->setPosition(ox + w / 2.f, oy + h / 2.f);
        const eng::Size picture = background->getContentSize();
        // Scales by the longer side alone and keeps the picture's proportions. drawLayout() uses
        // the same rule, so both places have to change together.
        background->setScale(landscape ? w / picture.width : h / picture.height);
    } else {
        // A missing picture is logged and the screen goes on without it. The sprite members may
        // therefore stay null, which is why drawLayout() tests them before use.
        ThirdPartyManager::getInstance()->logEvent("GAMEROOMSSCENE_EVENT", "BACKGROUND_LOAD_ERROR",
                                                   "BACKGROUND_LOAD_ERROR", 0, -1);
    }
    if ((bottomPanel = LobbyNodes::add(this, LobbyNodes::frameSprite("button_panel.png")))) {
        bottomPanel->setAnchorPoint(eng::Vec2::zero());
        bottomPanel->setPosition(-20.f, -20.f);
        SizeFit::fit(bottomPanel, w + 40.f, 130.f);
    }

    // The tiles come first because findScrollSize() measures the tile in slot 0. They have no
    // parent yet; placeTheRooms() hands them to the scroll view further down.
    for (int room = 0; room < static_cast<int>(rooms.size()); ++room)
        roomTiles[static_cast<std::size_t>(room)] = createRoom(room, settings->level);

    scrollLength = findScrollSize(visible, origin);
    scrollView = eng::ui::ScrollView::create();
    scrollView->setName("scrollView");
    scrollView->setBounceEnabled(true);
    scrollView->addEventListener([this](eng::Ref* s, eng::ui::ScrollView::EventType t) { scrollEvent(s, t); });
    scrollView->setAnchorPoint(eng::Vec2::zero());
    scrollView->setPosition(0.f, oy + 110.f);
    const float length = static_cast<float>(scrollLength);
    if (landscape) {
        scrollView->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        scrollView->setContentSize(eng::Size(w + ox - 120.f, h - topOffset - 110.f + oy));
        scrollView->setInnerContainerSize(eng::Size(ox + length, h));
    } else {
        scrollView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        scrollView->setContentSize(eng::Size(w + ox, h - topOffset - 110.f + oy));
        scrollView->setInnerContainerSize(eng::Size(w, oy + length));
    }
    addChild(scrollView);

    if ((closeButton = LobbyNodes::add(this, LobbyNodes::frameSprite("close_button.png")))) {
        SizeFit::fit(closeButton, 65.f, 65.f);
        closeButton->setPosition(ox + w - 37.5f, oy + h - 37.5f);
    }
    titleLabel = LobbyNodes::label(Localization::localize("SELECT_TABLE"), Fonts::kBlack, 26.f,
                                   eng::Color3B(195, 178, 156));
    titleLabel->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    titleLabel->setPosition(ox + w / 2.f, -100.f);
    if ((rightArrow = LobbyNodes::add(this, LobbyNodes::frameSprite("arrow_right.png")))) {
        arrowFrameSize = rightArrow->getContentSize();
        SizeFit::fit(rightArrow, arrowSize.width, arrowSize.height);
        rightArrow->setPosition(ox + w - 20.f - arrowMargin, oy + h / 2.f);
        rightArrow->setVisible(landscape);
    }
    if ((leftArrow = LobbyNodes::add(this, LobbyNodes::frameSprite("arrow_left.png")))) {
        SizeFit::fit(leftArrow, arrowSize.width, arrowSize.height);
        leftArrow->setPosition(ox + 20.f + arrowMargin, oy + h / 2.f);
        leftArrow->setVisible(landscape);
    }
    addChild(titleLabel);
    reSizeRooms();
    // With animate false this call also adds the tiles to the scroll view, so it belongs here,
    // after the view exists and the tiles are scaled, and must run just once.
    placeTheRooms(visible, origin, false);

    // The buttons react on release, and only while no box is open.
    profileButton = LobbyNodes::releaseButton(this, "tablo_icon.png", [this] {
        if (messageLayer || leaving_) return;
        roomsEvent("PROFILE_BUTTON_CLICK", "PROFILE_BUTTON_CLICK", 0);
        GoToProfileScene(profileButton);
    });
    settingsButton = LobbyNodes::releaseButton(this, "settings_icon.png", [this] {
        if (messageLayer || leaving_) return;
        roomsEvent("SETTING_BUTTON_CLICK", "SETTING_BUTTON_CLICK", 0);
        GoToSettingsScene(settingsButton);
    });
    for (eng::ui::Button* button : {profileButton, settingsButton}) {
        if (!button) continue;
        button->setPosition(ox + w - 43.2f, -100.f);
        SizeFit::fit(button, 70.f, 70.f);
    }
    settingsLabel = LobbyNodes::add(
        this, LobbyNodes::label(Localization::localize("MM_SETTINGS_SMALL"), Fonts::kBlack, 14.f,
                                eng::Color3B::WHITE, eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP));
    profileLabel = LobbyNodes::add(
        this, LobbyNodes::label(Localization::localize("MM_PROFILE_SMALL"), Fonts::kBlack, 14.f,
                                eng::Color3B::WHITE, eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP));
    for (eng::Label* label : {settingsLabel, profileLabel}) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        label->setPosition(-200.f, -200.f);
    }
    // Created once here; drawLayout() later adjusts the same layer through
    // PlayerInfoLayer::resize().
    PlayerInfoLayer::createPlayerLayer(this, landscape, visible, origin, settings->level, true,
                                       PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true);
}

// Builds one tile in its own coordinates, unscaled; reSizeRooms() applies the scale to the
// finished tile, so positions and sizes in here ignore it. The parts are added from back to front,
// and a locked room gets a shadow, the needed level and a lock on top. The third parameter is
// unused.
eng::ui::Widget* GameRoomsScene::createRoom(int room, int level, int) {
    const Room& r = rooms[static_cast<std::size_t>(room)];
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Size size = tileSizeFor(landscape ? visible.height : visible.width);
    const float tw = size.width, th = size.height;

    eng::ui::Widget* tile = eng::ui::Widget::create();
    tile->setTouchEnabled(true);
    // The tag carries the room's index to the click listener below, which reads it from the
    // sender. Changing the tag would open a different room.
    tile->setTag(room);
    tile->ignoreContentAdaptWithSize(false);
    tile->setContentSize(size);
    tile->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Tiles receive their own clicks, so the gate in onTouchBegan() doesn't cover them and the
    // open box is tested here. GoToBetScene() itself tests leaving_.
    tile->addClickEventListener([this](eng::Ref* sender) {
        if (messageLayer) return;
        GoToBetScene(static_cast<eng::Node*>(sender)->getTag());
    });

    if (eng::Sprite* frame = LobbyNodes::add(tile, LobbyNodes::frameSprite("room_panel.png"))) {
        SizeFit::fit(frame, tw, th);
        frame->setPosition(tw / 2.f, th / 2.f);
    }
    // Children are drawn in the order they are added, so the calls below stack upwards: picture,
    // price strip, then the shadow over both. The caption, chip and range follow later and stay
    // bright on a locked tile.
    auto bottomLeft = [&](eng::Sprite* sprite, float height) {
        if (!sprite) return;
        sprite->setAnchorPoint(eng::Vec2::zero());
        sprite->setPosition(3.5f, 3.5f);
        SizeFit::fit(sprite, tw - 6.5f, height);
        tile->addChild(sprite);
    };
    // The picture files count from 1 and the rooms from 0, so room 0 shows roombgs1.png.
    bottomLeft(LobbyNodes::fileSprite("backgrounds/smallbg/roombgs" + std::to_string(room + 1) + ".png"), th - 7.f);
    // The strip starts at 3.5 and is th / 4 - 3.5 high, so its top edge lies at exactly a quarter
    // of the tile, 41.5 on a tile 166 high. The lock's position below builds on that edge.
    bottomLeft(LobbyNodes::frameSprite("room_panel_reward.png"), th / 4.f - 3.5f);
    const bool locked = level < r.minLevel;
    if (locked) bottomLeft(LobbyNodes::frameSprite("room_panel_shadow.png"), th - 7.f);

    const float stripY = th / 8.f + 4.f;
    eng::Label* caption =
        LobbyNodes::add(tile, LobbyNodes::label(Localization::localize("BT_BET") + ":   ", Fonts::kBlack, 18.f,
                                                eng::Color3B(219, 158, 201), eng::TextHAlignment::LEFT));
    caption->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    caption->setPosition(10.f, stripY);
    // The caption's measured width moves the rest of the row, so a longer translation pushes the
    // chip and the range to the right. The caption ends at bw + 10, the chip covers bw + 13 to bw
    // + 30, and the range starts at bw + 38.
    const float bw = caption->getBoundingBox().size.width;
    if (eng::Sprite* chip = LobbyNodes::add(tile, LobbyNodes::frameSprite("gold.png"))) {
        chip->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        SizeFit::fit(chip, 17.f, 17.f);
        chip->setPosition(bw + 13.f, stripY);
    }
    eng::Label* range = LobbyNodes::add(
        tile, LobbyNodes::label(moneyFormat::BytesToSize(r.minBid) + " - " + moneyFormat::BytesToSize(r.maxBid),
                                Fonts::kBlack, 20.f, eng::Color3B(246, 207, 73), eng::TextHAlignment::LEFT));
    range->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    range->setPosition(bw + 38.f, stripY);

    if (locked) {
        // The lock stands 5 above the price strip and its text 15 above the lock's top edge. On a
        // tile 166 high, ls is 0.6 * 134.5 = 80.7, the lock's centre is at 41.5 + 5 + 40.35 =
        // 86.85 and the text's at 142.2.
        const float ls = 0.6f * (0.75f * th + 10.f);
        const float yl = th / 4.f + 5.f + ls / 2.f;
        eng::Label* lockText =
            LobbyNodes::add(tile, LobbyNodes::label(Localization::localize("LEVEL") + " " + std::to_string(r.minLevel),
                                                    Fonts::kBlack, 19.f, eng::Color3B::WHITE));
        lockText->setName("lockLabel");
        lockText->setPosition(tw / 2.f, yl + ls / 2.f + 15.f);
        if (eng::Sprite* lock = LobbyNodes::add(tile, LobbyNodes::frameSprite("level_table_locked.png"))) {
            // shakeLock() finds the lock and its text by these names; a tile without them belongs
            // to an open room.
            lock->setName("lockImage");
            SizeFit::fit(lock, ls, ls);
            lock->setPosition(tw / 2.f, yl);
            // Fitting leaves the lock at a scale that is usually not 1, and the bounce has to
            // return to it. One member serves all tiles, as they share the same size and lock
            // picture.
            lockScale = eng::Vec2(lock->getScaleX(), lock->getScaleY());
        }
    }
    return tile;
}

// ---- Layout ----------------------------------------------------------------------------------

namespace {
// The least gap above, between and below the two rows of tiles in landscape.
constexpr float kLandscapeRowGap = 20.f;
}  // namespace

// Gives all tiles one common scale for the current orientation. It is worked out from the content
// size fixed in createRoom(), not from the present scale, so repeated rotations don't add up.
// Calls that measure a tile, such as findScrollSize() in drawLayout(), depend on this having run
// first.
void GameRoomsScene::reSizeRooms() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::Size target = tileSizeFor(landscape ? visible.height : visible.width);
    if (landscape) {
        target = eng::Size(target.width * 200.f / 166.f * 0.9f, target.height * 200.f / 166.f * 0.9f);
        // Two rows and their three gaps share the view's height; at the full size the lower
        // row's price strips stood on the bottom bar, which reaches 10 points into the view.
        const float twoRows = (visible.height - topOffset - 110.f - 3.f * kLandscapeRowGap) / 2.f;
        // Shrinks width and height by the same factor. With a landscape height of 500 the target
        // is 180 high, but two rows leave (500 - 50 - 110 - 60) / 2 = 140 each, so a tile 166 high
        // gets the scale 140 / 166, about 0.84.
        if (target.height > twoRows) target = eng::Size(target.width * twoRows / target.height, twoRows);
    }
    // A negative value means not worked out yet: the first tile present sets the scale and the
    // later ones take it over.
    tileScale = -100.f;
    for (eng::ui::Widget* tile : roomTiles) {
        if (!tile) continue;
        if (tileScale < 0.f) {
            const eng::Size content = tile->getContentSize();
            tileScale = landscape ? target.height / content.height : target.width / content.width;
        }
        tile->setScale(tileScale);
    }
}

// Returns the length of the list along its scrolling direction, cut to whole points. It is twelve
// times the step that placeTheRooms() uses from one pair to the next, so the gap formulas in both
// methods must stay the same. Slot 0 must hold a tile. For a portrait width of 560 and origin 0
// the gap is (560 - 500) / 3 = 20, the step 166 + 40 = 206 and the length 2472.
int GameRoomsScene::findScrollSize(eng::Size visible, eng::Vec2 origin) {
    const eng::ui::Widget* first = roomTiles[0];
    const float TW = first->getContentSize().width * first->getScaleX();
    const float TH = first->getContentSize().height * first->getScaleY();
    if (landscape) {
        const float gap = (visible.height - topOffset - 110.f - 2.f * TH) / 3.f;
        return static_cast<int>(12.f * (2.f * (origin.y + gap) + TW));
    }
    const float gap = (visible.width - 2.f * TW) / 3.f;
    return static_cast<int>(12.f * (2.f * (origin.x + gap) + TH));
}

// Works out each tile's place from its index alone. The first pass, with animate false, sets the
// position and adds the tile to the scroll view; later passes with animate true only glide tiles
// that are already in it.
void GameRoomsScene::placeTheRooms(eng::Size visible, eng::Vec2 origin, bool animate) {
    const eng::ui::Widget* first = roomTiles[0];
    const float TW = first->getContentSize().width * first->getScaleX();
    const float TH = first->getContentSize().height * first->getScaleY();
    const float w = visible.width, h = visible.height;
    for (std::size_t i = 0; i < roomTiles.size(); ++i) {
        eng::ui::Widget* tile = roomTiles[i];
        // Tiles go in pairs: a column of two in landscape, a row of two in portrait.
        const float pair = static_cast<float>(i / 2), side = static_cast<float>(i % 2);
        eng::Vec2 at;
        if (landscape) {
            const float gap = (h - topOffset - 110.f - 2.f * TH) / 3.f;
            const float m = origin.y + gap;
            // The upper tile of a column is the even one, and the first column starts at the
            // container's left edge. The vertical gap is the same above, between and below the two
            // rows when origin.y is 0.
            at = eng::Vec2(TW / 2.f + pair * (TW + 2.f * m), h - m - TH / 2.f - side * (m + TH));
        } else {
            const float gap = (w - 2.f * TW) / 3.f;
            const float m = origin.x + gap;
            // Heights count upwards, so the list is filled down from scrollLength, which must
            // already fit this orientation. With the width of 560 from findScrollSize(), tile 5 is
            // pair 2, side 1: x is 20 + 125 + 270 = 415 and y is 2472 - 83 - 10 - 412 = 1967.
            at = eng::Vec2(m + TW / 2.f + side * (m + TW),
                           origin.y + static_cast<float>(scrollLength) - TH / 2.f - 10.f - pair * (TH + 2.f * m));
        }
        if (animate) {
            SizeFit::move(tile, at, kGlide);
        } else {
            tile->setPosition(at);
            scrollView->addChild(tile);
        }
    }
}

void GameRoomsScene::drawLayout(eng::Size visible, eng::Vec2 origin) {
    const float w = visible.width, h = visible.height, ox = origin.x, oy = origin.y;
    // The scroll position is kept across a turn as the share of the list already passed.
    const bool wasLandscape = landscape;
    // Has to be read before arrangeOffsets() overwrites landscape, because the share must come
    // from the axis the view was scrolling on until now.
    const float passed = scrollView ? (wasLandscape ? scrollView->getScrolledPercentHorizontal()
                                                    : scrollView->getScrolledPercentVertical())
                                    : 0.f;
    // These three calls build on each other: the offsets limit the tile scale, the scaled tile
    // gives the list's length, and the length sizes the container and places the portrait rows.
    arrangeOffsets(visible);
    reSizeRooms();
    scrollLength = findScrollSize(visible, origin);

    if (background) {
        const eng::Size picture = background->getContentSize();
        const float scale = landscape ? w / picture.width : h / picture.height;
        SizeFit::slide(background, picture.width * scale, picture.height * scale, eng::Vec2(ox + w / 2.f, oy + h / 2.f),
                       kGlide);
    }
    if (closeButton) SizeFit::slide(closeButton, 65.f, 65.f, eng::Vec2(ox + w - 37.5f, oy + h - 37.5f), kGlide);
    titleLabel->setPosition(landscape ? eng::Vec2(ox + w / 2.f, oy + h - 10.f) : eng::Vec2(ox + w / 2.f, h - 30.f));

    const float length = static_cast<float>(scrollLength);
    if (landscape) {
        // Leaves 60 points free on each side for the arrows, which are 40 wide and centred 30 from
        // the edge. The 160 is the landscape topOffset of 50 plus the 110 kept for the bottom bar;
        // in portrait the 180 is 70 plus 110.
        scrollView->setPosition(60.f, oy + 110.f);
        scrollView->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        scrollView->setContentSize(eng::Size(w + ox - 120.f, h - 160.f + oy));
        scrollView->setInnerContainerSize(eng::Size(ox + length, h));
    } else {
        scrollView->setPosition(0.f, 110.f);
        scrollView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        scrollView->setContentSize(eng::Size(w + ox, h - 180.f + oy));
        scrollView->setInnerContainerSize(eng::Size(w, oy + length));
    }
    // Only after the direction and both sizes are set, since the percentage is applied to the new
    // scroll range.
    if (landscape)
        scrollView->jumpToPercentHorizontal(passed);
    else
        scrollView->jumpToPercentVertical(passed);

    // Half the height of the scroll view above its lower edge, so the arrows stand level with the
    // middle of the list: 110 + (600 - 160) / 2 = 330 for a height of 600.
    const eng::Vec2 arrowsAt(0.f, oy + 110.f + (h - 110.f - topOffset) / 2.f);
    for (eng::Sprite* arrow : {rightArrow, leftArrow}) {
        if (!arrow) continue;
        SizeFit::fit(arrow, arrowSize.width, arrowSize.height);
        arrow->setPosition(arrow == rightArrow ? ox + w - 30.f : ox + 30.f, arrowsAt.y);
        arrow->setVisible(landscape);
    }
    placeTheRooms(visible, origin, true);
    // The panel hangs over by 20 points to the left, right and below, so its 140 points of height
    // reach up to 120.
    if (bottomPanel) SizeFit::slide(bottomPanel, w + 40.f, 140.f, eng::Vec2(-20.f, -20.f), kGlide);
    PlayerInfoLayer::resize(this, landscape, visible, origin, settings->experience, settings->level, true,
                            PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true, true);
    const float profileX = landscape ? ox + w - 145.8f : ox + w - 135.8f;
    if (profileButton) SizeFit::slide(profileButton, 60.f, 60.f, eng::Vec2(profileX, oy + 56.f), kGlide);
    if (settingsButton) SizeFit::slide(settingsButton, 60.f, 60.f, eng::Vec2(ox + w - 57.6f, oy + 56.f), kGlide);
    settingsLabel->setPosition(ox + w - 57.6f, oy + 1.f);
    profileLabel->setPosition(profileX - 2.f, oy + 1.f);

    // A box left open during a rotation is laid out again in place, so the player doesn't lose it.
    if (messageLayer && getChildByName("backgroundLayerMessage"))
        NotEnoughChipsBox::layOut(messageLayer, messagePanel, landscape, kGlide, kLayoutTag);
    // Comes last because it reads the scroll percentage, which the new sizes and the jump above
    // may have changed.
    arrangeScrollButtonsEnabled();
}

void GameRoomsScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    // The node takes the whole window's size, while the layout works with the visible part and its
    // origin, as in init().
    setContentSize(director->getWinSize());
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
}

void GameRoomsScene::scrollEvent(eng::Ref*, eng::ui::ScrollView::EventType type) {
    // The arrows are refreshed only when a movement has come to rest, not on every scrolling step.
    if (type == eng::ui::ScrollView::EventType::SCROLLING_ENDED ||
        type == eng::ui::ScrollView::EventType::AUTOSCROLL_ENDED)
        arrangeScrollButtonsEnabled();
}

void GameRoomsScene::arrangeScrollButtonsEnabled() {
    const float p = scrollView->getScrolledPercentHorizontal();
    // An arrow is dimmed at its end of the list, not hidden. The comparisons include values beyond
    // 0 and 100 because the view may bounce past its ends. In portrait the arrows are invisible,
    // so the horizontal percentage has no effect there.
    if (leftArrow) leftArrow->setOpacity(p <= 0.f ? 75 : 255);
    if (rightArrow) rightArrow->setOpacity(p >= 100.f ? 75 : 255);
}

// ---- Entering a room and the message box -----------------------------------------------------

void GameRoomsScene::GoToBetScene(int room) {
    // The first successful exit sets leaving_, which turns further taps into nothing. The range
    // test protects the array access, since the index comes from a node's tag.
    if (leaving_ || room < 0 || room >= static_cast<int>(rooms.size())) return;
    const Room& r = rooms[static_cast<std::size_t>(room)];
    if (settings->level >= r.minLevel && r.coveredBy(settings->coin)) {
        SoundManager::playSound(SoundNames::Click);
        roomsEvent("SELECTROOM_BUTTON_CLICK", std::to_string(r.minLevel), wholeChips());
        // With what the stake screen stores as it opens.
        const eng::KeyValueStore::Batch together;
        // The Batch object above has a name and so lives until the return, spanning these writes
        // and leaveFor(). The room has to be stored before the switch, because the stake screen
        // relies on what the screen before it stored.
        store()->setIntegerForKey("profileScreen", 1);
        store()->setIntegerForKey("betScreen", 0);
        store()->setIntegerForKey("selectedroom", room);
        leaveFor("stake");
        return;
    }
    SoundManager::playSound(SoundNames::Error);
    // The level is tested first: a player who lacks both level and chips sees the lock shake and
    // gets no offer of chips.
    if (settings->level < r.minLevel)
        shakeLock(room);
    else
        showMessage(room, 1);
}

void GameRoomsScene::shakeLock(int room) {
    eng::Node* tile = roomTiles[static_cast<std::size_t>(room)];
    // The lock picture can be missing while its text is there, so each is looked up separately.
    // The text was never fitted and rests at scale 1, unlike the lock with its lockScale.
    if (eng::Node* lock = tile->getChildByName("lockImage"))
        nodeutils::run_action(lock, bounce(lockScale), kBounceTag, true, false);
    if (eng::Node* text = tile->getChildByName("lockLabel"))
        nodeutils::run_action(text, bounce(eng::Vec2(1.f, 1.f)), kBounceTag, true, false);
}

void GameRoomsScene::showMessage(int room, int) {
    roomsEvent("COIN_NOT_ENOUGH", settings->getLevelName(room), wholeChips());
    // From here on the non-null messageLayer keeps tiles, buttons and touches from acting until
    // closeMessage() clears it. The second parameter of this method is unused.
    messageLayer = NotEnoughChipsBox::open(this, landscape, "TABLE_NOT_AVAILABLE_MONEY",
                                           {"btnMessageOk", [this] { MsgOk_click(nullptr); }},
                                           {"btnMessageWatch", [this] { MsgWatch_click(nullptr); }}, messagePanel);
}

void GameRoomsScene::closeMessage() {
    // Both pointers are cleared along with the removal: the panel must not be used after its box
    // is gone, and a leftover messageLayer would keep the screen's input blocked.
    if (messageLayer) messageLayer->removeFromParentAndCleanup(true);
    messageLayer = nullptr;
    messagePanel = nullptr;
}

void GameRoomsScene::MsgOk_click(eng::Ref*) {
    // A second tap on a box that is already closed ends here, without another sound or event.
    if (!messageLayer) return;
    SoundManager::playSound(SoundNames::Click);
    roomsEvent("MESSAGE_CLICKED", "0", 0);
    closeMessage();
}

void GameRoomsScene::MsgWatch_click(eng::Ref*) {
    if (!messageLayer) return;
    SoundManager::playSound(SoundNames::Click);
    roomsEvent("COIN_NOT_ENOUGH_WATCHAD", "0", settings->level);
    if (ThirdPartyManager::getInstance()->isRewardedAdAvailableNow()) {
        // The reward is stored before the video starts, so the amount is already in place when the
        // video ends. Without an available ad nothing is stored and only an event is logged; the
        // box closes in both cases.
        store()->setIntegerForKey("increasecoin", freeChipsAmountForLevel(settings->level));
        store()->setIntegerForKey("increasecoinextra", 0);
        showRewardedVideo();
    } else {
        roomsEvent("COIN_NOT_ENOUGH_WATCHAD_NOREWARDEDAD", "0", settings->level);
    }
    closeMessage();
}

// ---- Ways out --------------------------------------------------------------------------------

void GameRoomsScene::removeAdListenerObjects() {
    // Dropping the listener and stopping the videos go together, so a video that ends late doesn't
    // report to a screen being left.
    imListener.reset();
    stopShowingVideos();
}

bool GameRoomsScene::leaveFor(const char* screen) {
    // The switch is tried first. If it fails, leaving_ stays false and the video listener stays in
    // place, so the player can go on using this screen and try again.
    if (!LobbyNodes::replaceScreen(screen, "rooms.plist")) return false;
    leaving_ = true;
    removeAdListenerObjects();
    return true;
}

void GameRoomsScene::GoToMainMenuScene() {
    if (leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    leaveFor("menu");
}

void GameRoomsScene::GoToProfileScene(eng::Ref*) {
    if (leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    // Written before leaveFor(), so the value is in the store by the time the next screen is
    // created. GoToSettingsScene() keeps the same order.
    store()->setIntegerForKey("profileScreen", 5);
    leaveFor("profile");
}

void GameRoomsScene::GoToSettingsScene(eng::Ref*) {
    if (leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    store()->setIntegerForKey("settingsScreen", 5);
    leaveFor("settings");
}

// ---- Input -----------------------------------------------------------------------------------

bool GameRoomsScene::onTouchBegan(eng::Touch*, eng::Event*) { return !messageLayer && !leaving_; }

// Reached only for touches that onTouchBegan() accepted, so an open box needs no test here. The
// elements are tested one after the other by position, since they are plain sprites without click
// handling of their own.
void GameRoomsScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 at = touch->getLocation();
    if (LobbyNodes::hits(closeButton, at)) GoToMainMenuScene();
    // The close button may just have replaced the screen; the rest must not start a scroll or a
    // second exit after that. If the switch failed, the checks simply go on.
    if (leaving_) return;
    const float p = scrollView->getScrolledPercentHorizontal();
    // The visibility test matters in portrait, where the hidden arrows still have a position that
    // a touch could hit.
    if (rightArrow && rightArrow->isVisible() && LobbyNodes::hits(rightArrow, at)) {
        SoundManager::playSound(SoundNames::Click);
        // Each tap moves a quarter of the range and stops at the end: from 90 it goes to 100, not
        // 115. The left arrow does the same down to 0.
        scrollView->scrollToPercentHorizontal(std::min(p + 25.f, 100.f), 0.5f, true);
    }
    if (leftArrow && leftArrow->isVisible() && LobbyNodes::hits(leftArrow, at)) {
        SoundManager::playSound(SoundNames::Click);
        scrollView->scrollToPercentHorizontal(std::max(p - 25.f, 0.f), 0.5f, true);
    }
    if (LobbyNodes::hits(PlayerInfoLayer::profileImage(this), at)) {
        roomsEvent("PROFILE_PICTURE_CLICK", "PROFILE_PICTURE_CLICK", 0);
        GoToProfileScene(nullptr);
    }
}

void GameRoomsScene::onKeyReleased(int keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::BACK || leaving_) return;
    // One press does one thing: with the box open it only closes the box, and the next press
    // leaves for the menu.
    if (messageLayer) {
        SoundManager::playSound(SoundNames::Click);
        roomsEvent("MESSAGE_CLICKED_BACKBUTTON", "0", 0);
        closeMessage();
        return;
    }
    GoToMainMenuScene();
}
