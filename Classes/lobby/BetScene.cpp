/*
 * Lets the player choose a stake and a match length, then charges the stake and opens the table.
 * init builds the nodes with CreateUI, which leaves them at their starting places, and then calls
 * drawLayout to glide them in; a turn of the screen runs drawLayout again. The slider changes only
 * the stake member, while SetGameType and GoToGameScene write it to the settings and the key-value
 * store. Changes of screen go through leaveFor, and once leaving_ is set the handlers that lead to
 * another screen do nothing.
 */
#include "lobby/BetScene.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "Common/Fonts.h"
#include "Common/moneyFormat.h"
#include "Common/nodeutils.h"
#include "app/Localization.h"
#include "app/Room.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenScene.h"
#include "app/SoundManager.h"
#include "app/SpriteSheets.h"
#include "app/ThirdPartyManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ResizeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyNodes.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/SizeFit.h"
#include "widgets/ScreenInput.h"

namespace {

const char* const kCategory = "BETSCENE_EVENT";
// The tag for layout moves: put stops actions under it before it places a node at once, and the
// panels' slides are started under it.
constexpr int kLayoutTag = 1234;
constexpr float kGlide = 0.2f;
// Shared by the length menu, its items and the texts laid over the buttons, so change it for all
// of them together.
constexpr float kOverlayZ = 1600.f;
const eng::Color3B kCaptionColour(244, 190, 140);
const eng::Color3B kAmountColour(249, 177, 103);
const eng::Color3B kLengthText(234, 254, 255);
const eng::Color3B kChosenText(79, 39, 30);
// Read with the same index k as kLengths, kLengthOffsets, the handlers and the numbers on the
// buttons, so all of these must keep the same order.
const char* const kDescriptions[] = {"MM_SINGLE_GAME_DESC", "MM_50_GAME_DESC", "MM_100_GAME_DESC", "MM_150_GAME_DESC"};
// Distances from the screen's centre line. The narrowest gap is 114 between centres; a chosen
// button of 90 beside one of 80 takes 45 + 40 = 85 of it and leaves 29 free.
constexpr float kLengthOffsets[] = {-175.f, -57.f, 57.f, 175.f};

eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

void betEvent(const std::string& action) {
    ThirdPartyManager::getInstance()->logEvent(kCategory, action, action, 0, -1);
}

eng::Label* overlay(eng::Label* label) {
    label->setGlobalZOrder(kOverlayZ);
    return label;
}

// Both gradient colours are fully transparent, so the layer only holds its children: moving the
// panel moves everything placed inside it.
eng::LayerGradient* panel(const char* name, eng::Size visible) {
    eng::LayerGradient* layer = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 0), eng::Color4B(0, 0, 0, 0));
    layer->setContentSize(visible);
    layer->setName(name);
    return layer;
}

// Moves and sizes at once, or glides there with the screen's 0.2 s layout move.
void put(eng::Node* node, float w, float h, eng::Vec2 at, bool glide) {
    // A picture that could not be loaded is a null node, so the layout code can pass its sprites
    // here without testing each one.
    if (!node) return;
    if (glide) {
        SizeFit::slide(node, w, h, at, kGlide);
    } else {
        // An action still running under the tag would go on moving the node after it has been
        // placed.
        node->stopAllActionsByTag(kLayoutTag);
        SizeFit::fit(node, w, h);
        node->setPosition(at);
    }
}

// The slider keeps its proportions: one scale from its length.
void putSlider(eng::ui::Slider* slider, float length, eng::Vec2 at, bool glide) {
    // A slider whose bar has no width yet would make the scale below a division by zero.
    if (!slider || slider->getContentSize().width <= 0.f) return;
    // For example, a bar 500 wide and 40 high that is asked for a length of 400 gets the scale 0.8
    // and so a height of 32.
    const float scale = length / slider->getContentSize().width;
    put(slider, length, slider->getContentSize().height * scale, at, glide);
}

// The sign is dropped so that it is not counted: -250 has 3 digits, and 0 has 1. Widening to long
// long gives even the lowest int an absolute value.
int decimalDigits(int value) { return static_cast<int>(std::to_string(std::llabs(value)).size()); }

// Where the maximum value stands right of the centre in portrait: long amounts move in.
float portraitMaxOffset(int maxStake) {
    // 25000 has five digits and stands 170 right of the centre, where 500 stands at 190.
    switch (decimalDigits(maxStake)) {
        case 4:
            return 180.f;
        case 5:
            return 170.f;
        case 6:
            return 160.f;
        case 7:
            return 150.f;
        default:
            return 190.f;
    }
}

}  // namespace

eng::Scene* BetScene::createScene() { return ScreenScene::withLayer(create()); }

BetScene* BetScene::create() { return eng::NodeFactory::create<BetScene>(); }

bool BetScene::init() {
    setName("BetScene");
    ThirdPartyManager::getInstance()->logScreen("Bet Screen");
    betEvent("BETSCENE_INIT");
    eng::Director* director = eng::Director::getInstance();
    setContentSize(director->getWinSize());
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Set before CreateUI, which hands it to the player's info layer and restores it after its own
    // portrait pass.
    landscape = visible.width > visible.height;

    betEvent("BETSCENE_CREATEUI");
    CreateUI(visible, origin);
    betEvent("BETSCENE_CREATEUI_ENDED");

    ScreenInput::listen(this, this);

    // The layer is not running yet during init, so the intro argument is what makes this layout
    // glide and gives the panels their waits.
    drawLayout(visible, origin, true);
    betEvent("BETSCENE_INIT_ENDED");
    return true;
}

// The stored length may be one that no button stands for. Falling back to a single game here means
// SetGameType finds a button to mark instead of returning early.
int BetScene::lengthOrSingle(int length) {
    for (int known : kLengths)
        if (known == length) return length;
    return Settings::ONLYONEGAME;
}

void BetScene::CreateUI(eng::Size visible, eng::Vec2 origin) {
    const float w = visible.width, h = visible.height, ox = origin.x, oy = origin.y;
    const float cx = ox + w / 2.f;

    roomIndex = Room::selected();
    const Room& room = rooms[static_cast<std::size_t>(roomIndex)];
    const double balance = settings->coin;
    // The largest stake is the smaller of the balance and the room's limit. The comparison is made
    // in double, so a balance too large for an int never reaches the conversion. With minBid 100,
    // bidStep 50, maxBid 1000 and a balance of 730, maxStake is 730 and the slider gets (730 -
    // 100) / 50 = 12 positions. bidStep must not be zero.
    maxStake = balance < static_cast<double>(room.maxBid) ? Settings::chipsToInt(balance) : room.maxBid;
    // A balance below the smallest stake (no opener allows it) leaves no positions, not fewer.
    const int positions = maxStake > room.minBid ? (maxStake - room.minBid) / room.bidStep : 0;

    if ((background = LobbyNodes::fileSprite("backgrounds/betbg.jpg"))) {
        background->setPosition(cx, oy + h / 2.f);
        SizeFit::fit(background, w, h);
        addChild(background);
    } else {
        betEvent("BACKGROUND_LOAD_ERROR");
    }
    if ((bottomPanel = LobbyNodes::add(this, LobbyNodes::frameSprite("button_panel.png")))) {
        // Anchored at its lower left corner, the panel runs from -20 to w + 20, so it reaches past
        // both side edges of a screen that starts at 0.
        bottomPanel->setAnchorPoint(eng::Vec2::zero());
        bottomPanel->setPosition(-20.f, -20.f);
        SizeFit::fit(bottomPanel, w + 40.f, 130.f);
    }
    // The header's buttons react only while the screen stays.
    profileButton = LobbyNodes::releaseButton(this, "tablo_icon.png", [this] {
        if (leaving_) return;
        betEvent("PROFILE_BUTTON_CLICK");
        GoToProfileScene(profileButton);
    });
    settingsButton = LobbyNodes::releaseButton(this, "settings_icon.png", [this] {
        if (leaving_) return;
        betEvent("SETTING_BUTTON_CLICK");
        GoToSettingsScene(settingsButton);
    });
    settingsLabel = LobbyNodes::add(
        this, LobbyNodes::label(Localization::localize("MM_SETTINGS_SMALL"), Fonts::kBlack, 14.f,
                                eng::Color3B::WHITE, eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP));
    profileLabel = LobbyNodes::add(
        this, LobbyNodes::label(Localization::localize("MM_PROFILE_SMALL"), Fonts::kBlack, 14.f,
                                eng::Color3B::WHITE, eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP));
    for (eng::Label* label : {settingsLabel, profileLabel}) {
        // Anchored at the middle of the lower edge, so the y given in drawLayout is where the
        // text's bottom stands.
        label->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        label->setPosition(-200.f, -200.f);
    }
    PlayerInfoLayer::createPlayerLayer(this, landscape, visible, origin, settings->level, true,
                                       PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true);

    const std::string title = settings->betMode ? Localization::localize("TABLE") + std::to_string(room.minLevel)
                                                : Localization::localize("PLAY_BET_FREE");
    // In the headings' warm cream: black stood at 1.7:1 on the maroon behind the portrait title.
    titleLabel = LobbyNodes::label(title, Fonts::kBlack, 60.f, kCaptionColour);
    addChild(titleLabel, 3);
    titleLabel->setName("lblLevel");
    // Zero opacity is also the mark by which drawLayout knows that the fade-in is still to come.
    titleLabel->setOpacity(0);

    // The panels start off screen so that the first layout slides them in; inside them the
    // portrait places, apart from the few below.
    betLayer = LobbyNodes::add(this, panel("betLayer", visible));
    betLayer->setPosition(ox + w, oy);
    betCaption = LobbyNodes::add(
        betLayer, LobbyNodes::label(Localization::localize("BT_BET"), Fonts::kBlack, 30.f, kCaptionColour));
    betPlate = LobbyNodes::add(betLayer, LobbyNodes::frameSprite("room_bet_panel.png"));
    amountLabel = LobbyNodes::add(betLayer, LobbyNodes::label(moneyFormat::money(maxStake), Fonts::kBlack, 55.f,
                                                              kAmountColour, eng::TextHAlignment::RIGHT));
    // Anchored at its right edge, so a longer amount grows to the left and never runs into the
    // chip beside it.
    amountLabel->setAnchorPoint(eng::Vec2(1.f, 0.5f));
    if ((chipIcon = LobbyNodes::frameSprite("gold.png"))) {
        SizeFit::fit(chipIcon, 60.f, 62.f);
        betLayer->addChild(chipIcon, 3);
    }
    bidSlider = eng::ui::Slider::create();
    bidSlider->setName("bidSlider");
    bidSlider->loadBarTexture("room_bet_bar.png");
    bidSlider->loadSlidBallTextures("room_bet_bar2.png");
    bidSlider->loadProgressBarTexture("room_bet_bar3.png");
    // The slider's percent is used as a count of positions here, not as hundredths: it runs from 0
    // to positions.
    bidSlider->setMaxPercent(positions);
    bidSlider->setPercent(0);
    // The limits are captured by value, so the handler keeps the ones this screen was built with
    // and does not depend on the local room reference.
    bidSlider->addEventListener([this, min = room.minBid, max = maxStake](eng::Ref* s, eng::ui::Slider::EventType t) {
        bidSliderEvent(s, t, min, max);
    });
    LobbyNodes::add(betLayer, bidSlider);
    minValueLabel = LobbyNodes::add(
        betLayer, LobbyNodes::label(moneyFormat::money(room.minBid), Fonts::kBlack, 26.f, kCaptionColour));
    minCaption = LobbyNodes::add(
        betLayer, LobbyNodes::label(Localization::localize("MIN"), Fonts::kBlack, 22.f, kCaptionColour));
    maxValueLabel = LobbyNodes::add(
        betLayer, LobbyNodes::label(moneyFormat::money(maxStake), Fonts::kBlack, 26.f, kCaptionColour));
    maxCaption = LobbyNodes::add(
        betLayer, LobbyNodes::label(Localization::localize("MAX"), Fonts::kBlack, 22.f, kCaptionColour));

    // Without betting the stake is 0, so the charge in GoToGameScene takes nothing and needs no
    // case of its own. With betting it matches the slider's first position.
    stake = settings->betMode ? room.minBid : 0.0;
    // Measured while the label still shows maxStake, the largest amount it can hold, with a tenth
    // added. Setting the real stake first would give a width too small for later amounts.
    amountWidth = static_cast<int>(1.1f * amountLabel->getBoundingBox().size.width);
    amountLabel->setString(moneyFormat::money(stake));
    betLayer->setVisible(settings->betMode);
    // With a single possible stake there is nothing to slide, so the slider and its limits are
    // hidden. The nodes still exist, because drawLayout places them in either case.
    if (maxStake <= room.minBid)
        for (eng::Node* node : {static_cast<eng::Node*>(bidSlider), static_cast<eng::Node*>(minValueLabel),
                                static_cast<eng::Node*>(minCaption), static_cast<eng::Node*>(maxValueLabel),
                                static_cast<eng::Node*>(maxCaption)})
            node->setVisible(false);

    scoreLayer = LobbyNodes::add(this, panel("scoreLayer", visible));
    scoreLayer->setPosition(ox + w, oy);
    lineA = LobbyNodes::add(scoreLayer, LobbyNodes::frameSprite("line.png"));
    scoreCaption = LobbyNodes::add(
        scoreLayer, LobbyNodes::label(Localization::localize("BT_SCORE"), Fonts::kBlack, 30.f, kCaptionColour));
    descriptionLabel = LobbyNodes::add(scoreLayer, LobbyNodes::label("", Fonts::kRegular, 22.f, kCaptionColour));
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0.5f, 0.f);
    menu->setGlobalZOrder(kOverlayZ);
    scoreLayer->addChild(menu);
    const eng::MenuItem::Callback handlers[] = {
        [this](eng::Ref* item) { SingleGame(item); }, [this](eng::Ref* item) { FiftyPointGame(item); },
        [this](eng::Ref* item) { HundredPointGame(item); }, [this](eng::Ref* item) { HundredFiftyPointGame(item); }};
    const char* const numbers[] = {"1", "50", "100", "150"};
    for (std::size_t k = 0; k < 4; ++k) {
        eng::MenuItemSprite* item =
            eng::MenuItemSprite::create(LobbyNodes::frameSprite("room_score_button1.png"),
                                        LobbyNodes::frameSprite("room_score_button1.png"), handlers[k]);
        SizeFit::fit(item, 80.f, 80.f);
        item->setGlobalZOrder(kOverlayZ);
        menu->addChild(item);
        lengthButtons[k] = item;
        lengthNumbers[k] =
            // 26 rather than 32: at 32 the numbers rose over the buttons' rims.
            LobbyNodes::add(scoreLayer, overlay(LobbyNodes::label(numbers[k], Fonts::kBlack, 26.f, kLengthText)));
        lengthSubtitles[k] = LobbyNodes::add(
            scoreLayer, overlay(LobbyNodes::label(Localization::localize(k == 0 ? "ROUND_L" : "POINTS_L"),
                                                  Fonts::kBlack, 19.f, kLengthText)));
    }
    lineB = LobbyNodes::add(scoreLayer, LobbyNodes::frameSprite("line.png"));
    // Has to follow the loop, so that the chosen button exists to be marked, and the setting of
    // stake, because the call also stores the bid.
    SetGameType(lengthOrSingle(settings->losingScore));

    buttonLayer = LobbyNodes::add(this, panel("buttonLayer", visible));
    buttonLayer->setPosition(ox, oy - 0.5f * h);
    startButton = LobbyNodes::releaseButton(buttonLayer, "green_button.png", [this] { GoToGameScene(startButton); });
    startLabel =
        LobbyNodes::add(buttonLayer, overlay(LobbyNodes::label(Localization::localize("BT_PLAY"), Fonts::kBlack,
                                                               40.f, eng::Color3B(20, 94, 12))));
    startLabel->setName("lblPlay");
    backButton = LobbyNodes::releaseButton(buttonLayer, "button.png", [this] { GoToGameRooms(); });
    backLabel =
        LobbyNodes::add(buttonLayer, overlay(LobbyNodes::label(Localization::localize("BT_CANCEL"), Fonts::kBlack,
                                                               30.f, eng::Color3B(96, 34, 8))));
    backLabel->setName("lblCancel");

    // The portrait places inside the panels are where the first layout's moves start.
    const bool wide = landscape;
    // With glide off drawLayout does not work out the orientation again, so this false holds for
    // the whole call and gives the portrait places even on a wide screen.
    landscape = false;
    drawLayout(visible, origin, false);
    landscape = wide;
    // The pass above put the panels at their resting places. They go back off screen here, two of
    // them one width to the right and the buttons half a height down, so that the first real
    // layout has a way to slide them.
    for (eng::Node* layer : {static_cast<eng::Node*>(betLayer), static_cast<eng::Node*>(scoreLayer)})
        layer->setPosition(ox + w, oy);
    buttonLayer->setPosition(ox, oy - 0.5f * h);
    LobbyNodes::place(chipIcon, eng::Vec2(cx + 10.f, oy + 0.65f * h));
    for (eng::Sprite* line : {lineA, lineB})
        if (line) SizeFit::fit(line, 0.8f * w, 3.f);
    // This start lies below the button's place inside its panel, so the button rises within the
    // panel while the panel itself rises.
    put(startButton, 0.6f * w, 105.f, eng::Vec2(cx, oy - 0.18f * h), false);
    // These two start below the lower edge and come up to oy + 56 with the first gliding layout.
    for (eng::ui::Button* button : {profileButton, settingsButton})
        put(button, 70.f, 70.f, eng::Vec2(ox + w - 43.2f, -100.f), false);
    for (eng::Label* label : {settingsLabel, profileLabel}) label->setPosition(-200.f, -200.f);
    if (bottomPanel) SizeFit::fit(bottomPanel, w + 40.f, 130.f);
    titleLabel->setOpacity(0);
    titleLabel->stopAllActions();
}

void BetScene::drawLayout(eng::Size visible, eng::Vec2 origin, bool intro) {
    const float w = visible.width, h = visible.height, ox = origin.x, oy = origin.y;
    const float cx = ox + w / 2.f;
    // Called with glide off only from CreateUI, to set the starting places.
    const bool glide = isRunning() || intro;
    // Left alone when glide is off, since CreateUI has set the orientation it wants for that pass.
    if (glide) landscape = w > h;
    const bool staked = settings->betMode;

    put(background, w, h, eng::Vec2(cx, oy + h / 2.f), glide);
    if (bottomPanel) put(bottomPanel, w + 40.f, 140.f, eng::Vec2(-20.f, -20.f), glide);
    PlayerInfoLayer::resize(this, landscape, visible, origin, settings->experience, settings->level, true,
                            PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true, glide);

    // The distance between the centres of the two buttons: 88.2 in landscape and 78.2 in portrait.
    // As each is 60 wide, 28.2 or 18.2 stays free between them.
    const float profileShift = landscape ? 43.2f + 45.f : 43.2f + 30.f + 5.f;
    put(profileButton, 60.f, 60.f, eng::Vec2(ox + w - 57.6f - profileShift, oy + 56.f), glide);
    put(settingsButton, 60.f, 60.f, eng::Vec2(ox + w - 57.6f, oy + 56.f), glide);
    LobbyNodes::place(settingsLabel, eng::Vec2(ox + w - 57.6f, oy + 1.f));
    LobbyNodes::place(profileLabel, eng::Vec2(ox + w - 57.6f - profileShift - 2.f, oy + 1.f));

    // Centres the amount and the chip as a pair. With amountWidth 220, B is (220 + 80) / 2 = 150:
    // the amount ends at cx + 70 and the chip's centre is at cx + 150.
    const float B = static_cast<float>((amountWidth + 80) / 2);
    // Taken from the shorter side in both orientations, so the slider keeps its length when the
    // screen turns: 1280 by 720 and 720 by 1280 both give 0.8 * 720 = 576.
    const float L = landscape ? 0.8f * h : 0.8f * w;
    // The row of lengths: buttons, and their numbers and subtitles a little above them.
    const float rowY = oy + (landscape ? 0.32f : 0.35f) * h, numberY = oy + (landscape ? 0.35f : 0.37f) * h;
    for (std::size_t k = 0; k < 4; ++k) {
        const float x = cx + kLengthOffsets[k];
        // Only the place is changed here. The size of 80 or 90 belongs to SetGameType, which knows
        // which button is chosen.
        if (lengthButtons[k]) {
            if (glide)
                SizeFit::move(lengthButtons[k], eng::Vec2(x, rowY), kGlide);
            else
                lengthButtons[k]->setPosition(x, rowY);
        }
        LobbyNodes::place(lengthNumbers[k], eng::Vec2(x, numberY));
        // The subtitle hangs below the number by 0.7 of the number's own height, so a number 30
        // high has its subtitle 21 lower.
        LobbyNodes::place(lengthSubtitles[k], eng::Vec2(x, numberY - 0.7f * lengthNumbers[k]->getContentSize().height));
    }
    if (landscape) {
        // No fade is started in this branch: a screen opened in landscape keeps its title
        // transparent until the first portrait layout.
        titleLabel->setPosition(cx, oy + h + topOffset);
        const float plateY = oy + 0.68f * h, sliderY = oy + 0.55f * h;
        LobbyNodes::place(betCaption, eng::Vec2(cx, plateY + 60.f));
        put(betPlate, 0.55f * w, 75.f, eng::Vec2(cx, plateY), glide);
        LobbyNodes::place(amountLabel, eng::Vec2(cx + B - 80.f, plateY));
        put(chipIcon, 60.f, 62.f, eng::Vec2(cx + B, plateY), glide);
        putSlider(bidSlider, L, eng::Vec2(cx + 10.f, sliderY), glide);
        // The limits follow the slider's ends, which are 0.4 * h either side of cx + 10. With h
        // 720 the slider runs from cx - 278 to cx + 298, the smallest value stands at cx - 398 and
        // the largest at cx + 378.
        LobbyNodes::place(minValueLabel, eng::Vec2(cx - 0.4f * h - 110.f, sliderY + 10.f));
        LobbyNodes::place(minCaption, eng::Vec2(cx - 0.4f * h - 110.f, sliderY - 15.f));
        LobbyNodes::place(maxValueLabel, eng::Vec2(cx + 0.4f * h + 90.f, sliderY + 10.f));
        LobbyNodes::place(maxCaption, eng::Vec2(cx + 0.4f * h + 90.f, sliderY - 15.f));

        put(lineA, 0.85f * w, 3.f, eng::Vec2(cx, rowY + 85.f), glide);
        LobbyNodes::place(scoreCaption, eng::Vec2(cx, rowY + 65.f));
        LobbyNodes::place(descriptionLabel, eng::Vec2(cx, rowY - 60.f));
        put(lineB, 0.85f * w, 3.f, eng::Vec2(cx, rowY - 75.f - 2.f), glide);

        // The button is 0.4 * h wide, so 0.2 * h is its half: its left edge lies at cx + 25. The
        // back button mirrors it with its right edge at cx - 25, which leaves 50 between them.
        const eng::Vec2 start(cx + 30.f + 0.2f * h - 5.f, oy + 35.f - 5.f);
        const eng::Vec2 back(cx - 30.f - 0.2f * h + 5.f, oy + 35.f - 5.f);
        put(startButton, 0.4f * h, 70.f, start, glide);
        // The text is a child of the panel and not of the button, so it has to be placed along
        // with it in each layout.
        LobbyNodes::place(startLabel, start + eng::Vec2(0.f, 1.f));
        put(backButton, 0.4f * h, 70.f, back, glide);
        LobbyNodes::place(backLabel, back + eng::Vec2(0.f, 1.f));
    } else {
        titleLabel->setPosition(cx, oy + 0.82f * h + topOffset);
        // The title fades in once: a later turn finds it shown.
        if (glide && titleLabel->getOpacity() == 0 && titleLabel->getNumberOfRunningActions() == 0)
            titleLabel->runAction(eng::FadeTo::create(0.7f, 255));
        const float plateY = oy + 0.65f * h, sliderY = oy + 0.57f * h;
        LobbyNodes::place(betCaption, eng::Vec2(cx, plateY + 60.f));
        put(betPlate, 0.8f * w, 75.f, eng::Vec2(cx, plateY), glide);
        LobbyNodes::place(amountLabel, eng::Vec2(cx + B - 80.f, plateY));
        put(chipIcon, 60.f, 62.f, eng::Vec2(cx + B, plateY), glide);
        putSlider(bidSlider, L, eng::Vec2(cx + 10.f, sliderY), glide);
        // Depends on the digits of the largest stake, unlike the fixed 190 on the left, because
        // the smallest value's label has no such adjustment.
        const float d = portraitMaxOffset(maxStake);
        LobbyNodes::place(minValueLabel, eng::Vec2(cx - 190.f, sliderY - 48.f));
        LobbyNodes::place(minCaption, eng::Vec2(cx - 190.f, sliderY - 48.f - 25.f));
        LobbyNodes::place(maxValueLabel, eng::Vec2(cx + d, sliderY - 48.f));
        LobbyNodes::place(maxCaption, eng::Vec2(cx + d, sliderY - 48.f - 25.f));

        put(lineA, 0.9f * w, 3.f, eng::Vec2(cx, rowY - 105.f), glide);
        LobbyNodes::place(scoreCaption, eng::Vec2(cx, rowY + 70.f));
        LobbyNodes::place(descriptionLabel, eng::Vec2(cx, rowY - 75.f));
        put(lineB, 0.9f * w, 3.f, eng::Vec2(cx, numberY - 0.7f * lengthNumbers[3]->getContentSize().height + 100.f),
            glide);

        put(startButton, 0.6f * w, 105.f, eng::Vec2(cx, oy + 0.18f * h), glide);
        LobbyNodes::place(startLabel, eng::Vec2(cx, oy + 0.185f * h));
        put(backButton, 0.4f * w, 80.f, eng::Vec2(cx, oy + 0.06f * h), glide);
        LobbyNodes::place(backLabel, eng::Vec2(cx, oy + 0.058f * h));
    }
    // Gives the text the new screen width to wrap in and leaves the height as it was.
    descriptionLabel->setDimensions(w, descriptionLabel->getDimensions().height);

    // Each panel waits its turn on the way in, then slides while taking the visible size.
    const float panelShift = landscape ? -20.f : 20.f;
    // Without betting the stake panel is hidden, so the lengths move up by a fifth of the height
    // into its room: 256 on a screen 1280 high.
    const float withoutStake = staked ? 0.f : 0.2f * h;
    const float buttonsRise = staked ? 0.f : (landscape ? 10.f : 30.f);
    struct PanelPlace {
        eng::Node* layer;
        eng::Vec2 at;
        float wait;
    };
    const PanelPlace panels[] = {
        {betLayer, eng::Vec2(ox, oy + topOffset + (landscape ? -20.f : 0.f)), 0.2f},
        {scoreLayer, eng::Vec2(ox, oy + topOffset + panelShift + withoutStake), 0.3f},
        {buttonLayer, eng::Vec2(ox, oy + topOffset + buttonsRise), 0.4f},
    };
    for (const PanelPlace& p : panels) {
        // This is CreateUI's pass: no actions are started, so nothing is left running when it
        // moves the panels off screen afterwards.
        if (!glide) {
            p.layer->setPosition(p.at);
            p.layer->setContentSize(visible);
            continue;
        }
        // Both parts last kGlide, so a panel reaches its place and its size together. On the way
        // in the last panel waits 0.4 s and is at rest after 0.6 s; on a turn there is no wait.
        eng::FiniteTimeAction* slide =
            eng::Spawn::create(eng::MoveTo::create(kGlide, p.at), eng::ResizeTo::create(kGlide, visible));
        nodeutils::run_action(p.layer, intro ? eng::Sequence::create(eng::DelayTime::create(p.wait), slide) : slide,
                              kLayoutTag, true, false);
    }
    // Marks the chosen length again from the settings after each layout. It also stores the
    // current stake as the bid, so a turn of the screen saves the slider's value too.
    SetGameType(lengthOrSingle(settings->losingScore));
}

// The window size is taken anew before the layout, because the sides change with the turn. intro
// is off, so the panels move at once instead of waiting in sequence.
void BetScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    setContentSize(director->getWinSize());
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin(), false);
}

// Turns the slider's position into a stake. The parameter maxStake hides the member of the same
// name; both hold the limit found in CreateUI.
void BetScene::bidSliderEvent(eng::Ref* sender, eng::ui::Slider::EventType type, int minStake, int maxStake) {
    if (type != eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
    auto* slider = dynamic_cast<eng::ui::Slider*>(sender);
    if (!slider) return;
    const int positions = slider->getMaxPercent();
    // With no positions the division below would be by zero, so the stake stays at its starting
    // value.
    if (positions == 0) return;
    const double range = static_cast<double>(maxStake - minStake);
    // The positions are spread evenly over the range so that the last one reaches the largest
    // stake exactly, which steps of bidStep need not do. From 100 to 730 with 12 positions,
    // position 5 gives 100 + 5 / 12 * 630 = 362.5 and position 12 gives 730.
    const double candidate = minStake + std::min(static_cast<double>(slider->getPercent()) / positions * range, range);
    // Compared in whole chips: a move from 362.5 to 362.9 would charge the same, so it plays no
    // sound and leaves the stake and the label as they are.
    if (static_cast<long long>(candidate) == static_cast<long long>(stake)) return;
    SoundManager::playSound(SoundNames::Gold);
    stake = candidate;
    // Rounded here, truncated in "bid" and in the charge: a stake of 34.67 reads 35 and takes 34.
    amountLabel->setString(moneyFormat::money(candidate));
}

void BetScene::SingleGame(eng::Ref*) {
    SoundManager::playSound(SoundNames::Click);
    SetGameType(Settings::ONLYONEGAME);
}

void BetScene::FiftyPointGame(eng::Ref*) {
    SoundManager::playSound(SoundNames::Click);
    SetGameType(Settings::FIFTY);
}

void BetScene::HundredPointGame(eng::Ref*) {
    SoundManager::playSound(SoundNames::Click);
    SetGameType(Settings::HUNDRED);
}

void BetScene::HundredFiftyPointGame(eng::Ref*) {
    SoundManager::playSound(SoundNames::Click);
    SetGameType(Settings::HUNDREDANDFIFTY);
}

// Stores the stake and the match length, then shows which length is chosen. It serves the length
// buttons as well as CreateUI and drawLayout, so it plays no sound itself; the button handlers do
// that.
void BetScene::SetGameType(int length) {
    // Lives until the method returns, so both writes below fall within the one batch.
    const eng::KeyValueStore::Batch together;
    // Written before the length is looked up, so the bid is stored even when the length is not a
    // known one.
    settings->bid = Settings::chipsToInt(stake);
    store()->setIntegerForKey("bid", settings->bid);
    // The size of the list is no valid index and so stands for a length that was not found.
    std::size_t chosen = kLengths.size();
    for (std::size_t k = 0; k < kLengths.size(); ++k)
        if (kLengths[k] == length) chosen = k;
    if (chosen == kLengths.size()) return;
    settings->losingScore = length;
    store()->setIntegerForKey("losing_score", length);
    if (descriptionLabel) descriptionLabel->setString(Localization::localize(kDescriptions[chosen]));
    for (std::size_t k = 0; k < kLengths.size(); ++k) {
        eng::MenuItemSprite* button = lengthButtons[k];
        if (!button) continue;
        const bool on = k == chosen;
        // A missing picture leaves the button with its old look and size, while the text colours
        // below still change to show the choice.
        if (eng::Sprite* look = LobbyNodes::frameSprite(on ? "room_score_button2.png" : "room_score_button1.png")) {
            button->setNormalImage(look);
            // Sized after the new picture is in place, with the chosen button a little larger than
            // the rest.
            SizeFit::fit(button, on ? 90.f : 80.f, on ? 90.f : 80.f);
        }
        const eng::Color3B text = on ? kChosenText : kLengthText;
        if (lengthNumbers[k]) lengthNumbers[k]->setColor(text);
        if (lengthSubtitles[k]) lengthSubtitles[k]->setColor(text);
    }
}

// The flag is set only when the change of screen was accepted. After a refusal the screen stays
// and its buttons keep working.
bool BetScene::leaveFor(const char* screen) {
    if (!LobbyNodes::replaceScreen(screen, "bet.plist")) return false;
    leaving_ = true;
    return true;
}

void BetScene::GoToGameScene(eng::Ref*) {
    if (leaving_) return;
    const Room& room = rooms[static_cast<std::size_t>(roomIndex)];
    // Cut to whole chips once, so the stored bid and the amount taken from the balance are the
    // same number.
    const int s = Settings::chipsToInt(stake);
    // Only a screen opened straight (a stored room beyond the balance) can get here uncovered:
    // no match is worth a balance below zero.
    if (settings->betMode && !room.coveredBy(settings->coin)) {
        eng::Log::warn("stake screen: the balance does not cover room " + std::to_string(roomIndex));
        SoundManager::playSound(SoundNames::Error);
        return;
    }
    SoundManager::playSound(SoundNames::Click);
    // Kept so that a failed start can write back this exact balance, with no need to add the stake
    // again.
    const double before = settings->coin;
    {
        // The batch ends with this block, before the table is opened, so the bid and the reduced
        // balance are written by then. The local name hides the member stake here, which is why s
        // was worked out earlier.
        const eng::KeyValueStore::Batch stake;
        settings->bid = s;
        store()->setIntegerForKey("bid", s);
        settings->storeCoin(before - s);
    }
    // A stored value other than 0 means the screen was reached from the menu; GoToGameRooms reads
    // the same key to choose where to return.
    const bool fromMenu = store()->getIntegerForKey("betScreen", 0) != 0;
    ThirdPartyManager::getInstance()->logEvent(kCategory,
                                               fromMenu ? "START_GAME_FROM_PLAYNOW" : "START_GAME_FROM_TABLE",
                                               settings->betMode ? "WITH_BET" : "NO_BET", settings->level, -1);
    // leaving_ is set before the table is built, so a second tap in this frame takes nothing.
    leaving_ = true;
    if (!leaveFor("table")) {
        // The flag was set by hand above, so it has to be cleared by hand here, or the screen
        // would stay up and ignore every press.
        leaving_ = false;
        settings->storeCoin(before);  // no match, no stake
    }
}

void BetScene::GoToGameRooms() {
    if (leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    if (store()->getIntegerForKey("betScreen", 0) != 0)
        leaveFor("menu");
    else
        leaveFor("rooms");
}

void BetScene::GoToProfileScene(eng::Ref*) {
    if (leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    // Stored before the change of screen, so that the value is in place when the profile screen is
    // created.
    store()->setIntegerForKey("profileScreen", 2);
    leaveFor("profile");
}

void BetScene::GoToSettingsScene(eng::Ref*) {
    if (leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    store()->setIntegerForKey("settingsScreen", 2);
    leaveFor("settings");
}

// Claiming the touch is what brings its end to onTouchEnded.
bool BetScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void BetScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // The place of release decides, not the place where the touch began, so a finger that slides
    // off the picture before lifting opens nothing.
    if (leaving_ || !LobbyNodes::hits(PlayerInfoLayer::profileImage(this), touch->getLocation())) return;
    betEvent("PROFILE_PICTURE_CLICK");
    GoToProfileScene(nullptr);
}

void BetScene::onKeyReleased(int keyCode, eng::Event*) {
    // The back key does what the cancel button does, including the check of leaving_ in
    // GoToGameRooms.
    if (keyCode == eng::KeyCode::BACK) GoToGameRooms();
}
