/*
 * Builds one long scrolling options page and keeps its controls in step with the settings. init
 * runs CreateUI once to make the nodes, then drawLayout to place them; applicationHasNewRotation
 * repeats only drawLayout. Releases are hit-tested in onTouchEnded and passed to OptionControls,
 * after which the frame or text is refreshed, while the sliders come in through their own
 * listeners. The name field and the avatar picker hand their changes to ProfileEditing. The back
 * button and the back key meet in goBack.
 */
#include "screens/SettingsScene.h"

#include <string>

#include "Common/Fonts.h"
#include "app/Localization.h"
#include "app/ScreenScene.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "screens/ScreenBackground.h"
#include "widgets/ScreenInput.h"
#include "widgets/ScreenKit.h"
#include "widgets/SizeFit.h"

namespace {

using Switch = OptionControls::Switch;

constexpr float kGlide = 0.2f;
// The scroll content's height; landscape leaves out 210 points of the profile block.
constexpr float kPortraitContent = 1955.f;
constexpr float kLandscapeContent = 1745.f;
// Distance of the row titles and descriptions from the visible area's left edge.
constexpr float kRowX = 35.f;

const eng::Color3B kTitle(251, 196, 157);
const eng::Color3B kRowTitle(254, 244, 219);
const eng::Color3B kCaption(229, 175, 137);
const eng::Vec2 kMiddleLeft(0.f, 0.5f);
const eng::Vec2 kMiddleRight(1.f, 0.5f);

// The switches, top to bottom, with the height of their rows.
struct SwitchRow {
    Switch option;
    float y;
};
// Both position loops walk this table, so a switch without an entry would never be placed. A new
// one also needs its case in switchOf and a place in one of the lists in onTouchEnded. The heights
// have to agree with the title rows in drawLayout.
constexpr SwitchRow kSwitchRows[] = {
    {Switch::Sound, 1380.f},         {Switch::Reminders, 1305.f},        {Switch::JackOfDiamonds, 1115.f},
    {Switch::PassCards, 990.f},      {Switch::QueenOfSpades, 865.f},     {Switch::FirstRoundHearts, 740.f},
    {Switch::Throw, 415.f},          {Switch::Animations, 300.f},
};

// The localization key doubles as the node's name, so a label can be found by the same name in any
// language.
eng::Label* addLabel(eng::Node* parent, const std::string& key, float size, eng::Color3B color,
                     eng::Vec2 anchor = eng::Vec2(0.5f, 0.5f)) {
    eng::Label* label = ScreenKit::anchoredLabel(Localization::localize(key), size, color, anchor);
    label->setName(key);
    parent->addChild(label);
    return label;
}

// A fixed width with zero height wraps the text and lets it grow. The anchor is at mid-height, so
// extra lines spread both up and down from the label's position.
eng::Label* addDescription(eng::Node* parent, const std::string& text, float width) {
    eng::Label* label = ScreenKit::anchoredLabel(text, 20.f, kCaption, kMiddleLeft);
    label->setDimensions(width, 0.f);
    parent->addChild(label);
    return label;
}

eng::Sprite* addSprite(eng::Node* parent, const char* frame, const std::string& name, float w, float h) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    sprite->setName(name);
    SizeFit::fit(sprite, w, h);
    parent->addChild(sprite);
    return sprite;
}

// A slider is sized by scaling; its ball is scaled back across so it stays round.
void sizeSlider(eng::ui::Slider* slider, float w, float h) {
    SizeFit::fit(slider, w, h);
    // Has to follow fit, because it reads the scales that fit has just set.
    SizeFit::keepBallRound(slider, eng::Vec2(slider->getScaleX(), slider->getScaleY()));
}

eng::ui::Slider* makeSlider(const char* name, const char* ball, const char* progress, int maxPercent, int percent) {
    eng::ui::Slider* slider = eng::ui::Slider::create();
    slider->setName(name);
    slider->loadBarTexture("room_bet_bar.png");
    slider->loadSlidBallTextures(ball);
    // Null means a slider without a progress texture, as the game speed slider has.
    if (progress) slider->loadProgressBarTexture(progress);
    // The maximum goes first, so that the percentage is set against this slider's own range.
    slider->setMaxPercent(maxPercent);
    slider->setPercent(percent);
    return slider;
}

void setChoice(eng::Sprite* button, eng::Label* text, bool chosen) {
    button->setSpriteFrame(chosen ? OptionControls::kChosenFrame : OptionControls::kUnchosenFrame);
    // The two frames may differ in size, so the fit to 60 by 60 is worked out again after each
    // change.
    SizeFit::fit(button, 60.f, 60.f);
    text->setColor(chosen ? eng::Color3B::BLACK : eng::Color3B::WHITE);
}

}  // namespace

eng::Scene* SettingsScene::createScene() { return ScreenScene::withLayer(create()); }

SettingsScene* SettingsScene::create() { return eng::NodeFactory::create<SettingsScene>(); }

// The step is appended to both prefixes: "INIT" is sent as SETTINGSSCENE_INIT and
// SETTINGSCENE_INIT.
void SettingsScene::report(const char* step) {
    // The action and the label differ in one letter; the reports have always read so.
    ThirdPartyManager::getInstance()->logEvent("SETTINGSSCENE_EVENT", std::string("SETTINGSSCENE_") + step,
                                               std::string("SETTINGSCENE_") + step, 0, -1);
}

bool SettingsScene::init() {
    setName("SettingsScene");
    report("INIT");
    ThirdPartyManager::getInstance()->logScreen("Settings Screen");
    eng::Director* director = eng::Director::getInstance();
    // The picker's width comes from the window at creation, also after later turns.
    setContentSize(director->getWinSize());
    const eng::Size size = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Set before CreateUI, which reads it for the avatar picker's width.
    landscape = size.width > size.height;
    report("CREATEUI");
    CreateUI(size, origin);
    report("CREATEUI_ENDED");

    // At the layer's own priority: the scroll content's widgets see a touch first, and the
    // scroll view lets it pass on.
    ScreenInput::listen(this, this);

    // Has to come after CreateUI, whose nodes it uses without null checks. It also gives most
    // labels their first position.
    drawLayout(size, origin);
    report("INIT_ENDED");
    return true;
}

// Returns a reference to the member pointer, so CreateUI can store a new sprite through it and the
// other methods can read it. The sprite exists only once CreateUI has made it.
eng::Sprite*& SettingsScene::switchOf(Switch option) {
    switch (option) {
        case Switch::Sound: return soundSwitch;
        case Switch::Reminders: return notificationSwitch;
        case Switch::JackOfDiamonds: return jackOfDiamondsSwitch;
        case Switch::PassCards: return passCardsSwitch;
        case Switch::QueenOfSpades: return queenOfSpadesSwitch;
        case Switch::FirstRoundHearts: return firstRoundHeartsSwitch;
        case Switch::Throw: return throwSwitch;
        // Leaves the switch for the final return, which gives the function a result on every path.
        case Switch::Animations: break;
    }
    return animationsSwitch;
}

// Makes the nodes and fills them with the current option values. It belongs to init alone: a
// second call would add a second set of children and point the members at the new ones.
void SettingsScene::CreateUI(eng::Size size, eng::Vec2 origin) {
    const float W = size.width, ox = origin.x, oy = origin.y;
    // Leaves 35 free on both sides: with W = 750 and no origin offset the width is 680, so a text
    // starting at 35 ends at 715.
    const float wrap = W + ox - 70.f;

    background = ScreenBackground::create("SETTINGSSCENE_EVENT");
    if (background) {
        ScreenBackground::place(background, size, origin, false);
        addChild(background);
    }

    auto* scroll = eng::ui::ScrollView::create();
    scroll->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    // Off, so that touches over the scroll content also reach this layer, where the switches and
    // buttons are tested.
    scroll->setSwallowTouches(false);
    scroll->setAnchorPoint(eng::Vec2::zero());
    scroll->setPosition(eng::Vec2::zero());
    scroll->setContentSize(eng::Size(W + ox, size.height + oy));
    // Starts at the portrait height in both orientations; drawLayout sets the right one at the end
    // of init.
    scroll->setInnerContainerSize(eng::Size(W, oy + kPortraitContent));
    // drawLayout finds the scroll view by this name, so the two strings have to change together.
    scroll->setName("scrollView");
    addChild(scroll);

    // Sprites start at their portrait places (the animations switch 50 points low), so the first
    // layout glides them into this orientation's.
    backButton = addSprite(scroll, "back.png", "backButton", 70.f, 70.f);
    backButton->setPosition(ox + 60.f, oy + 1895.f);
    titleLabel = addLabel(scroll, "PR_PROFILE", 35.f, kTitle);

    // At creation this picks the shorter window side either way: windows of 1334 by 750 and of 750
    // by 1334 both give 750.
    avatarPicker = ProfileEditing::createAvatarPicker(landscape ? getContentSize().height : getContentSize().width);
    scroll->addChild(avatarPicker, 1);
    // The picker's choices come back through pickerViewProfileIndexChanged.
    avatarPicker->delegate = this;

    nameCaptionLabel = addLabel(scroll, "OPT_PR_PNAME", 28.f, kCaption);
    namePanel = addSprite(scroll, "name_panel.png", "namePanel", 300.f, 70.f);
    namePanel->setOpacity(100);
    namePanel->setPosition(ox + W / 2.f, oy + 1590.f);
    nameField = ProfileEditing::createNameField();
    // The lambda holds a plain this, so the layer has to outlive the field; the same goes for the
    // two slider listeners below.
    nameField->addEventListener([this](eng::Ref* field, eng::ui::TextField::EventType type) { txtChange(field, type); });
    scroll->addChild(nameField);

    settingsHeaderLabel = addLabel(scroll, "OPT_SETTINGS", 35.f, kTitle);
    soundLabel = addLabel(scroll, "OPT_SOUND", 35.f, kRowTitle, kMiddleLeft);
    soundSwitch = addSprite(scroll, OptionControls::frameFor(OptionControls::isOn(Switch::Sound)), "soundSwitch",
                            130.f, 50.f);
    notificationLabel = addLabel(scroll, "NOTIFICATION", 35.f, kRowTitle, kMiddleLeft);
    notificationSwitch = addSprite(scroll, OptionControls::frameFor(OptionControls::isOn(Switch::Reminders)),
                                   "notificationSwitch", 130.f, 50.f);

    rulesHeaderLabel = addLabel(scroll, "OPT_GP_SET", 35.f, kTitle);
    struct RuleRow {
        Switch option;
        const char* title;
        // Points at the member that receives the new label, so the loop below can fill the members
        // from one table.
        eng::Label** label;
        eng::Label** description;
        const char* name;
    };
    const RuleRow ruleRows[] = {
        {Switch::JackOfDiamonds, "OPT_GP_JOD", &jackOfDiamondsLabel, &jackOfDiamondsDescLabel, "jackOfDiamondsSwitch"},
        {Switch::PassCards, "OPT_GP_PASS", &passCardsLabel, &passCardsDescLabel, "passCardsSwitch"},
        {Switch::QueenOfSpades, "OPT_GP_QOS", &queenOfSpadesLabel, &queenOfSpadesDescLabel, "queenOfSpadesSwitch"},
        {Switch::FirstRoundHearts, "OPT_FIRST_ROUND_HEARTS", &firstRoundHeartsLabel, &firstRoundHeartsDescLabel,
         "firstRoundHeartsSwitch"},
    };
    // The title key also yields the description's key: "OPT_GP_JOD" leads to "OPT_GP_JOD_DESC". A
    // new row needs both texts.
    for (const RuleRow& row : ruleRows) {
        *row.label = addLabel(scroll, row.title, 35.f, kRowTitle, kMiddleLeft);
        *row.description = addDescription(scroll, Localization::localize(std::string(row.title) + "_DESC"), wrap);
        // Stores the sprite in its member through the reference that switchOf returns.
        switchOf(row.option) =
            addSprite(scroll, OptionControls::frameFor(OptionControls::isOn(row.option)), row.name, 130.f, 50.f);
    }

    shooterLabel = addLabel(scroll, "OPT_GP_SHTCH", 35.f, kRowTitle, kMiddleLeft);
    // A blank stands in until showMoonShot sets the text that fits the current choice.
    shooterDescLabel = addDescription(scroll, " ", wrap);
    shooterPlusButton = addSprite(scroll, OptionControls::kUnchosenFrame, "shooterPlusButton", 60.f, 60.f);
    shooterMinusButton = addSprite(scroll, OptionControls::kUnchosenFrame, "shooterMinusButton", 60.f, 60.f);
    shooterPlusButton->setPosition(ox + W - 125.f, oy + 615.f);
    shooterMinusButton->setPosition(ox + W - 45.f, oy + 615.f);
    shooterPlusLabel = ScreenKit::anchoredLabel("+26", 22.f, eng::Color3B::WHITE, eng::Vec2(0.5f, 0.5f), Fonts::kRegular);
    shooterMinusLabel = ScreenKit::anchoredLabel("-26", 22.f, eng::Color3B::WHITE, eng::Vec2(0.5f, 0.5f), Fonts::kRegular);
    scroll->addChild(shooterPlusLabel);
    scroll->addChild(shooterMinusLabel);
    // Called only now because it writes to both buttons, both of their labels and the description.
    showMoonShot();

    gameSpeedLabel = addLabel(scroll, "OPT_GP_SPEED", 35.f, kRowTitle, kMiddleLeft);
    // Remembers the last step taken; gameSpeedSliderEvent hands it to sliderStep to compare with
    // the new one.
    gameSpeedValue = static_cast<float>(settings->gameSpeed);
    gameSpeedSlider = makeSlider("gameSpeedSlider", "room_bet_bar2.png", nullptr, OptionControls::kGameSpeed.maxPercent,
                                 OptionControls::gameSpeedPercent(settings->gameSpeed));
    gameSpeedSlider->addEventListener([this](eng::Ref* slider, eng::ui::Slider::EventType type) {
        // The bounds come from the same kGameSpeed as the slider's maximum, so the percentage and
        // the range belong together.
        gameSpeedSliderEvent(slider, type, OptionControls::kGameSpeed.low, OptionControls::kGameSpeed.high);
    });
    scroll->addChild(gameSpeedSlider);
    gameSpeedValueLabel = ScreenKit::anchoredLabel(OptionControls::gameSpeedText(settings->gameSpeed), 20.f, kCaption,
                                             kMiddleRight);
    scroll->addChild(gameSpeedValueLabel);

    throwLabel = addLabel(scroll, "OPTION_THROW", 35.f, kRowTitle, kMiddleLeft);
    throwDescLabel = addDescription(scroll, " ", W - ox - 50.f);
    // This text depends on the switch's state, so pressSwitch sets it again after each press.
    throwDescLabel->setString(Localization::localize(OptionControls::throwDescriptionKey()));
    throwSwitch =
        addSprite(scroll, OptionControls::frameFor(OptionControls::isOn(Switch::Throw)), "throwSwitch", 130.f, 50.f);

    animationsLabel = addLabel(scroll, "OPT_ANIMATIONS", 35.f, kRowTitle, kMiddleLeft);
    animationsDescLabel = addDescription(scroll, Localization::localize("OPT_ANIMATIONS_DESC"), wrap);
    animationsSwitch = addSprite(scroll, OptionControls::frameFor(OptionControls::isOn(Switch::Animations)),
                                 "animationsSwitch", 130.f, 50.f);

    animationIntervalLabel = addLabel(scroll, "OPT_ANIM_INTERVAL_CAPTION", 35.f, kRowTitle, kMiddleLeft);
    animationIntervalValue = settings->animationInterval;
    animationIntervalSlider =
        makeSlider("animationIntervalSlider", "room_bet_bar5.png", "room_bet_bar3.png",
                   OptionControls::kFrameRate.maxPercent, OptionControls::frameRatePercent(settings->animationInterval));
    animationIntervalSlider->addEventListener([this](eng::Ref* slider, eng::ui::Slider::EventType type) {
        animationIntervalSliderEvent(slider, type, OptionControls::kFrameRate.low, OptionControls::kFrameRate.high);
    });
    scroll->addChild(animationIntervalSlider);
    // Reads the percentage back from the slider, the same source that animationIntervalSliderEvent
    // uses for this label.
    animationIntervalValueLabel = ScreenKit::anchoredLabel(
        OptionControls::frameRateText(animationIntervalSlider->getPercent()), 26.f, kRowTitle, kMiddleRight);
    scroll->addChild(animationIntervalValueLabel);
    animationIntervalLowLabel = addLabel(scroll, "OPT_ANIM_INTERVAL_LOW", 16.f, kCaption, kMiddleLeft);
    animationIntervalHighLabel = addLabel(scroll, "OPT_ANIM_INTERVAL_HIGH", 16.f, kCaption, kMiddleRight);

    // Every switch has to exist by now, since the result of switchOf is used without a check.
    for (const SwitchRow& row : kSwitchRows) switchOf(row.option)->setPosition(ox + W - 80.f, oy + row.y);
    // Overrides the 300 just taken from the table; the first drawLayout then brings the switch up
    // from 250 to 300.
    animationsSwitch->setPositionY(oy + 250.f);
}

// Each position follows from the arguments and not from the node's old place, so repeated calls do
// not drift. Sprites and buttons go through SizeFit::slide, while labels, sliders and the name
// field are set at once.
void SettingsScene::drawLayout(eng::Size size, eng::Vec2 origin) {
    const float W = size.width, ox = origin.x, oy = origin.y;
    landscape = W > size.height;
    const float C = landscape ? kLandscapeContent : kPortraitContent;
    const float wrap = W + ox - 70.f;
    // Heights on this page count upwards from the visible area's lower edge.
    auto at = [oy](float h) { return oy + h; };

    ScreenBackground::place(background, size, origin, true);
    if (auto* scroll = getChildByName<eng::ui::ScrollView>("scrollView")) {
        scroll->setPosition(eng::Vec2::zero());
        scroll->setContentSize(eng::Size(W + ox, size.height + oy));
        scroll->setInnerContainerSize(eng::Size(W, oy + C));
    }

    // The profile block: in landscape the picker keeps the left and the name stands beside it.
    const float headY = landscape ? 1685.f : 1895.f;
    SizeFit::slide(backButton, 70.f, 70.f, eng::Vec2(ox + 60.f, at(headY)), kGlide);
    titleLabel->setPosition(ox + W / 2.f, at(headY));
    avatarPicker->setAnchorPoint(eng::Vec2::zero());
    avatarPicker->setPosition(0.f, at(landscape ? 1510.f : 1695.f));
    // Only the width is set anew; the picker keeps its own height.
    avatarPicker->setContentSize(
        eng::Size(landscape ? getContentSize().height : getContentSize().width, avatarPicker->getContentSize().height));
    // In landscape the name block is centred at 80% of the width, at 800 for a width of 1000, and
    // in portrait in the middle. Its heights stay the same.
    const float nameX = landscape ? ox + 0.8f * W : ox + W / 2.f;
    nameCaptionLabel->setPosition(nameX, at(1645.f));
    SizeFit::slide(namePanel, 300.f, 70.f, eng::Vec2(nameX, at(1590.f)), kGlide);
    nameField->setPosition(nameX, at(1590.f));

    // The option rows stand at the same heights in both orientations.
    settingsHeaderLabel->setPosition(ox + W / 2.f, at(1470.f));
    rulesHeaderLabel->setPosition(ox + W / 2.f, at(1205.f));
    // One entry per option row. A null description marks a row with a title only, and its
    // descriptionY is then not read. Where there is a description, it stands 50 below its title,
    // as with 1115 and 1065.
    const struct {
        eng::Label* title;
        eng::Label* description;
        float y;
        float descriptionY;
    } rows[] = {
        {soundLabel, nullptr, 1380.f, 0.f},
        {notificationLabel, nullptr, 1305.f, 0.f},
        {jackOfDiamondsLabel, jackOfDiamondsDescLabel, 1115.f, 1065.f},
        {passCardsLabel, passCardsDescLabel, 990.f, 940.f},
        {queenOfSpadesLabel, queenOfSpadesDescLabel, 865.f, 815.f},
        {firstRoundHeartsLabel, firstRoundHeartsDescLabel, 740.f, 690.f},
        {shooterLabel, shooterDescLabel, 615.f, 565.f},
        {gameSpeedLabel, nullptr, 490.f, 0.f},
        {throwLabel, throwDescLabel, 415.f, 365.f},
        {animationsLabel, animationsDescLabel, 300.f, 250.f},
        {animationIntervalLabel, nullptr, 175.f, 0.f},
    };
    for (const auto& row : rows) {
        row.title->setPosition(ox + kRowX, at(row.y));
        if (!row.description) continue;
        row.description->setPosition(ox + kRowX, at(row.descriptionY));
        // The wrapping width follows the screen, so it is renewed at each layout. The throw
        // description keeps the separate width that CreateUI gave it.
        row.description->setDimensions(row.description == throwDescLabel ? W - ox - 50.f : wrap, 0.f);
    }
    for (const SwitchRow& row : kSwitchRows)
        SizeFit::slide(switchOf(row.option), 130.f, 50.f, eng::Vec2(ox + W - 80.f, at(row.y)), kGlide);

    // The centres are 80 apart and the buttons 60 wide, which leaves 20 between them and 15 to the
    // right edge.
    SizeFit::slide(shooterPlusButton, 60.f, 60.f, eng::Vec2(ox + W - 125.f, at(615.f)), kGlide);
    SizeFit::slide(shooterMinusButton, 60.f, 60.f, eng::Vec2(ox + W - 45.f, at(615.f)), kGlide);
    // The texts are siblings of the buttons and not their children, so they need the same
    // coordinates set separately.
    shooterPlusLabel->setPosition(ox + W - 125.f, at(615.f));
    shooterMinusLabel->setPosition(ox + W - 45.f, at(615.f));

    gameSpeedSlider->setPosition(ox + W - 100.f, at(490.f));
    sizeSlider(gameSpeedSlider, 120.f, 20.f);
    gameSpeedValueLabel->setPosition(ox + W - 180.f, at(490.f));

    animationIntervalValueLabel->setPosition(ox + W - 15.f, at(175.f));
    animationIntervalSlider->setPosition(ox + W / 2.f, at(125.f));
    // The bar's width depends on the screen, 650 for a width of 750, so scaling and the ball's
    // correction are repeated at each layout.
    sizeSlider(animationIntervalSlider, W - 100.f, 20.f);
    animationIntervalLowLabel->setPosition(ox + kRowX, at(85.f));
    animationIntervalHighLabel->setPosition(ox + W - 15.f, at(85.f));
}

// Reads the size and origin afresh and moves the existing nodes; option values and the typed name
// are left alone.
void SettingsScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
}

// Both buttons are drawn from one flag, so exactly one of them looks chosen. Call it after each
// change of the moon shot setting, as nothing else refreshes these nodes.
void SettingsScene::showMoonShot() {
    const bool plus = settings->moonShotAddsToOpponents;
    setChoice(shooterPlusButton, shooterPlusLabel, plus);
    setChoice(shooterMinusButton, shooterMinusLabel, !plus);
    shooterDescLabel->setString(Localization::localize(OptionControls::moonShotDescriptionKey()));
}

// Accepts a touch wherever it lands; which control it works is decided in onTouchEnded.
bool SettingsScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

// The frame is drawn from the state that press returns and not flipped here, so the picture cannot
// run ahead of the option.
void SettingsScene::pressSwitch(Switch option) {
    const bool on = OptionControls::press(option);
    switchOf(option)->setSpriteFrame(OptionControls::frameFor(on));
    if (option == Switch::Throw) throwDescLabel->setString(Localization::localize(OptionControls::throwDescriptionKey()));
}

// Controls are tested in a fixed order and the first hit ends the handler, so one release works at
// most one control.
void SettingsScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Where the touch began plays no part: a drag that ends on a control works it too.
    if (ScreenKit::hits(backButton, touch->getLocation())) {
        SoundManager::playSound(SoundNames::Click);
        goBack();
        return;
    }
    for (Switch option : {Switch::Sound, Switch::Reminders, Switch::JackOfDiamonds, Switch::PassCards,
                          Switch::QueenOfSpades, Switch::FirstRoundHearts}) {
        if (ScreenKit::hits(switchOf(option), touch->getLocation())) return pressSwitch(option);
    }
    if (ScreenKit::hits(shooterPlusButton, touch->getLocation()) || ScreenKit::hits(shooterMinusButton, touch->getLocation())) {
        // The condition above has already established a hit on one of the two, so a miss on the
        // plus button can only mean the minus button.
        OptionControls::chooseMoonShot(ScreenKit::hits(shooterPlusButton, touch->getLocation()));
        showMoonShot();
        return;
    }
    for (Switch option : {Switch::Throw, Switch::Animations})
        if (ScreenKit::hits(switchOf(option), touch->getLocation())) return pressSwitch(option);
}

// Does the same as the back button, click included; other keys are ignored.
void SettingsScene::onKeyReleased(int keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::BACK) return;
    SoundManager::playSound(SoundNames::Click);
    goBack();
}

// The sender is ignored because nameField is the only field that uses this listener.
void SettingsScene::txtChange(eng::Ref*, eng::ui::TextField::EventType eventType) {
    ProfileEditing::nameFieldChanged(nameField, eventType);
}

// Each reported index is committed straight away, without a separate confirming step.
void SettingsScene::pickerViewProfileIndexChanged(int, int selectedIndex) { ProfileEditing::commitAvatar(selectedIndex); }

void SettingsScene::gameSpeedSliderEvent(eng::Ref* source, eng::ui::Slider::EventType eventType, int low, int high) {
    auto* slider = dynamic_cast<eng::ui::Slider*>(source);
    // Other slider events, and a source that is not a slider, change nothing.
    if (!slider || eventType != eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
    const auto value = OptionControls::sliderStep(slider->getPercent(), slider->getMaxPercent(), low, high, gameSpeedValue);
    // Without a new step the setting, the remembered value and the label all stay as they are.
    if (!value) return;
    gameSpeedValue = static_cast<float>(*value);
    OptionControls::applyGameSpeed(*value);
    // Read from the settings after applyGameSpeed, so the label shows the stored speed and not the
    // slider's raw position.
    gameSpeedValueLabel->setString(OptionControls::gameSpeedText(settings->gameSpeed));
}

void SettingsScene::animationIntervalSliderEvent(eng::Ref* source, eng::ui::Slider::EventType eventType, int low,
                                                 int high) {
    auto* slider = dynamic_cast<eng::ui::Slider*>(source);
    if (!slider || eventType != eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
    const auto value =
        OptionControls::sliderStep(slider->getPercent(), slider->getMaxPercent(), low, high, animationIntervalValue);
    // As with the game speed, no step means no change, and the label keeps its text as well.
    if (!value) return;
    animationIntervalValue = static_cast<float>(*value);
    OptionControls::applyFrameRate(*value);
    // Made from the percentage and not from the applied value, as CreateUI does for the first
    // text.
    animationIntervalValueLabel->setString(OptionControls::frameRateText(slider->getPercent()));
}

// The target is asked for at the moment of leaving. There is no default case: a further
// ReturnTarget would leave the screen open until it gets its own line here.
void SettingsScene::goBack() {
    switch (ProfileEditing::returnTarget("settingsScreen")) {
        case ProfileEditing::ReturnTarget::Market: GoToMarketScene(); break;
        case ProfileEditing::ReturnTarget::Rooms: GoToGameRoomsScene(); break;
        case ProfileEditing::ReturnTarget::MainMenu: GoToMainMenuScene(); break;
        case ProfileEditing::ReturnTarget::Stake: GoToBetScene(); break;
    }
}

// The options screen has no sheet of its own: it only loads the target's.
void SettingsScene::GoToMainMenuScene() { ProfileEditing::open(ProfileEditing::ReturnTarget::MainMenu); }

void SettingsScene::GoToGameRoomsScene() { ProfileEditing::open(ProfileEditing::ReturnTarget::Rooms); }

void SettingsScene::GoToMarketScene() { ProfileEditing::open(ProfileEditing::ReturnTarget::Market); }

// goBack comes here for the Stake target; like the three methods above, it leaves the whole change
// of screen to ProfileEditing::open.
void SettingsScene::GoToBetScene() { ProfileEditing::open(ProfileEditing::ReturnTarget::Stake); }
