/*
 * Runs the chip shop, with two catalogues (profile frames and card faces) shown as tiles in one
 * scroll view. category and itemCount say which catalogue is open, and item(), ownership() and
 * chosenIndex() read their data through them, so both change before tiles are rebuilt. init loads
 * prices and ownership first, then CreateUI builds the nodes and drawLayout moves them into place,
 * as it does again after a rotation. A tapped tile goes to BuyItemFromMarket, which selects an
 * owned item, asks before a purchase, or opens the not-enough-chips box. While that box is open,
 * messageLayer is set and the input handlers ignore the rest of the screen. The ways out end in
 * leaveFor.
 */
#include "lobby/MarketScene.h"

#include <algorithm>
#include <cstdio>

#include "Common/Fonts.h"
#include "Common/Operations.h"
#include "Common/moneyFormat.h"
#include "Common/nodeutils.h"
#include "app/ChipAmounts.h"
#include "app/Localization.h"
#include "app/ScreenScene.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/SpriteSheets.h"
#include "app/ThirdPartyManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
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
#include "engine/ui/ScrollView.h"
#include "lobby/LobbyNodes.h"
#include "widgets/NotEnoughChipsBox.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/ShowMessage.h"
#include "widgets/SizeFit.h"
#include "widgets/ScreenInput.h"

namespace {

const char* const kCategory = "MARKETSCENE_EVENT";
const char* const kSheet = "market.plist";
constexpr float kSlide = 0.2f;
constexpr int kLayoutTag = 1234;
// Bounces and layout slides carry different tags, so stopping a running bounce by its tag leaves a
// slide of the same node alone.
constexpr int kBounceTag = 1000;
const eng::Color3B kTabText(183, 187, 211);
const eng::Color3B kCaptionText(30, 73, 4);

// Level and base of each frame; the price is (level x 10) x base, worked out at set-up.
constexpr std::array<std::array<float, 2>, MarketScene::kFrameCount> kFrameBases = {{
    {0, 0},          {1, 100},        {5, 200},        {7, 300},        {10, 500},      {12, 800},      {15, 1000},
    {20, 2000},      {25, 3000},      {30, 5000},      {35, 10000},     {40, 20000},    {50, 30000},    {60, 40000},
    {70, 50000},     {80, 60000},     {90, 75000},     {100, 200000},   {110, 300000},  {120, 400000},  {130, 500000},
    {140, 800000},   {150, 1000000},  {160, 2000000},  {170, 4000000},  {180, 6000000}, {190, 8000000}, {210, 10000000},
    {230, 20000000}, {350, 30000000}, {270, 40000000}, {300, 50000000},
}};

eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

void marketEvent(const std::string& action, const std::string& label) {
    ThirdPartyManager::getInstance()->logEvent(kCategory, action, label, settings->level, -1);
}
// For events without a detail of their own: the action name doubles as the label.
void marketEvent(const std::string& action) { marketEvent(action, action); }

// One character per item, '1' for owned: length 4 gives "1000", so the first item belongs to the
// player from the start. The length must be at least 1, because length - 1 is cast to an unsigned
// size.
std::string defaultOwnership(int length) { return "1" + std::string(static_cast<std::size_t>(length - 1), '0'); }

// A null sprite passes straight through, so a frame lookup can be wrapped in this call and the
// result tested once by the caller.
eng::Sprite* sized(eng::Sprite* sprite, float w, float h) {
    if (sprite) SizeFit::fit(sprite, w, h);
    return sprite;
}

// Spawn runs the scaling and the move side by side, so both end after kSlide seconds.
void slideScaled(eng::Node* node, eng::Vec2 scale, eng::Vec2 at) {
    if (!node) return;
    nodeutils::run_action(
        node, eng::Spawn::create(eng::ScaleTo::create(kSlide, scale.x, scale.y), eng::MoveTo::create(kSlide, at)),
        kLayoutTag, true, false);
}

// The caption bounce of a locked tile and of a bought one, around a rest scale.
eng::FiniteTimeAction* bounce(eng::Vec2 rest, float firstStretch) {
    // The scales are absolute targets, not factors on the current scale, so the node ends exactly
    // at rest after 0.6 s. With rest 1 and firstStretch 1.25 it goes to 1.25, then 0.92 x 0.72,
    // then 1.02 x 1.17, then back to 1.
    return eng::Sequence::create(eng::ScaleTo::create(0.1f, rest.x * firstStretch, rest.y * firstStretch),
                                 eng::ScaleTo::create(0.2f, rest.x * 0.92f, rest.y * 0.72f),
                                 eng::ScaleTo::create(0.1f, rest.x * 1.02f, rest.y * 1.17f),
                                 eng::ScaleTo::create(0.2f, rest.x, rest.y));
}

// The scroll view's size, container and direction for the orientation of this size.
void shapeScrollView(eng::ui::ScrollView* view, eng::Size visible, eng::Vec2 origin, float topOffset, int length,
                     bool place) {
    const float vw = visible.width, vh = visible.height, ox = origin.x, oy = origin.y;
    const float L = static_cast<float>(length);
    if (vw > vh) {
        view->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        // The view gets what is left between the tabs and the bottom panel: with a height of 640,
        // topOffset 70 and oy 0 that is 640 - 70 - 110 = 460. The 110 here is the same strip as
        // bottomOffset, so the two have to change together.
        view->setContentSize(eng::Size(ox + vw - 120.f, vh - topOffset - 110.f + oy));
        if (place) view->setPosition(60.f, oy + 110.f);
        // Only the width follows the list length. The height is the full screen height because
        // placeTheRooms counts the two landscape rows down from it.
        view->setInnerContainerSize(eng::Size(ox + L, vh));
    } else {
        view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        view->setContentSize(eng::Size(vw + ox, vh - topOffset - 110.f + oy));
        if (place) view->setPosition(0.f, 110.f);
        // In portrait the list length becomes the height, and placeTheRooms counts the rows down
        // from the resulting container top.
        view->setInnerContainerSize(eng::Size(vw, oy + L));
    }
}

}  // namespace

eng::Scene* MarketScene::createScene() { return ScreenScene::withLayer(create()); }

MarketScene* MarketScene::create() { return eng::NodeFactory::create<MarketScene>(); }

MarketScene::MarketScene()
    : frameOwnership(defaultOwnership(kFrameCount)), cardFaceOwnership(defaultOwnership(kCardFaceCount)) {
    // Frame prices are still missing here; init works them out from the same table. The card faces
    // below carry level and price together and need no second step.
    for (int i = 0; i < kFrameCount; ++i) frameItems[i].level = kFrameBases[i][0];
    cardFaceItems = {{{0.f, 0.f}, {25.f, 25000000.f}, {75.f, 2000000000.f}, {110.f, 18000000000.f}}};
}

// Also covers a scene that is destroyed without having gone through leaveFor.
MarketScene::~MarketScene() { stopShowingVideos(); }

// An index outside the string counts as not owned, so a saved string shorter than the catalogue is
// harmless: in "101", index 2 is owned and index 5 is not.
bool MarketScene::owns(const std::string& ownership, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < ownership.size() && ownership[index] == '1';
}

// Works on its own copy and returns it; the caller stores the result. A short string is padded
// with '0' first: "1" with index 2 and length 4 becomes "1000" and then "1010". The index must lie
// inside the padded string, since it is not checked here.
std::string MarketScene::withPurchase(std::string ownership, int index, int catalogueLength) {
    if (ownership.size() < static_cast<std::size_t>(catalogueLength)) ownership.resize(catalogueLength, '0');
    ownership[index] = '1';
    return ownership;
}

// Labels count from 1 and are padded to four digits: category 0, index 4 gives "_FRAME_0005".
std::string MarketScene::itemLabel(int category, int index) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", index + 1);
    return (category == 0 ? "_FRAME_" : "_CARDFACE_") + std::string(number);
}

bool MarketScene::init() {
    setName("MarketScene");
    ThirdPartyManager::getInstance()->logScreen("Market Screen");
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    setContentSize(director->getWinSize());
    landscape = visible.width > visible.height;

    // Level 10 with base 500 costs 10 x 10 x 500 = 50000 chips; the first frame comes out at 0.
    // This has to run before CreateUI, because createRoom prints the price on the tile.
    for (int i = 0; i < kFrameCount; ++i) frameItems[i].price = (kFrameBases[i][0] * 10.f) * kFrameBases[i][1];
    // Without a saved string the default applies, which owns the first item alone. The purchase
    // code writes under these same two keys, so a renamed key would lose what players have bought.
    frameOwnership = store()->getStringForKey("framePa", defaultOwnership(kFrameCount));
    cardFaceOwnership = store()->getStringForKey("cardFPa", defaultOwnership(kCardFaceCount));

    // findScrollSize and placeTheRooms, both reached from CreateUI, subtract these offsets, so
    // they must be set first.
    arrangeOffsets();
    CreateUI(visible, origin);

    // The orientation passed here is a snapshot; drawLayout updates it on the listener after a
    // rotation.
    listenForChipVideos(imListener, this, landscape,
                        Events{kCategory, "COIN_NOT_ENOUGH_WATCHAD_COMPLETED", "COIN_NOT_ENOUGH_WATCHAD_CANCELED",
                               "COIN_NOT_ENOUGH_WATCHADAD_REVENUE_PAID"});

    ScreenInput::listen(this, this);

    // CreateUI leaves the profile and settings buttons and their captions below the screen edge.
    // This first layout brings them into view.
    drawLayout(visible, origin);
    return true;
}

// The index is not checked and must belong to the open catalogue; callers compare it with
// itemCount or loop up to it.
const MarketItem& MarketScene::item(int index) const {
    return category == 0 ? frameItems[index] : cardFaceItems[index];
}

// Returns a reference so that a purchase can assign through it. That changes memory alone;
// ShowMessageOnOkClicked writes the string to the store.
std::string& MarketScene::ownership() { return category == 0 ? frameOwnership : cardFaceOwnership; }

// A saved choice outside the open catalogue gives -1, and then no tile is drawn as active: with 4
// card faces, a stored 7 matches nothing.
int MarketScene::chosenIndex() const {
    const int chosen = category == 0 ? settings->frameIndex : settings->cardFaceIndex;
    return chosen >= 0 && chosen < itemCount ? chosen : -1;
}

// Depends on the orientation, so it has to run again before tiles are measured whenever the screen
// turns.
void MarketScene::arrangeOffsets() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    topOffset = visible.width > visible.height ? 70.f : 90.f;
    bottomOffset = 110.f;
}

// ---- Building ---------------------------------------------------------------------------------

void MarketScene::CreateUI(eng::Size visibleSize, eng::Vec2 origin) {
    const float vw = visibleSize.width, vh = visibleSize.height, ox = origin.x, oy = origin.y;

    // The member stays null when the picture cannot be loaded, and drawLayout tests it before use.
    // The other sprites built here follow the same pattern.
    if ((background = LobbyNodes::add(this, LobbyNodes::fileSprite("backgrounds/mainmenubg.jpg")))) {
        const eng::Size picture = background->getContentSize();
        // Fits one side only, the width in landscape and the height in portrait; the other side
        // follows from the picture's proportions.
        background->setScale(landscape ? vw / picture.width : vh / picture.height);
        background->setPosition(ox + vw / 2.f, oy + vh / 2.f);
    } else {
        marketEvent("BACKGROUND_LOAD_ERROR");
    }
    // The panel is asked to be 40 wider than the screen and starts at -20, which leaves 20 over on
    // the left and on the right.
    if ((bottomPanel = LobbyNodes::add(this, sized(LobbyNodes::frameSprite("button_panel.png"), vw + 40.f, 130.f)))) {
        bottomPanel->setAnchorPoint(eng::Vec2::zero());
        bottomPanel->setPosition(-20.f, -20.f);
    }

    // The scroll view does not exist yet. The tiles stay without a parent until placeTheRooms
    // attaches them at the end of this method.
    for (int i = 0; i < itemCount; ++i) tiles.push_back(createRoom(i, false));

    scrollView = eng::ui::ScrollView::create();
    scrollView->setName("scrollView");
    scrollView->setBounceEnabled(true);
    scrollView->setAnchorPoint(eng::Vec2::zero());
    scrollView->setPosition(0.f, oy + 110.f);
    // Reacts to the end of a drag or an automatic scroll, not to each movement, so the arrows are
    // dimmed or lit once the list has come to rest.
    scrollView->addEventListener([](eng::Ref* sender, eng::ui::ScrollView::EventType type) {
        if (type != eng::ui::ScrollView::EventType::SCROLLING_ENDED &&
            type != eng::ui::ScrollView::EventType::AUTOSCROLL_ENDED)
            return;
        auto* view = static_cast<eng::ui::ScrollView*>(sender);
        // The scene is found through the view's parent, so the scroll view has to stay a direct
        // child of it; under another parent the cast gives null and the arrows are not updated.
        if (auto* market = dynamic_cast<MarketScene*>(view->getParent())) market->arrangeScrollButtonsEnabled();
    });
    addChild(scrollView);

    if ((closeButton = LobbyNodes::add(this, sized(LobbyNodes::frameSprite("close_button.png"), 65.f, 65.f))))
        closeButton->setPosition(ox + vw - 37.5f, oy + vh - 37.5f);

    // 95 is half a tab and 5 half the gap. On a screen 800 wide with ox 0 the centres are 300 and
    // 500, so the tabs end at 395 and begin again at 405.
    const float framesX = ox + vw / 2.f - 95.f - 5.f;
    const float facesX = ox + vw / 2.f + 95.f + 5.f;
    if ((framesTab = LobbyNodes::add(
             this, sized(LobbyNodes::frameSprite("market_button_1.png"), tabSize.width, tabSize.height))))
        framesTab->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    if ((framesIcon = LobbyNodes::add(this, sized(LobbyNodes::frameSprite("frame_symbol.png"), 24.f, 24.f))))
        framesIcon->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    framesLabel =
        LobbyNodes::add(this, LobbyNodes::label(Localization::localize("FRAMES"), Fonts::kBlack, 18.f, kTabText));
    framesLabel->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    if ((cardFacesTab = LobbyNodes::add(
             this, sized(LobbyNodes::frameSprite("market_button_2.png"), tabSize.width, tabSize.height))))
        cardFacesTab->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    if ((cardFacesIcon = LobbyNodes::add(this, sized(LobbyNodes::frameSprite("card_symbol.png"), 32.f, 32.f))))
        cardFacesIcon->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    cardFacesLabel = LobbyNodes::add(
        this, LobbyNodes::label(Localization::localize("CARD_FACES"), Fonts::kBlack, 18.f, kTabText));
    cardFacesLabel->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    LobbyNodes::place(framesTab, eng::Vec2(framesX, vh));
    LobbyNodes::place(framesIcon, eng::Vec2(framesX - 95.f + 25.f, vh - 40.f));
    // The caption starts after the icon: tab centre 300 puts the left edge at 205, the 24 wide
    // icon at 230 and the text at 230 + 24 + 10 = 264.
    LobbyNodes::place(framesLabel, eng::Vec2(framesX - 95.f + 25.f + 24.f + 10.f, vh - 40.f));
    LobbyNodes::place(cardFacesTab, eng::Vec2(facesX, vh));
    LobbyNodes::place(cardFacesIcon, eng::Vec2(facesX - 95.f + 20.f, vh - 40.f));
    LobbyNodes::place(cardFacesLabel, eng::Vec2(facesX - 95.f + 25.f + 32.f + 10.f, vh - 40.f));

    if ((rightArrow = LobbyNodes::add(this, LobbyNodes::frameSprite("arrow_right.png")))) {
        arrowFrameSize = rightArrow->getContentSize();
        SizeFit::fit(rightArrow, arrowSize.width, arrowSize.height);
        rightArrow->setPosition(ox + vw - 20.f - arrowMargin, oy + vh / 2.f);
    }
    if ((leftArrow = LobbyNodes::add(
             this, sized(LobbyNodes::frameSprite("arrow_left.png"), arrowSize.width, arrowSize.height))))
        leftArrow->setPosition(ox + 20.f + arrowMargin, oy + vh / 2.f);

    if ((profileButton = LobbyNodes::add(this, LobbyNodes::pictureButton("tablo_icon.png")))) {
        SizeFit::fit(profileButton, 70.f, 70.f);
        profileButton->setPosition(ox + vw - 43.2f, -100.f);
        LobbyNodes::onEnded(profileButton, [this] {
            // The button has its own touch handler, which onTouchBegan does not hold back, so it
            // must test for the open box itself. The settings button and the tiles do the same.
            if (messageLayer) return;
            marketEvent("PROFILE_BUTTON_CLICK");
            GoToProfileScene(profileButton);
        });
    }
    if ((settingsButton = LobbyNodes::add(this, LobbyNodes::pictureButton("settings_icon.png")))) {
        SizeFit::fit(settingsButton, 70.f, 70.f);
        settingsButton->setPosition(ox + vw - 43.2f, -100.f);
        LobbyNodes::onEnded(settingsButton, [this] {
            if (messageLayer) return;
            marketEvent("SETTING_BUTTON_CLICK");
            GoToSettingsScene(settingsButton);
        });
    }
    // Looping over the members' addresses lets one body create both captions; comparing the
    // address picks the text. They wait off screen until drawLayout places them.
    for (eng::Label** caption : {&settingsLabel, &profileLabel}) {
        *caption = LobbyNodes::add(
            this,
            LobbyNodes::label(
                Localization::localize(caption == &settingsLabel ? "MM_SETTINGS_SMALL" : "MM_PROFILE_SMALL"),
                Fonts::kBlack, 14.f, eng::Color3B::WHITE, eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP));
        (*caption)->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        (*caption)->setPosition(-200.f, -200.f);
    }
    PlayerInfoLayer::createPlayerLayer(this, landscape, visibleSize, origin, settings->level, true,
                                       PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true);

    // The arrows scroll sideways, and in portrait the list runs vertically.
    if (!landscape) {
        if (rightArrow) rightArrow->setVisible(false);
        if (leftArrow) leftArrow->setVisible(false);
    }
    // The order matters: this sets the tile scale, findScrollSize measures the scaled tiles, and
    // placeTheRooms uses both results.
    reSizeRooms();
    scrollLength = findScrollSize(visibleSize, origin);
    placeTheRooms(visibleSize, origin, false);
}

eng::Size MarketScene::findRoomSize() const {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Works from the shorter screen side, so a rotation that swaps width and height leaves the
    // tile size unchanged.
    const float s = visible.width > visible.height ? visible.height : visible.width;
    if (s <= 600.f) return {150.f, 195.f};
    // Above 600 the width grows by half of the extra, and the height keeps the 150:195 ratio. A
    // short side of 800 gives 150 + 100 = 250 by 325; at 600 the formula meets the fixed size, so
    // there is no jump.
    const float w = 150.f + (s - 600.f) / 2.f;
    return {w, w * 195.f / 150.f};
}

eng::ui::Widget* MarketScene::createRoom(int index, bool refresh) {
    eng::ui::Widget* tile = nullptr;
    const eng::Size size = findRoomSize();
    // A refresh keeps the widget with its position, scale, tag and click handler and replaces just
    // its contents. It returns null when the scroll view or the tile is not there, which
    // lightTheRoom accepts.
    if (refresh) {
        tile = scrollView ? scrollView->getChildByTag<eng::ui::Widget>(index) : nullptr;
        if (!tile) return nullptr;
        tile->removeAllChildren();
    } else {
        tile = eng::ui::Widget::create();
        tile->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tile->setContentSize(size);
        // The tag is the item's index in the open catalogue. The click handler and the refresh
        // lookup above both rely on it.
        tile->setTag(index);
        tile->setTouchEnabled(true);
        tile->addClickEventListener([this](eng::Ref* sender) {
            if (!messageLayer) BuyItemFromMarket(static_cast<eng::Node*>(sender)->getTag());
        });
    }
    const float w = size.width, h = size.height;
    const MarketItem& entry = item(index);
    const bool chosen = index == chosenIndex();

    if (eng::Sprite* back = LobbyNodes::add(tile, LobbyNodes::frameSprite("market_showreel_bg.png"))) {
        back->setPosition(w / 2.f, h / 2.f);
        SizeFit::fit(back, w, h);
    }
    if (eng::Sprite* bar = LobbyNodes::add(
            tile, LobbyNodes::frameSprite(chosen ? "market_button_selected.png" : "market_button.png"))) {
        // lightTheRoom finds the bar by this name and returns without any effect if it is missing.
        bar->setName("imgBottom");
        bar->setAnchorPoint(eng::Vec2::zero());
        bar->setPosition(3.5f, 5.5f);
        SizeFit::fit(bar, w - 8.5f, h / 4.f - 3.5f);
    }
    // A player exactly at the required level gets in: the test is strictly greater. It comes
    // before the ownership test, so an item above the player's level is drawn locked even if it is
    // owned, and the tile ends here without price or picture.
    if (entry.level > static_cast<float>(settings->level)) {
        if (eng::Sprite* lock =
                LobbyNodes::add(tile, sized(LobbyNodes::frameSprite("locked.png"), w - 6.5f, h - 7.f))) {
            lock->setAnchorPoint(eng::Vec2::zero());
            lock->setPosition(3.5f, 3.5f);
        }
        eng::Label* caption = LobbyNodes::add(
            tile, LobbyNodes::label(Localization::localize("LEVEL") + " " + moneyFormat::BytesToSize(entry.level),
                                    Fonts::kBlack, 19.f, eng::Color3B::WHITE));
        // BuyItemFromMarket looks this name up to bounce the caption when a locked tile is tapped.
        caption->setName("lockLabel");
        caption->setWidth(w);
        caption->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        caption->setPosition(w / 2.f, 15.f);
        return tile;
    }

    const bool owned = owns(ownership(), index);
    const bool priced = !owned && !chosen;
    // Being chosen wins over being owned, and the price appears only when neither holds.
    const std::string text = chosen  ? Localization::localize("ACTIVE")
                             : owned ? Localization::localize("USE_IT")
                                     : moneyFormat::BytesToSize(entry.price);
    eng::Label* caption = LobbyNodes::add(tile, LobbyNodes::label(text, Fonts::kBlack, 20.f, kCaptionText));
    caption->setName("caption");
    // Half of the 17 wide coin is taken off to make room for it. On a tile 150 wide with a caption
    // of 60, the text runs from 36.5 to 96.5 and the coin from 105 to 122.
    caption->setPosition(w / 2.f - (priced ? 8.5f : 0.f), h / 8.f + 4.f);
    if (priced) {
        if (eng::Sprite* coin = LobbyNodes::add(tile, sized(LobbyNodes::frameSprite("gold_shadow.png"), 17.f, 17.f))) {
            coin->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            coin->setPosition(w / 2.f + caption->getBoundingBox().size.width / 2.f, h / 8.f + 4.f);
        }
    }
    const float side = 0.75f * w;
    // The bar fills about the lowest quarter, and 5/8 of the height is the middle of the remaining
    // three quarters: 121.9 on a tile 195 high.
    const eng::Vec2 centre(w / 2.f, 5.f * h / 8.f);
    // Card face pictures are numbered from 1, so index 0 shows v1.png.
    if (category == 1) {
        if (eng::Sprite* face = LobbyNodes::add(
                tile, sized(LobbyNodes::frameSprite("v" + std::to_string(index + 1) + ".png"), side - 5.f, side - 5.f)))
            face->setPosition(centre);
    } else {
        // The disc is 5 smaller than the frame and added before it, so it fills the opening
        // without showing past the frame's edge.
        if (eng::Sprite* disc =
                LobbyNodes::add(tile, sized(LobbyNodes::frameSprite("frame_bg.png"), side - 5.f, side - 5.f)))
            disc->setPosition(centre);
        if (eng::Sprite* frame =
                LobbyNodes::add(tile, sized(LobbyNodes::frameSprite(PlayerInfoLayer::frameName(index)), side, side)))
            frame->setPosition(centre);
    }
    return tile;
}

void MarketScene::reSizeRooms() {
    if (tiles.empty()) return;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const bool wide = visible.width > visible.height;
    eng::Size size = findRoomSize();
    // Landscape has to fit two rows between the tabs and the bottom panel, so its tiles are shown
    // at 85 percent.
    if (wide) size = eng::Size(size.width * 0.85f, size.height * 0.85f);
    // A negative value marks the scale as not measured; the tiles then fall back to 1.
    tileScale = -100.f;
    // The content size is not affected by the scale, so repeated calls do not shrink the tiles
    // further: a height of 221 gives 187.85 / 221 = 0.85 each time.
    const eng::Size content = tiles.front()->getContentSize();
    const float measured = wide ? size.height / content.height : size.width / content.width;
    if (measured > 0.f) tileScale = measured;
    for (eng::ui::Widget* tile : tiles) tile->setScale(tileScale > 0.f ? tileScale : 1.f);
}

int MarketScene::findScrollSize(eng::Size visibleSize, eng::Vec2 origin) const {
    if (tiles.empty()) return 0;
    const eng::ui::Widget* first = tiles.front();
    const float W = first->getContentSize().width * first->getScaleX();
    const float H = first->getContentSize().height * first->getScaleY();
    // Tiles stand in pairs, two to a column in landscape and two to a row in portrait. Integer
    // division leaves a last single tile out of the length, so a catalogue needs an even number of
    // items.
    const int pairs = itemCount / 2;
    if (visibleSize.width > visibleSize.height) {
        // The height left by two tiles is split into three gaps. With a height of 640, offsets 70
        // and 110 and tiles of 144.5 x 187.85, g is 84.3 / 3 = 28.1; for 32 tiles the length is
        // (56.2 + 144.5) x 16, cut to 3211.
        const float g = (visibleSize.height - topOffset - bottomOffset - 2.f * H) / 3.f;
        return static_cast<int>((2.f * (origin.y + g) + W) * static_cast<float>(pairs));
    }
    // Here the gaps are left, between and right of two tiles: a width of 640 with tiles 170 wide
    // gives g = 100, and 32 tiles 221 high give 321 x 16 = 5136.
    const float g = (visibleSize.width - 2.f * W) / 3.f;
    return static_cast<int>((origin.x + g + H) * static_cast<float>(pairs));
}

void MarketScene::placeTheRooms(eng::Size visibleSize, eng::Vec2 origin, bool animate) {
    if (tiles.empty() || !scrollView) return;
    const float vw = visibleSize.width, vh = visibleSize.height;
    const eng::ui::Widget* first = tiles.front();
    const float W = first->getContentSize().width * first->getScaleX();
    const float H = first->getContentSize().height * first->getScaleY();
    const bool wide = vw > vh;
    const float g = wide ? (vh - topOffset - bottomOffset - 2.f * H) / 3.f : (vw - 2.f * W) / 3.f;
    // The container is never shorter than the view, and a short list (the card faces) starts at
    // the container's top, in view.
    const float top = std::max(origin.y + static_cast<float>(scrollLength), scrollView->getInnerContainerSize().height);
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        // The pair number is the column in landscape and the row in portrait; i % 2 picks the
        // place within the pair.
        const float j = static_cast<float>(i / 2);
        eng::Vec2 at;
        if (wide) {
            const float c = origin.y + g;
            // With a gap of 28.1 and a height of 640, tile 5 is the lower one of column 2: x =
            // 72.25 + 2 x 200.7 = 473.65 and y = 640 - 28.1 - 93.925 - 215.95, about 302.
            at.x = W / 2.f + j * (W + 2.f * c);
            at.y = vh - c - H / 2.f - (i % 2 == 0 ? 0.f : c + H);
        } else {
            const float c = origin.x + g;
            // With a gap of 100 and tiles 170 wide the two columns are centred at 185 and 455,
            // leaving 100 free on both sides.
            at.x = c + W / 2.f + (i % 2 == 0 ? 0.f : c + W);
            // Rows are counted down from the container's top. With top 936, a gap of 100 and tiles
            // 221 high, the first row is centred at 815.5 and the next one 291 lower, at 524.5.
            at.y = top - H / 2.f - 10.f - j * (c + H - 30.f);
        }
        if (animate) {
            // This branch moves tiles without attaching them, so a pass with animate off must have
            // put them into the scroll view before.
            nodeutils::run_action(tiles[i], eng::MoveTo::create(kSlide, at), kLayoutTag, true, false);
        } else {
            tiles[i]->setPosition(at);
            if (!tiles[i]->getParent()) scrollView->addChild(tiles[i]);
        }
    }
}

void MarketScene::drawLayout(eng::Size visibleSize, eng::Vec2 origin) {
    const float vw = visibleSize.width, vh = visibleSize.height, ox = origin.x, oy = origin.y;
    landscape = vw > vh;
    // The listener is gone once the screen has been left, hence the test.
    if (imListener) imListener->landscape = landscape;
    arrangeOffsets();
    reSizeRooms();
    scrollLength = findScrollSize(visibleSize, origin);

    if (background) {
        const eng::Size picture = background->getContentSize();
        const float s = landscape ? vw / picture.width : vh / picture.height;
        slideScaled(background, eng::Vec2(s, s), eng::Vec2(ox + vw / 2.f, oy + vh / 2.f));
    }
    if (closeButton) SizeFit::slide(closeButton, 65.f, 65.f, eng::Vec2(ox + vw - 37.5f, oy + vh - 37.5f), kSlide);
    // Must come before placeTheRooms, which reads the container's height to find the top of the
    // portrait list.
    if (scrollView) shapeScrollView(scrollView, visibleSize, origin, topOffset, scrollLength, true);
    for (eng::Sprite* arrow : {rightArrow, leftArrow}) {
        if (!arrow) continue;
        arrow->setVisible(landscape);
        if (!landscape) continue;
        SizeFit::fit(arrow, arrowSize.width, arrowSize.height);
        // Centres the arrows in the area between the 110 high bottom strip and the 70 at the top:
        // for a height of 640, 110 + 460 / 2 = 340.
        const float y = oy + 110.f + (vh - 110.f - 70.f) / 2.f;
        arrow->setPosition(arrow == rightArrow ? ox + vw - 30.f : ox + 30.f, y);
    }
    placeTheRooms(visibleSize, origin, true);

    const float framesX = ox + vw / 2.f - 95.f - 5.f;
    const float facesX = ox + vw / 2.f + 95.f + 5.f;
    LobbyNodes::place(framesTab, eng::Vec2(framesX, vh));
    LobbyNodes::place(framesIcon, eng::Vec2(framesX - 95.f + 25.f, vh - 40.f));
    LobbyNodes::place(framesLabel, eng::Vec2(framesX - 95.f + 25.f + 24.f + 10.f, vh - 40.f));
    LobbyNodes::place(cardFacesTab, eng::Vec2(facesX, vh));
    LobbyNodes::place(cardFacesIcon, eng::Vec2(facesX - 95.f + 20.f, vh - 40.f));
    LobbyNodes::place(cardFacesLabel, eng::Vec2(facesX - 95.f + 25.f + 32.f + 10.f, vh - 40.f));

    if (bottomPanel) SizeFit::slide(bottomPanel, vw + 40.f, 140.f, eng::Vec2(-20.f, -20.f), kSlide);
    PlayerInfoLayer::resize(this, landscape, visibleSize, origin, settings->experience, settings->level, true,
                            PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true, true);
    const float settingsX = ox + vw - 57.6f;
    // The buttons sit a little closer together in portrait: on a width of 800 with ox 0 the
    // settings button is at 742.4, the profile button at 654.2 in landscape and at 664.2 in
    // portrait.
    const float profileX = settingsX - 43.2f - (landscape ? 45.f : 35.f);
    if (profileButton) SizeFit::slide(profileButton, 60.f, 60.f, eng::Vec2(profileX, oy + 56.f), kSlide);
    if (settingsButton) SizeFit::slide(settingsButton, 60.f, 60.f, eng::Vec2(settingsX, oy + 56.f), kSlide);
    LobbyNodes::place(settingsLabel, eng::Vec2(settingsX, oy + 1.f));
    LobbyNodes::place(profileLabel, eng::Vec2(profileX - 2.f, oy + 1.f));

    // A box that is open during a rotation is laid out again rather than closed, so its question
    // stays on screen.
    if (messageLayer && messagePanel) NotEnoughChipsBox::layOut(messageLayer, messagePanel, landscape, kSlide, kLayoutTag);
    arrangeScrollButtonsEnabled();
    LobbyNodes::layOutOpenPopups(this, landscape);
}

void MarketScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    setContentSize(director->getWinSize());
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
}

void MarketScene::showCatalogue(int newCategory) {
    SoundManager::playSound(SoundNames::Click);
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Has to change before the tiles are made, because createRoom takes entry, ownership and
    // choice from whichever catalogue category names.
    category = newCategory;
    itemCount = category == 0 ? kFrameCount : kCardFaceCount;
    // Picture 1 is the look of the open tab and picture 2 that of the other, so the two tabs swap
    // pictures.
    if (framesTab) framesTab->setSpriteFrame(category == 0 ? "market_button_1.png" : "market_button_2.png");
    if (cardFacesTab) cardFacesTab->setSpriteFrame(category == 1 ? "market_button_1.png" : "market_button_2.png");

    // The list is emptied before the scroll view drops the widgets, so it does not keep pointers
    // to removed tiles. If the method returns on the next line, the layout methods find an empty
    // list and do nothing.
    tiles.clear();
    if (!scrollView) return;
    scrollView->removeAllChildren();
    for (int i = 0; i < itemCount; ++i) tiles.push_back(createRoom(i, false));
    // The length is measured on the tiles at the size they are shown at: measured on tiles not
    // yet scaled it came out short in landscape and the last columns could not be scrolled to.
    reSizeRooms();
    scrollLength = findScrollSize(visible, origin);
    // The view keeps its position, which depends on the orientation and not on the catalogue; only
    // size, container and direction are set again.
    shapeScrollView(scrollView, visible, origin, topOffset, scrollLength, false);
    placeTheRooms(visible, origin, false);
    // The new list starts at its beginning instead of at the scroll position of the previous one.
    scrollView->jumpToPercentBothDirection(eng::Vec2::zero());
    arrangeScrollButtonsEnabled();
}

void MarketScene::arrangeScrollButtonsEnabled() {
    if (!scrollView) return;
    // An arrow is dimmed at its own end of the list: at 0 percent the left one, at 100 the right
    // one, and in between both are fully lit.
    const float p = scrollView->getScrolledPercentHorizontal();
    if (leftArrow) leftArrow->setOpacity(p <= 0.f ? 75 : 255);
    if (rightArrow) rightArrow->setOpacity(p >= 100.f ? 75 : 255);
}

void MarketScene::lightTheRoom(eng::Node* tile) {
    // Accepts a null tile, which createRoom returns when a refresh finds nothing to rebuild.
    eng::Node* bar = tile ? tile->getChildByName("imgBottom") : nullptr;
    if (!bar) return;
    const eng::Size barSize = bar->getBoundingBox().size;
    if (eng::Sprite* light = LobbyNodes::fileSprite("gold_effect_2.png")) {
        light->setName("light");
        const float width = light->getContentSize().width;
        light->setScale(width > 0.f ? 100.f / width : 1.f);
        // The bar's anchor is its lower left corner, so adding its height starts the light at the
        // upper left corner.
        light->setPosition(bar->getPosition() + eng::Vec2(0.f, barSize.height));
        // Starts invisible; the zero-length fade-in at the head of the sequence shows it as soon
        // as the sequence runs.
        light->setOpacity(0);
        tile->addChild(light, 99);
        std::vector<eng::FiniteTimeAction*> laps{eng::FadeIn::create(0.f)};
        // One lap goes right, down, left and up along the bar's edge and ends where it began. It
        // takes 2 x (0.36333334 + 0.17416666) = 1.075 s, so the four laps last 4.3 s.
        for (int lap = 0; lap < 4; ++lap) {
            laps.push_back(eng::MoveBy::create(0.36333334f, eng::Vec2(barSize.width, 0.f)));
            laps.push_back(eng::MoveBy::create(0.17416666f, eng::Vec2(0.f, -barSize.height)));
            laps.push_back(eng::MoveBy::create(0.36333334f, eng::Vec2(-barSize.width, 0.f)));
            laps.push_back(eng::MoveBy::create(0.17416666f, eng::Vec2(0.f, barSize.height)));
        }
        laps.push_back(eng::FadeOut::create(0.f));
        // Must stay the last step, since it removes the very node that runs this sequence.
        laps.push_back(eng::CallFunc::create([this, tile] { lightFinish(tile); }));
        light->runAction(eng::Sequence::createWithActions(laps));
    }
    tile->stopAllActionsByTag(kBounceTag);
    // The bounce needs the tile's own scale as its rest value, because reSizeRooms may have set it
    // to something other than 1. At 0.85 the first stretch of 1.25 reaches 1.0625, and the bounce
    // ends at 0.85 again.
    highlightScale = eng::Vec2(tile->getScaleX(), tile->getScaleY());
    auto* twice = eng::Sequence::create(eng::DelayTime::create(0.3f), bounce(highlightScale, 1.f / 0.8f),
                                        bounce(highlightScale, 1.f / 0.8f));
    nodeutils::run_action(tile, twice, kBounceTag, true, false);
}

void MarketScene::lightFinish(eng::Node* tile) {
    if (tile) tile->removeChildByName("light", true);
}

// ---- Buying and choosing --------------------------------------------------------------------

void MarketScene::BuyItemFromMarket(int index) {
    // The checks run from cheapest outcome to dearest: unknown index or current choice, locked,
    // owned, affordable, too expensive. Each case returns, so a later one can rely on the earlier
    // ones not holding; the purchase branch, for example, never sees an owned item.
    if (index < 0 || index >= itemCount) return;
    const MarketItem& entry = item(index);
    if (index == chosenIndex()) return;
    if (entry.level > static_cast<float>(settings->level)) {
        SoundManager::playSound(SoundNames::Error);
        eng::Node* tile = scrollView ? scrollView->getChildByTag(index) : nullptr;
        if (eng::Node* caption = tile ? tile->getChildByName("lockLabel") : nullptr) {
            caption->stopAllActionsByTag(kBounceTag);
            nodeutils::run_action(caption, bounce(eng::Vec2(1.f, 1.f), 1.25f), kBounceTag, true, false);
        }
        return;
    }
    if (owns(ownership(), index)) {
        SoundManager::playSound(SoundNames::Click);
        // Read before the setting changes, because chosenIndex answers from that setting and would
        // return the new item afterwards.
        const int previous = chosenIndex();
        if (category == 0) {
            settings->frameIndex = index;
            store()->setIntegerForKey("frame", index);
            PlayerInfoLayer::setProfileImageFrame(this);
        } else {
            settings->cardFaceIndex = index;
            store()->setIntegerForKey("face", index);
            // The faces share their frame names, so a face dealt earlier may still hold them
            // under another face's loaded sheet: unloaded, the table's next load takes the
            // chosen face's frames. No card is on screen here.
            for (int face = 1; face <= kCardFaceCount; ++face)
                Operations::ImageFileRemove("cards_" + std::to_string(face) + ".plist", this);
        }
        // Both tiles are redrawn, since the old one turns from active to usable and the new one
        // the other way round. There is no old tile when the saved choice was out of range.
        if (previous >= 0) createRoom(previous, true);
        createRoom(index, true);
        marketEvent(category == 0 ? "SELECT_FRAME" : "SELECT_CARDFACE", itemLabel(category, index));
        return;
    }
    // A balance equal to the price is enough.
    if (settings->coin >= entry.price) {
        SoundManager::playSound(SoundNames::Click);
        // Nothing is charged yet. The index is remembered before the question is shown, because
        // the OK and cancel handlers receive no argument and work from this field.
        pendingItem = index;
        ShowMessage* box = ShowMessage::getInstance();
        box->listener = this;
        box->landscape = landscape;
        box->text = Localization::localize(category == 0 ? "CHIP_WILL_BE_REMOVED_FRAME" : "CHIP_WILL_BE_REMOVED_FACE");
        box->confirmation = true;
        box->purpose = "";
        box->show(this);
        return;
    }
    SoundManager::playSound(SoundNames::Error);
    showMessage(index, 1);
}

void MarketScene::ShowMessageOnOkClicked() {
    const int p = pendingItem;
    if (p < 0 || p >= itemCount) return;
    // Cleared before the purchase, so a second OK finds -1 and cannot charge twice.
    pendingItem = -1;
    const MarketItem& entry = item(p);
    // The balance is tested again because it may have changed while the question was on screen.
    if (settings->coin < entry.price) return;

    const double balance = settings->coin - static_cast<double>(entry.price);
    // itemCount pads a saved string that is shorter than the open catalogue, so the write at index
    // p stays inside it.
    ownership() = withPurchase(ownership(), p, itemCount);
    // The chips and the item reach the disk together: a crash between the two writes must not
    // take the chips and leave the item unbought.
    eng::KeyValueStore* kv = store();
    kv->beginBatch();
    settings->storeCoin(balance);
    kv->setStringForKey(category == 0 ? "framePa" : "cardFPa", ownership());
    kv->commitBatch();

    // The header's chip label is set directly, so the new balance shows without a new layout of
    // the header.
    if (eng::Label* chips = PlayerInfoLayer::coinLabel(this)) chips->setString(moneyFormat::BytesToSize(balance));
    // Buying does not select. The redrawn tile now offers use, and a second tap on it goes through
    // the owned branch of BuyItemFromMarket.
    lightTheRoom(createRoom(p, true));
    marketEvent(category == 0 ? "BUY_FRAME" : "BUY_CARDFACE", itemLabel(category, p));
}

void MarketScene::ShowMessageOnCancelClicked() { pendingItem = -1; }

void MarketScene::showMessage(int index, int reason) {
    // Reason 1, too few chips, is the one case handled, and a second box is not opened over the
    // first.
    if (reason != 1 || messageLayer) return;
    marketEvent("COIN_NOT_ENOUGH", settings->getLevelName(index));
    // messagePanel is filled by this call and kept beside the layer, because drawLayout needs both
    // to arrange the box after a rotation.
    messageLayer = NotEnoughChipsBox::open(this, landscape, "TABLE_NOT_AVAILABLE_MONEY_MARKET",
                                           {"btnOk", [this] { MsgOk_click(nullptr); }},
                                           {"btnWatch", [this] { MsgWatch_click(nullptr); }}, messagePanel);
}

void MarketScene::closeMessage() {
    // Does nothing harmful when no box is open. Resetting messageLayer is what gives the input
    // back: touches, tiles, the two buttons and the back key test it.
    if (messageLayer) removeChild(messageLayer, true);
    messageLayer = nullptr;
    messagePanel = nullptr;
}

void MarketScene::MsgOk_click(eng::Ref*) {
    SoundManager::playSound(SoundNames::Click);
    marketEvent("MESSAGE_CLICKED", "0");
    closeMessage();
}

void MarketScene::MsgWatch_click(eng::Ref*) {
    SoundManager::playSound(SoundNames::Click);
    marketEvent("COIN_NOT_ENOUGH_WATCHAD", "0");
    if (ThirdPartyManager::getInstance()->isRewardedAdAvailableNow()) {
        // The amount is fixed from the player's level and stored before the video is started.
        store()->setIntegerForKey("increasecoin", freeChipsAmountForLevel(settings->level));
        store()->setIntegerForKey("increasecoinextra", 0);
        showRewardedVideo();
    } else {
        marketEvent("COIN_NOT_ENOUGH_WATCHAD_NOREWARDEDAD", "0");
    }
    // The box closes whether or not a video was available, so the player is not held in it.
    closeMessage();
}

// ---- Input and ways out -----------------------------------------------------------------------

bool MarketScene::onTouchBegan(eng::Touch*, eng::Event*) { return !messageLayer; }

void MarketScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Tested again although onTouchBegan did so, because the box may have opened or the screen
    // been left between press and release.
    if (messageLayer || leaving_) return;
    const eng::Vec2 at = touch->getLocation();
    // The release point alone decides, and the first match in the chain wins where controls
    // overlap.
    if (LobbyNodes::hits(closeButton, at)) {
        GoToMainMenuScene();
    } else if (LobbyNodes::hits(rightArrow, at) || LobbyNodes::hits(leftArrow, at)) {
        SoundManager::playSound(SoundNames::Click);
        if (!scrollView) return;
        const float p = scrollView->getScrolledPercentHorizontal();
        // A tap moves a quarter of the range and stops at the ends: from 90 percent the right
        // arrow goes to 100 and the left one to 65.
        const float target = LobbyNodes::hits(rightArrow, at) ? std::min(p + 25.f, 100.f) : std::max(p - 25.f, 0.f);
        scrollView->scrollToPercentHorizontal(target, 0.5f, true);
    } else if (LobbyNodes::hits(PlayerInfoLayer::profileImage(this), at)) {
        marketEvent("PROFILE_PICTURE_CLICK");
        // No control was pressed here, so null is passed; the method ignores its argument.
        GoToProfileScene(nullptr);
    } else if (LobbyNodes::hits(framesTab, at)) {
        showCatalogue(0);
    } else if (LobbyNodes::hits(cardFacesTab, at)) {
        showCatalogue(1);
    }
}

void MarketScene::onKeyReleased(int keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::BACK || leaving_) return;
    // The back key closes an open box first, and it takes another press to leave the screen.
    if (messageLayer) {
        SoundManager::playSound(SoundNames::Click);
        marketEvent("MESSAGE_CLICKED_BACKBUTTON", "0");
        closeMessage();
        return;
    }
    GoToMainMenuScene();
}

void MarketScene::removeAdListenerObjects() {
    // Videos are stopped while the listener still exists, and only then is it released.
    stopShowingVideos();
    imListener.reset();
}

void MarketScene::leaveFor(const std::string& screen, int returnKeyValue, const char* returnKey) {
    // The first successful exit wins; later taps must not replace the screen a second time.
    if (leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    // Written before the next screen is made, so the value is already in place when that screen is
    // set up.
    if (returnKey) store()->setIntegerForKey(returnKey, returnKeyValue);
    // If the screen cannot be made, leaving_ stays false and the listener is kept, so the market
    // goes on working and another exit can be tried.
    if (!LobbyNodes::replaceScreen(screen, kSheet)) return;
    leaving_ = true;
    removeAdListenerObjects();
}

// Without a key nothing is stored, so the 0 has no effect.
void MarketScene::GoToMainMenuScene() { leaveFor("menu", 0, nullptr); }

void MarketScene::GoToProfileScene(eng::Ref*) { leaveFor("profile", 6, "profileScreen"); }

void MarketScene::GoToSettingsScene(eng::Ref*) { leaveFor("settings", 6, "settingsScreen"); }
