// The settings panel over the table, the confirmation that leaves the match and the back key.
// What a switch or a slider changes is decided in OptionControls, which the options screen shares;
// this file draws the panel and keeps the table still while something lies over it.
#include "table/GameSceneVexo.h"

#include "Common/Fonts.h"
#include "Common/Operations.h"
#include "Common/nodeutils.h"
#include "app/Localization.h"
#include "app/OptionControls.h"
#include "app/ScreenCatalogue.h"
#include "app/SpriteSheets.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "widgets/ScreenKit.h"
#include "engine/ui/Slider.h"
#include "widgets/SizeFit.h"

namespace {

// Seconds for a glide. The layers and the parts inside them use the same time, so a panel and its
// contents arrive together.
constexpr float kGlide = 0.2f;
const eng::Color3B kTitleColor(207, 109, 28);
const eng::Color3B kCaptionColor(254, 244, 219);
const eng::Color3B kNoteColor(229, 175, 137);
const eng::Vec2 kMiddleLeft(0.f, 0.5f);
const eng::Vec2 kMiddleRight(1.f, 0.5f);
const eng::Vec2 kCentre(0.5f, 0.5f);

using Switch = OptionControls::Switch;

// The label hangs from the given anchor, so a later setPosition sets its left edge, right edge or
// centre. Labels reached through a member pointer go without a name; the others are found again by
// name when the panel is laid out.
eng::Label* addText(eng::Node* parent, const std::string& text, float size, eng::Color3B color, eng::Vec2 anchor,
                    const std::string& name = "") {
    eng::Label* label = eng::Label::createWithTTF(text, Fonts::kBlack, size);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    parent->addChild(label, 0, name);
    return label;
}

// A switch is a plain sprite, not a menu item. onTouchEnded finds out by position whether it was
// tapped and swaps the frame.
eng::Sprite* addSwitch(eng::Node* parent, bool on, const std::string& name) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(OptionControls::frameFor(on));
    sprite->setAnchorPoint(kCentre);
    parent->addChild(sprite, 0, name);
    return sprite;
}

// The percent counts in steps of the range and runs up to range.maxPercent, which is why the
// maximum is set before the value. The caller attaches its listener after this returns, so setting
// the first value does not run the change handler.
eng::ui::Slider* addSlider(eng::Node* parent, const std::string& name, const char* ball,
                           OptionControls::SliderRange range, int percent) {
    eng::ui::Slider* slider = eng::ui::Slider::create();
    slider->setName(name);
    slider->loadBarTexture("room_bet_bar.png");
    slider->loadSlidBallTextures(ball);
    slider->loadProgressBarTexture("room_bet_bar3.png");
    slider->setMaxPercent(range.maxPercent);
    slider->setPercent(percent);
    slider->setAnchorPoint(kCentre);
    parent->addChild(slider);
    return slider;
}

// Places and sizes a node, at once or with the layout's 0.2 s move.
void put(eng::Node* node, eng::Vec2 at, float w, float h, bool glideMoves) {
    // Null is let through, so the result of getChildByName can be passed in without a test.
    if (!node) return;
    if (glideMoves) {
        SizeFit::slide(node, w, h, at, kGlide);
    } else {
        node->setPosition(at);
        SizeFit::fit(node, w, h);
    }
}

void putSlider(eng::Node* slider, eng::Vec2 at, float w, float h, bool glideMoves) {
    put(slider, at, w, h, glideMoves);
    // Fitting the bar to w by h may scale it unevenly, which would squash the ball. The correction
    // takes the scale for the target size and not the slider's present one, which a glide has yet
    // to reach.
    if (slider) SizeFit::keepBallRound(dynamic_cast<eng::ui::Slider*>(slider), SizeFit::scaleFor(slider, w, h));
}

// Looks at direct children only: a menu nested deeper, such as the one inside the confirmation
// box, is not touched. The tag alone is not enough, so the cast picks out the menus among the
// tagged children.
void switchMenus(eng::Node* layer, bool enabled) {
    if (!layer) return;
    for (eng::Node* child : layer->getChildren())
        if (child->getTag() == GameSceneVexo::kLayoutTag)
            if (auto* menu = dynamic_cast<eng::Menu*>(child)) menu->setEnabled(enabled);
}

void click() { SoundManager::playSound(SoundNames::Click); }

}  // namespace

// While the pass slots exist, the settings panel gets 51 plus the number of slots: with three
// slots that is 54, just above the deal-again button and its caption and icon at 50 to 52.
// Otherwise the order is 64 plus the cards in the trick, so 66 with two cards down. The leave
// question passes false and gets at least 64, which puts it over a panel opened during passing.
int GameSceneVexo::panelDrawingOrder(bool overPassing) const {
    if (overPassing && !passCardSprites.empty()) return 51 + static_cast<int>(passCardIndexes.size());
    return 64 + (game() ? static_cast<int>(game()->trick.size()) : 0);
}

// ---- Settings panel ----

bool GameSceneVexo::matchExistsFor(const std::string& press) const {
    // Guards the button handlers against running without a match. A press that comes too early or
    // too late is logged under the press name with a suffix, and the handler then stops at once.
    if (game()) return true;
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", press + "_OBBJECTSNULL", settings->getLevelName(room),
                                               settings->level, -1);
    return false;
}

// Pauses the table, builds the layer and its rows, lays them out once without movement and then
// starts listening for taps on the switches. backToGameFromSetting undoes these steps, so whatever
// is paused, hidden or registered here needs its counterpart there.
void GameSceneVexo::openSettings(eng::Ref*) {
    ThirdPartyManager* analytics = ThirdPartyManager::getInstance();
    const std::string level = settings->getLevelName(room);
    if (!matchExistsFor("OPENSETTINGS_BUTTON_CLICK")) return;
    if (settingsOpen) return;
    click();
    analytics->logEvent("GAME_EVENT", "OPENSETTINGS_BUTTON_CLICK", level, settings->level, -1);
    // The score table is only hidden, not closed; backToGameFromSetting shows it again. A raised
    // card matters only when no score table is up and the passing phase runs.
    if (scoreTableLayer) {
        scoreTableLayer->setVisible(false);
    } else if (phase_.passingPhase()) {
        // A card lifted for its second tap goes back into the fan, so the panel never hides a
        // half-made choice.
        if (eng::Node* raised = phase_.raisedCard(); raised && settings->throwMode == 2) {
            // The other cards lose whatever tint they had while one card was raised.
            for (eng::Node* card : handCards)
                if (card != raised) card->setColor(eng::Color3B::WHITE);
            // The move lasts 0 s, so after the short wait the card jumps straight to handAnchor.
            // Its drawing order is put back last, once it is in place.
            raised->runAction(eng::Sequence::create(
                eng::DelayTime::create(0.05f), eng::MoveTo::create(0.f, handAnchor),
                eng::CallFuncN::create([this](eng::Node* card) { undoLocalZorder(card); })));
        }
        // Runs in the passing phase whatever the throw mode, so the next tap on a card starts a
        // fresh choice.
        phase_.forgetRaised();
    }
    // Matched by the resume in backToGameFromSetting. The leave question pauses under the same
    // key, which is why exitGameCancelled must not resume while this panel is open.
    overlays_.pause(TableOverlays::Pause::Panel);
    LayerIsOpening();

    eng::LayerColor* layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 180));
    layer->setContentSize(visibleSize);
    layer->setPosition(visibleOrigin);
    addChild(layer, panelDrawingOrder(true));
    // The first callback closes the panel by the same path as its close button, the second lays it
    // out again with a glide. The layer is registered before the first placeSettingsPanel call
    // below, which returns early as long as settingsLayer is null.
    overlays_.open(
        Overlay::Settings, layer, [this] { backToGameFromSetting(nullptr); }, [this] { placeSettingsPanel(true); });

    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("popup.png");
    frame->setAnchorPoint(kCentre);
    layer->addChild(frame, 0, "imgPopup");
    // A node can have one parent, so the normal and the pressed state each need a sprite of their
    // own.
    eng::Sprite* closeA = eng::Sprite::createWithSpriteFrameName("close_button.png");
    eng::Sprite* closeB = eng::Sprite::createWithSpriteFrameName("close_button.png");
    eng::MenuItemSprite* close =
        eng::MenuItemSprite::create(closeA, closeB, [this](eng::Ref* item) { backToGameFromSetting(item); });
    close->setName("btnbackToGame");
    close->setAnchorPoint(kCentre);
    eng::Menu* menu = eng::Menu::createWithArray({close});
    menu->setPosition(eng::Vec2::zero());
    // This tag is how switchMenus finds the close button's menu when the leave question covers the
    // panel.
    menu->setTag(kLayoutTag);
    layer->addChild(menu, 1, "menu");

    eng::ui::ScrollView* scroll = eng::ui::ScrollView::create();
    scroll->setName("scrollViewSettings");
    scroll->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    scroll->setBounceEnabled(true);
    // The switches lie inside the scroll view, but their taps are handled by the listener on the
    // scene. If the scroll view swallowed touches, that listener would never see them.
    scroll->setSwallowTouches(false);
    layer->addChild(scroll, 1);
    // The rows run on below the frame: an arrow under them says so until the last one is in view.
    eng::Sprite* more = eng::Sprite::createWithSpriteFrameName("arrow.png");
    // Unturned, the picture points left, as the arrow in passCards shows; 270 degrees turns it to
    // point down.
    more->setRotation(270.f);
    layer->addChild(more, 2, "imgScrollHint");
    // The hint depends on the scroll position, so it is worked out again on any scroll event,
    // whatever its type.
    scroll->addEventListener([this](eng::Ref*, eng::ui::ScrollView::EventType) { showSettingsScrollHint(); });

    addText(scroll, Localization::localize("OPT_SETTINGS"), 35, kTitleColor, kCentre, "lblTitle");
    eng::Label* soundCaption = addText(scroll, Localization::localize("OPT_SOUND"), 35, kCaptionColor, kMiddleLeft, "lblSound");
    soundToggle = addSwitch(scroll, OptionControls::isOn(Switch::Sound), "imgSound");
    eng::Label* speedCaption =
        addText(scroll, Localization::localize("OPT_GP_SPEED"), 35, kCaptionColor, kMiddleLeft, "lblGameSpeed");
    // The last value taken from the slider. The change handler hands it to sliderStep and stops
    // when that yields no new value.
    speedSliderValue = static_cast<float>(settings->gameSpeed);
    auto* speed = addSlider(scroll, "gameSpeedSlider", "room_bet_bar2.png", OptionControls::kGameSpeed,
                            OptionControls::gameSpeedPercent(settings->gameSpeed));
    speed->addEventListener([this](eng::Ref* slider, eng::ui::Slider::EventType type) {
        gameSpeedSliderEvent(slider, type, OptionControls::kGameSpeed.low, OptionControls::kGameSpeed.high);
    });
    speedSlider = speed;
    speedValueLabel = addText(scroll, OptionControls::gameSpeedText(settings->gameSpeed), 20, kNoteColor, kMiddleRight);
    eng::Label* throwCaption =
        addText(scroll, Localization::localize("OPTION_THROW"), 35, kCaptionColor, kMiddleLeft, "lblThrow");
    throwDescLabel = addText(scroll, Localization::localize(OptionControls::throwDescriptionKey()), 16, kNoteColor, kMiddleLeft);
    throwToggle = addSwitch(scroll, OptionControls::isOn(Switch::Throw), "");
    addText(scroll, Localization::localize("OPT_ANIMATIONS"), 35, kCaptionColor, kMiddleLeft, "lblAnimations");
    animationsDescLabel = addText(scroll, Localization::localize("OPT_ANIMATIONS_DESC"), 16, kNoteColor, kMiddleLeft);
    animationsToggle = addSwitch(scroll, OptionControls::isOn(Switch::Animations), "");
    intervalCaptionLabel =
        addText(scroll, Localization::localize("OPT_ANIM_INTERVAL_CAPTION"), 35, kCaptionColor, kMiddleLeft);
    // Kept for the same use as speedSliderValue; the percent derived from it sets both the slider
    // and the text beside the caption, so the two agree from the start.
    intervalSliderValue = settings->animationInterval;
    const int intervalPercent = OptionControls::frameRatePercent(intervalSliderValue);
    intervalValueLabel = addText(scroll, OptionControls::frameRateText(intervalPercent), 26, kCaptionColor, kMiddleRight);
    auto* interval = addSlider(scroll, "animationIntervalSlider", "room_bet_bar5.png", OptionControls::kFrameRate,
                               intervalPercent);
    interval->addEventListener([this](eng::Ref* slider, eng::ui::Slider::EventType type) {
        animationIntervalSliderEvent(slider, type, OptionControls::kFrameRate.low, OptionControls::kFrameRate.high);
    });
    intervalSlider = interval;
    intervalLowLabel = addText(scroll, Localization::localize("OPT_ANIM_INTERVAL_LOW"), 16, kNoteColor, kMiddleLeft);
    intervalHighLabel = addText(scroll, Localization::localize("OPT_ANIM_INTERVAL_HIGH"), 16, kNoteColor, kMiddleRight);
    // A new panel appears in place. Gliding is left to the callback given to overlays_.open.
    placeSettingsPanel(false);

    auto* listener = eng::EventListenerTouchOneByOne::create();
    // Bound to the scene and not to the settings layer, so removing the layer does not end this
    // listener. The pointer is kept so that backToGameFromSetting can remove it; otherwise another
    // would pile up with each opening.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    settingsTouchListener = listener;

    // Set once here. placeSettingsPanel only moves these captions and never scales them, so the
    // smaller size survives a new layout.
    if (Localization::getLanguageCode() == Localization::kFrench)
        for (eng::Label* caption : {soundCaption, speedCaption, throwCaption}) caption->setScale(0.85f);
    analytics->logEvent("GAME_EVENT", "OPENSETTINGS_BUTTON_CLICK_ENDED", level, settings->level, -1);
}

// Lays the panel out for the current window, at once or gliding. Example with the origin at zero:
// a 600 by 1000 portrait window gives CW 480, L 60, T 740 and B 260 inside a frame 540 square. A
// 1000 by 600 landscape window gives CW 700, L 150, T 552 and B 48.
void GameSceneVexo::placeSettingsPanel(bool glideMoves) {
    if (!settingsLayer) return;
    const float W = visibleSize.width, H = visibleSize.height, ox = visibleOrigin.x, oy = visibleOrigin.y;
    if (glideMoves) {
        // The number of cards in the trick, or the presence of the pass slots, may differ from
        // when the layer was added, so the order is worked out again.
        settingsLayer->setLocalZOrder(panelDrawingOrder(true));
        nodeutils::run_action(settingsLayer, eng::MoveTo::create(kGlide, visibleOrigin), kLayoutTag, true, false);
    }
    settingsLayer->setContentSize(visibleSize);
    // The panel's parts are laid out in the layer's own space, which starts at the visible origin.
    const eng::Vec2 base = -visibleOrigin;
    const float CW = landscape ? 0.7f * W : 0.8f * W;
    // L, T and B are scene coordinates; adding base turns them into positions inside the layer.
    const float L = landscape ? ox + 0.5f * W - 0.35f * W : ox + 0.5f * W - 0.4f * W;
    const float T = landscape ? 0.92f * H : oy + 0.5f * H + 0.4f * W;
    const float B = landscape ? 0.08f * H : T - 0.8f * W;
    eng::Node* frame = settingsLayer->getChildByName("imgPopup");
    put(frame, base + eng::Vec2(ox + W / 2, oy + H / 2), landscape ? 0.7f * W : 0.9f * W, landscape ? 0.95f * H : 0.9f * W,
        glideMoves);
    // The button sits in a menu placed at zero, so it takes layer coordinates. Its centre lies on
    // the top right corner of the row area.
    if (eng::Node* menu = settingsLayer->getChildByName("menu"))
        put(menu->getChildByName("btnbackToGame"), base + eng::Vec2(L + CW, T), 65, 65, glideMoves);
    auto* scroll = settingsLayer->getChildByName<eng::ui::ScrollView>("scrollViewSettings");
    if (!scroll) return;
    scroll->setContentSize(eng::Size(CW, T - B));
    // The rows need a fixed height, whatever the window. With the origin at zero, a 600 wide
    // portrait window shows 480 of the 550 units and scrolls, while a 700 wide one shows 560 and
    // does not.
    scroll->setInnerContainerSize(eng::Size(CW, 550 + oy));
    if (glideMoves)
        SizeFit::move(scroll, base + eng::Vec2(L, B), kGlide);
    else
        scroll->setPosition(base + eng::Vec2(L, B));

    // Places text only. The captions jump to their new spot even in a gliding layout, while the
    // switches and sliders move there. Heights count from the bottom of the inner container, so
    // the title at 535 is near the top of the 550.
    auto at = [&](eng::Node* node, float x, float y) {
        if (node) node->setPosition(x, y);
    };
    at(scroll->getChildByName("lblTitle"), CW / 2 + ox, 535);
    at(scroll->getChildByName("lblSound"), 30, 470);
    // A switch 80 wide, centred 65 from the right, ends 25 from the edge. The frame rate text
    // below ends at that same margin.
    put(soundToggle, {CW - 65, 470}, 80, 40, glideMoves);
    at(scroll->getChildByName("lblGameSpeed"), 30, 400);
    // The slider's centre and width go with the position of the value text. In portrait the bar
    // starts at CW - 130 and the text ends at CW - 150; in landscape they are at CW - 160 and CW -
    // 180. The gap is 20 both times, so change these numbers together.
    putSlider(speedSlider, {CW - (landscape ? 100.f : 80.f) + ox, 400}, landscape ? 120.f : 100.f, 20, glideMoves);
    at(speedValueLabel, CW - (landscape ? 180.f : 150.f) + ox, 400);
    at(scroll->getChildByName("lblThrow"), 30, 330);
    at(throwDescLabel, 30, 290);
    // The width makes a long description wrap; a height of 0 fixes no height, so the number of
    // lines is free.
    if (throwDescLabel) throwDescLabel->setDimensions(CW - 30, 0);
    put(throwToggle, {CW - 65, 330}, 80, 40, glideMoves);
    at(scroll->getChildByName("lblAnimations"), 30, 230);
    at(animationsDescLabel, 30, 190);
    if (animationsDescLabel) animationsDescLabel->setDimensions(CW - 30, 0);
    put(animationsToggle, {CW - 65, 230}, 80, 40, glideMoves);
    at(intervalCaptionLabel, 30, 130);
    at(intervalValueLabel, CW - 25, 130);
    putSlider(intervalSlider, {CW / 2 + ox, 90}, CW - 100, 18, glideMoves);
    at(intervalLowLabel, 30, 60);
    at(intervalHighLabel, CW - 25, 60);
    // A child of the layer and not of the scroll view, so it stays put below the rows while they
    // move.
    put(settingsLayer->getChildByName("imgScrollHint"), base + eng::Vec2(L + CW / 2, B - 13), 20, 34, glideMoves);
    // Comes last because the sizes set above decide whether there is anything to scroll to.
    showSettingsScrollHint();
}

// Runs from the scroll events as well as from the layout, and does nothing when the panel or one
// of the two nodes is absent.
void GameSceneVexo::showSettingsScrollHint() {
    eng::Node* more = settingsLayer ? settingsLayer->getChildByName("imgScrollHint") : nullptr;
    auto* scroll = settingsLayer ? settingsLayer->getChildByName<eng::ui::ScrollView>("scrollViewSettings") : nullptr;
    if (!more || !scroll) return;
    // The hint shows when the rows are taller than the window onto them and the end is not yet
    // reached. The limit is 99 and not 100, so a scroll that stops a fraction short still hides
    // it: with 70 units out of view, less than one is left by then.
    const bool scrolls = scroll->getInnerContainerSize().height > scroll->getContentSize().height;
    more->setVisible(scrolls && scroll->getScrolledPercentVertical() < 99.f);
}

// Turns the slider position into a value between minimum and maximum, stores it through
// OptionControls and then applies it to the running table. A drag that yields no new value from
// sliderStep changes nothing.
void GameSceneVexo::gameSpeedSliderEvent(eng::Ref* source, eng::ui::Slider::EventType type, int minimum, int maximum) {
    auto* slider = dynamic_cast<eng::ui::Slider*>(source);
    if (!slider || type != eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
    const auto value =
        OptionControls::sliderStep(slider->getPercent(), slider->getMaxPercent(), minimum, maximum, speedSliderValue);
    if (!value) return;
    speedSliderValue = static_cast<float>(*value);
    OptionControls::applyGameSpeed(*value);
    // The text is read back from the settings after applyGameSpeed, so it shows what was stored.
    // setGameSpeed also comes after the store.
    if (speedValueLabel) speedValueLabel->setString(OptionControls::gameSpeedText(settings->gameSpeed));
    setGameSpeed();
}

// Works like gameSpeedSliderEvent, but the text is made from the slider's percent and not from the
// value, just as when the panel was built.
void GameSceneVexo::animationIntervalSliderEvent(eng::Ref* source, eng::ui::Slider::EventType type, int minimum,
                                                 int maximum) {
    auto* slider = dynamic_cast<eng::ui::Slider*>(source);
    if (!slider || type != eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
    const auto value =
        OptionControls::sliderStep(slider->getPercent(), slider->getMaxPercent(), minimum, maximum, intervalSliderValue);
    if (!value) return;
    intervalSliderValue = static_cast<float>(*value);
    OptionControls::applyFrameRate(*value);
    if (speedValueLabel && intervalValueLabel)
        intervalValueLabel->setString(OptionControls::frameRateText(slider->getPercent()));
}

// Claiming the touch is what brings the matching onTouchEnded call; the decision about what was
// hit is left until then.
bool GameSceneVexo::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

// Flips the switch under the finger at the moment it lifts. The listener stays alive while the
// leave question hides the panel, so without the exitConfirmOpen test a tap on the question could
// flip a switch nobody sees.
void GameSceneVexo::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!settingsLayer || exitConfirmOpen) return;
    // The frame follows the state that OptionControls::press returns, so the picture cannot drift
    // from the setting.
    auto show = [](eng::Node* toggle, bool on) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(toggle)) sprite->setSpriteFrame(OptionControls::frameFor(on));
    };
    if (ScreenKit::hits(soundToggle, touch->getLocation())) show(soundToggle, OptionControls::press(Switch::Sound));
    if (ScreenKit::hits(throwToggle, touch->getLocation())) {
        show(throwToggle, OptionControls::press(Switch::Throw));
        // The description depends on the throw setting, so its key is asked for again after the
        // press.
        if (throwDescLabel) throwDescLabel->setString(Localization::localize(OptionControls::throwDescriptionKey()));
    } else if (ScreenKit::hits(animationsToggle, touch->getLocation())) {
        show(animationsToggle, OptionControls::press(Switch::Animations));
    }
}

// Closes the panel from its close button or from the callback given to overlays_.open, which
// passes null; the sender is not used. A call without an open panel returns before anything is
// logged or resumed.
void GameSceneVexo::backToGameFromSetting(eng::Ref*) {
    if (!settingsLayer) return;
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", "BACKTOGAMEFROMSETTING_BUTTON_CLICK",
                                               settings->getLevelName(room), settings->level, -1);
    click();
    settingsLayer->removeFromParentAndCleanup(true);
    overlays_.close(Overlay::Settings);
    // These nodes went away with the layer. The layout and touch code test the pointers for null,
    // so one left set would lead them to a freed node.
    soundToggle = throwToggle = animationsToggle = nullptr;
    throwDescLabel = animationsDescLabel = speedValueLabel = nullptr;
    intervalCaptionLabel = intervalValueLabel = intervalLowLabel = intervalHighLabel = nullptr;
    speedSlider = intervalSlider = nullptr;
    LayerIsClosing();
    overlays_.resume(TableOverlays::Pause::Panel);
    if (settingsTouchListener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(settingsTouchListener);
        settingsTouchListener = nullptr;
    }
    if (scoreTableLayer) scoreTableLayer->setVisible(true);
}

// ---- Leaving the table ----

void GameSceneVexo::ShowConfirmMessage(eng::Ref*) {
    // Asks before leaving, over the bare table, the settings panel or the score table. Whatever
    // lay on top is hidden and comes back only if the answer is no; a second press while the
    // question is up does nothing.
    ThirdPartyManager* analytics = ThirdPartyManager::getInstance();
    const std::string level = settings->getLevelName(room);
    if (!matchExistsFor("SHOWCONFIRM_BUTTON_CLICK")) return;
    if (exitConfirmOpen) return;
    analytics->logEvent("GAME_EVENT", "SHOWCONFIRM_BUTTON_CLICK", level, settings->level, -1);
    click();
    LayerIsOpening();
    // The settings panel comes first: when both exist, openSettings has already hidden the score
    // table.
    if (eng::Node* below = settingsLayer ? settingsLayer : scoreTableLayer) {
        switchMenus(below, false);
        below->setVisible(false);
    }
    // Added to what an open settings panel paused already: those nodes stay paused until the
    // last layer over the table goes.
    overlays_.pause(TableOverlays::Pause::Panel);

    eng::LayerColor* layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 120));
    layer->setContentSize(visibleSize);
    layer->setPosition(visibleOrigin);
    addChild(layer, panelDrawingOrder(false));

    // The box is sized from the height in landscape and the width in portrait, so it fits either
    // way round. With S at 600 it is 552 by 360.
    const float S = landscape ? visibleSize.height : visibleSize.width;
    // Fully transparent: the box only gives its parts a common corner to be placed from, and the
    // picture added next is what shows.
    eng::LayerColor* box = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), 0.92f * S, 0.6f * S);
    box->setName("confirmationLayerBox");
    layer->addChild(box);
    eng::Sprite* bg = eng::Sprite::createWithSpriteFrameName("popup_sm.png");
    bg->setAnchorPoint(eng::Vec2::zero());
    box->addChild(bg, 0, "bg");
    eng::Sprite* textBack = eng::Sprite::createWithSpriteFrameName("popup_txt_bg.png");
    textBack->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    box->addChild(textBack, 0, "bg1");
    eng::Label* message =
        addText(box, Localization::localize("GS_EXIT_GAME_CONFIRMATION_MSG"), 25, kCaptionColor, kCentre, "lblMessage");
    message->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    auto button = [](const char* frame, const char* name, eng::MenuItem::Callback action) {
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(frame),
                                                                eng::Sprite::createWithSpriteFrameName(frame),
                                                                std::move(action));
        item->setName(name);
        // Anchored at the middle of the lower edge, so the y given in placeConfirmation is the
        // bottom of the button.
        item->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        return item;
    };
    eng::Menu* menu = eng::Menu::createWithArray(
        {button("button.png", "btnCancelNo", [this](eng::Ref* item) { exitGameCancelled(item); }),
         button("green_button.png", "btnOk", [this](eng::Ref* item) { exitGame(item); })});
    menu->setPosition(eng::Vec2::zero());
    box->addChild(menu, 1, "menu");
    // The captions stand over the buttons.
    addText(box, Localization::localize("HELP_NO_UPPER"), 30, eng::Color3B(96, 34, 8), kCentre, "lblCancelNo")
        ->setGlobalZOrder(1600);
    addText(box, Localization::localize("HELP_YES_UPPER"), 30, eng::Color3B(20, 94, 12), kCentre, "lblOk")
        ->setGlobalZOrder(1600);
    // Registered before the layout call, since placeConfirmation returns early while confirmLayer
    // is null.
    overlays_.open(
        Overlay::ExitQuestion, layer, [this] { exitGameCancelled(nullptr); }, [this] { placeConfirmation(true); });
    placeConfirmation(false);
}

// Lays out the question. In a 600 by 1000 window the 552 by 360 box stands at x 24 and y 310,
// which is 10 below the exact middle.
void GameSceneVexo::placeConfirmation(bool glideMoves) {
    if (!confirmLayer) return;
    const float W = visibleSize.width, H = visibleSize.height, oy = visibleOrigin.y;
    if (glideMoves) {
        confirmLayer->setLocalZOrder(panelDrawingOrder(false));
        nodeutils::run_action(confirmLayer, eng::MoveTo::create(kGlide, visibleOrigin), kLayoutTag, true, false);
    }
    confirmLayer->setContentSize(visibleSize);
    eng::Node* box = confirmLayer->getChildByName("confirmationLayerBox");
    if (!box) return;
    const float S = landscape ? H : W;
    const float bw = 0.92f * S, bh = 0.6f * S;
    box->setContentSize(eng::Size(bw, bh));
    // The layer starts at the visible origin; the box stands in the middle of the visible area.
    const eng::Vec2 boxAt(W / 2 - bw / 2, H / 2 - bh / 2 - 10);
    if (glideMoves)
        SizeFit::move(box, boxAt, kGlide);
    else
        box->setPosition(boxAt);
    put(box->getChildByName("bg"), eng::Vec2::zero(), bw, bh, glideMoves);
    // Hung from its top edge at 0.9 of the height and half the box tall, so its middle is at 0.65,
    // where the message is centred. Change the two together.
    put(box->getChildByName("bg1"), {0.5f * bw, 0.9f * bh}, 0.8f * bw, 0.5f * bh, glideMoves);
    if (eng::Node* menu = box->getChildByName("menu")) {
        // The outer edges of the buttons are at 0.1 and 0.9 of the box width: 95 is half of 190.
        // In a 552 wide box about 62 units stay free between them; at 475 they would touch.
        put(menu->getChildByName("btnCancelNo"), {0.1f * bw + 95, oy + 30}, 190, 80, glideMoves);
        put(menu->getChildByName("btnOk"), {0.9f * bw - 95, oy + 30}, 190, 80, glideMoves);
    }
    if (auto* message = box->getChildByName<eng::Label>("lblMessage")) {
        message->setPosition(0.5f * bw, 0.65f * bh);
        message->setDimensions(0.8f * bw - 20, 0.5f * bh);
    }
    // The captions are not children of the buttons and must be moved with them. A bottom edge at
    // 30 plus half the height of 80 gives the 70.
    if (eng::Node* no = box->getChildByName("lblCancelNo")) no->setPosition(0.1f * bw + 95, oy + 70);
    if (eng::Node* yes = box->getChildByName("lblOk")) yes->setPosition(0.9f * bw - 95, oy + 70);
}

// Takes the question away and brings back the layer that ShowConfirmMessage hid, with its menus
// working again.
void GameSceneVexo::exitGameCancelled(eng::Ref*) {
    if (!confirmLayer) return;
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", "CANCELGAMEEXIT_BUTTON_CLICK", settings->getLevelName(room),
                                               settings->level, -1);
    // Held in a local so that the layer can still be removed after overlays_.close, without
    // relying on the member.
    eng::Node* question = confirmLayer;
    overlays_.close(Overlay::ExitQuestion);
    LayerIsClosing();
    click();
    question->removeFromParentAndCleanup(true);
    if (eng::Node* below = settingsLayer ? settingsLayer : scoreTableLayer) {
        below->setVisible(true);
        switchMenus(below, true);
    }
    switchMenus(scoreTableLayer, true);
    // With the settings panel still open the table must stay paused; backToGameFromSetting resumes
    // it later.
    if (!settingsLayer) overlays_.resume(TableOverlays::Pause::Panel);
}

// Leaves the match for the menu and acts only while the question is open. The exit is logged once
// for the round and once for the game, then the sprite sheets are swapped, the table is left and
// the menu opened, in that order.
void GameSceneVexo::exitGame(eng::Ref*) {
    if (!exitConfirmOpen) return;
    overlays_.close(Overlay::ExitQuestion);
    ThirdPartyManager* analytics = ThirdPartyManager::getInstance();
    const std::string level = settings->getLevelName(room);
    analytics->logEvent("GAME_EVENT", "ROUND_EXIT", level, settings->level, settings->mixPlayerType);
    analytics->logEvent("GAME_EVENT", "GAME_EXIT", level, settings->level, settings->mixPlayerType);
    // Without a match only these statistics are skipped; the way to the menu stays the same.
    if (Game* match = game()) {
        bool network = false;
        // One player using the network is enough to set this for the whole match.
        for (Player* player : match->players) network = network || player->usesNetwork;
        // Called once with the round's flag and once with the game's. An empty category means
        // there is nothing to log for that combination.
        auto statistics = [&](bool flag, const char* action) {
            const std::string category = networkCategory(network, flag, match->rules.passCards, match->passDirection,
                                                         match->allowedPlays, match->useNewNetwork,
                                                         match->useDefensiveNetwork);
            if (!category.empty()) analytics->logEvent(category, action, level, settings->level, -1);
        };
        statistics(match->aiStatsRound, "ROUND_EXIT");
        statistics(match->aiStatsGame, "GAME_EXIT");
    }
    Operations::ImageFileRemove("game-1.plist");
    Operations::ImageFileAdd("main.plist");
    click();
    leaveTable();
    ScreenCatalogue::open("menu");
}

// ---- Back key ----

void GameSceneVexo::onKeyReleased(int keyCode, eng::Event*) {
    // An open layer gets the key first. Only when back() reports that none took it does the key
    // ask about leaving the match.
    if (keyCode != eng::KeyCode::BACK) return;
    if (!overlays_.back()) ShowConfirmMessage(nullptr);
}
