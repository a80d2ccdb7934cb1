/*
 * Builds the screen shown after a finished match and handles what the player does there. init()
 * creates the nodes and lays them out before the screen stands in a scene; sceneFor() then hands
 * over the scores and runs settle(), which picks the popup, prompt or ad and decides
 * newGameAllowed. drawLayout() can run again at any time, sliding the existing nodes to the new
 * size and rebuilding an open score table. Touches and the back key lead to the score table, the
 * mission panel or another screen, with scoreNode and leaving_ as the state that blocks input
 * which no longer applies.
 */
#include "screens/ResultScene.h"

#include <climits>

#include "Common/moneyFormat.h"
#include "Common/nodeutils.h"
#include "app/ChipAmounts.h"
#include "app/Experience.h"
#include "app/Localization.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenScene.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/SpriteSheets.h"
#include "app/ThirdPartyManager.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ResizeTo.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "widgets/ScreenInput.h"
#include "widgets/MissionInfo.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/RewardCoin.h"
#include "widgets/ScoreLayer.h"
#include "widgets/ScreenKit.h"
#include "widgets/SizeFit.h"

namespace {

// Seconds. The slides of one layout pass share this duration, so the parts arrive together.
constexpr float kGlide = 0.2f;
constexpr int kLayoutTag = 1234;
// Opacity out of 255, so a dimmed button keeps about 39 percent.
constexpr std::uint8_t kDimmed = 100;
const eng::Color3B kDimmedCaption(200, 225, 190);
const eng::Color3B kHeading(64, 102, 141);
const eng::Color3B kValue(240, 215, 53);

eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

// The label gets no position here; drawLayout() places it, so a label added in CreateUI() needs a
// setPosition() there too.
eng::Label* addLabel(eng::Node* parent, const std::string& text, float size, eng::Color3B color) {
    eng::Label* label = ScreenKit::anchoredLabel(text, size, color);
    parent->addChild(label, 0);
    return label;
}

// A template so that the caller gets its own node type back and can assign a Sprite straight to
// its member, without a cast from Node.
template <class T>
T* addSized(eng::Node* parent, T* node, eng::Vec2 at, float w, float h) {
    node->setPosition(at);
    SizeFit::fit(node, w, h);
    parent->addChild(node, 0);
    return node;
}

// The arrow keeps its proportions: 40 points high.
void fitArrow(eng::Node* arrow, eng::Vec2 at, bool glide) {
    // One factor for both sides keeps the proportions: an arrow of 120 by 80 gets 40 / 80 = 0.5
    // and becomes 60 by 40. A height of zero would divide by zero, so the factor is then 1.
    // Without a glide the position is not applied, and the caller must have set it already.
    const float h = arrow->getContentSize().height;
    const float s = h > 0.f ? 40.f / h : 1.f;
    const eng::Size content = arrow->getContentSize();
    if (glide)
        SizeFit::slide(arrow, content.width * s, content.height * s, at, kGlide);
    else
        SizeFit::fit(arrow, content.width * s, content.height * s);
}

}  // namespace

ResultScene::ResultScene(const Variant& v) : variant(v) {}

// Defined here rather than in the header because ScoreLayer is only forward-declared there, and
// the unique_ptr needs the complete type to delete it.
ResultScene::~ResultScene() = default;

// The order matters: settle() reads the level-up gift out of the scores, so they must be in place
// first, and newGameAllowed is still false until settle() has decided it, so the dimming comes
// last. Without a screen the scene is returned as it is and the scores are destroyed with the
// parameter.
eng::Scene* ResultScene::sceneFor(ResultScene* screen, std::unique_ptr<ScoreLayer> scores) {
    eng::Scene* scene = ScreenScene::withLayer(screen);
    if (!screen) return scene;
    screen->scoreLayerObject = std::move(scores);
    // The popup and the rating prompt go on the screen's scene, which it has only now.
    screen->settle();
    if (!screen->newGameAllowed) {
        screen->newGameButton->setOpacity(kDimmed);
        screen->newGameLabel->setOpacity(kDimmed);
        // The dark green caption vanished into the dimmed green button; a pale one still shows.
        screen->newGameLabel->setColor(kDimmedCaption);
    }
    return scene;
}

// The screen owns a copy of its own, so the score table can still be opened after the caller's
// object is gone.
std::unique_ptr<ScoreLayer> ResultScene::keptOrSample(const ScoreLayer* scores, bool won) {
    if (scores) return std::make_unique<ScoreLayer>(*scores);
    // No table came before to leave its sheets loaded, and the score table draws with them.
    Operations::ImageFileAdd("game-1.plist");
    // A 50-point match with a moon shot: the human's (seat 3) when won, a computer player's when lost.
    auto sample = std::make_unique<ScoreLayer>();
    sample->players = {"Ada", "Ben", "Cem", settings ? settings->playerName : std::string("YOU")};
    if (won) {
        // Each row is a hand and each column a seat; an ordinary hand adds up to 26. In the second
        // hand seat 3 shoots the moon, so it scores 0 and the others 26 each. The totals are 47,
        // 46, 57 and 6: seat 2 passes 50 and the human wins with the lowest score.
        sample->handHistory = {{8, 5, 13, 0}, {26, 26, 26, 0}, {4, 2, 17, 3}, {9, 13, 1, 3}};
        // One entry per hand: the seat that shot the moon, or -1 when nobody did. It must agree
        // with the row of 26s in handHistory.
        sample->moonShooters = {-1, 3, -1, -1};
    } else {
        // Here seat 0 shoots the moon in the second hand. The totals are 21, 34, 55 and 46, so
        // seat 2 ends the match and the human loses to seat 0.
        sample->handHistory = {{8, 5, 13, 0}, {0, 26, 26, 26}, {4, 2, 3, 17}, {9, 1, 13, 3}};
        sample->moonShooters = {-1, 0, -1, -1};
    }
    sample->botPictureIndexes = {3, 7, 11};
    return sample;
}

// The division is done in double, since an integer one would give 0 for any experience below the
// threshold. For example, 50 of 150 gives 33.33 and returns 33. The result is not capped at 100.
int ResultScene::experiencePercent(int experience, int nextThreshold) {
    if (nextThreshold <= 0) return 0;
    return static_cast<int>(static_cast<double>(experience) / nextThreshold * 100.0);
}

bool ResultScene::init() {
    setName(variant.nodeName);
    ThirdPartyManager::getInstance()->logScreen(variant.screenName);
    eng::Director* director = eng::Director::getInstance();
    const eng::Size size = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Set before CreateUI(), which passes it on to the player header.
    landscape = size.width > size.height;
    CreateUI(size, origin);
    ScreenInput::listen(this, this);
    // A lost match asks for its ad here in every case; a won one leaves it to settle(), where the
    // rating prompt may take its place.
    if (!variant.won) askForInterstitial();
    drawLayout(size, origin);
    return true;
}

// The positions and sizes given here are starting values that drawLayout() replaces right
// afterwards. Coordinates include the visible origin, and y() turns a fraction of the height into
// one: with an origin of 0 and a height of 1000, y(0.6) is 600.
void ResultScene::CreateUI(eng::Size size, eng::Vec2 origin) {
    const float w = size.width, h = size.height, cx = origin.x + w / 2.f;
    auto y = [&](float f) { return origin.y + f * h; };
    // The stored reward is read for a win alone; a lost match shows the top-up in the same place
    // instead.
    const int reward = variant.won ? store()->getIntegerForKey("reward", 0) : 0;
    // A mission leaves level and experience as the last match outside missions set them, so
    // what the table stored is that match's gain, not this one's.
    const int gained = settings->missionMode ? 0 : store()->getIntegerForKey("experience", 0);
    const int next = Experience().nextLevelExperience(settings->level);

    dimLayer = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 230), eng::Color4B(0, 0, 0, 230));
    dimLayer->setContentSize(size);
    dimLayer->setPosition(origin);
    addChild(dimLayer, 0);

    glowSprite = addSized(dimLayer, eng::Sprite::create("gold_effect_2.png"), eng::Vec2(cx, y(0.6f)), 50.f, 50.f);
    panelSprite = addSized(dimLayer, eng::Sprite::createWithSpriteFrameName(variant.panelFrame),
                            eng::Vec2(cx, y(0.6f)), 600.f, 600.f * variant.panelRatio);
    avatarImage = PlayerInfoLayer::createProfileImage(
        eng::Size(165.f, 165.f), PlayerInfoLayer::avatarFrameName(settings->profileIndex), "imgProfile", false);
    avatarImage->setPosition(cx - 85.f, y(0.52f));
    dimLayer->addChild(avatarImage, 0);
    const std::string frame = PlayerInfoLayer::frameName(settings->frameIndex);
    avatarFrame =
        addSized(dimLayer, eng::Sprite::createWithSpriteFrameName(frame), eng::Vec2(cx, y(0.52f)), 165.f, 165.f);
    PlayerInfoLayer::createPlayerLayer(this, landscape, size, origin, settings->level, false,
                                       static_cast<int>(variant.won ? cx - 85.f : cx), static_cast<int>(y(0.45f)),
                                       false);

    experienceTitleLabel = addLabel(dimLayer, Localization::localize("EXPERIENCE"), 35.f, kHeading);
    experienceValueLabel = addLabel(dimLayer, "+" + std::to_string(gained), 40.f, kValue);
    rewardTitleLabel = addLabel(dimLayer, Localization::localize("REWARD"), 35.f, kHeading);
    // The lose screen shows the top-up of the balance; settle() takes a level-up gift out of it.
    const std::string rewardText =
        variant.won ? "+" + moneyFormat::money(reward) : std::to_string(lowBalanceTopUp(settings->coin));
    rewardValueLabel = addLabel(dimLayer, rewardText, 40.f, kValue);
    // Outside bet mode the reward pair is hidden, not left out, so settle() and drawLayout() can
    // use both labels without a check.
    rewardTitleLabel->setVisible(settings->betMode);
    rewardValueLabel->setVisible(settings->betMode);
    experienceProgressLabel = addLabel(dimLayer, std::to_string(settings->experience) + "/" + std::to_string(next),
                                       32.f, eng::Color3B(232, 241, 222));

    eng::ui::Slider* bar = eng::ui::Slider::create();
    // The bar has no member of its own; drawLayout() finds it again by this name.
    bar->setName("expSlider");
    bar->loadBarTexture("room_bet_bar.png");
    bar->loadProgressBarTexture("room_bet_bar3.png");
    bar->setPercent(experiencePercent(settings->experience, next));
    bar->setEnabled(false);
    addSized(dimLayer, bar, eng::Vec2(cx, y(0.2f)), 400.f, 15.f);

    exitButton = addSized(dimLayer, eng::Sprite::createWithSpriteFrameName("button.png"),
                          eng::Vec2(origin.x + 0.3f * w, y(0.1f)), 200.f, 75.f);
    exitButton->setName("exitButton");
    exitLabel = addLabel(dimLayer, Localization::localize("EXIT"), 25.f, eng::Color3B(96, 34, 8));
    newGameButton = addSized(dimLayer, eng::Sprite::createWithSpriteFrameName("green_button.png"),
                             eng::Vec2(origin.x + 0.7f * w, y(0.1f)), 200.f, 75.f);
    newGameButton->setName("newGameButton");
    newGameLabel = addLabel(dimLayer, Localization::localize(settings->missionMode ? variant.missionLabel : "NEW_GAME"),
                            25.f, eng::Color3B(20, 94, 12));
    scoreButton = addSized(dimLayer, eng::Sprite::createWithSpriteFrameName("blue_button.png"),
                           eng::Vec2(origin.x + 0.7f * w, y(0.2f)), 200.f, 75.f);
    scoreButton->setName("scoreButton");
    scoreArrow = eng::Sprite::create("double_arrow_right.png");
    scoreArrow->setPosition(origin.x + 0.7f * w + 60.f, y(0.2f));
    fitArrow(scoreArrow, scoreArrow->getPosition(), false);
    dimLayer->addChild(scoreArrow, 0);
    scoreLabel = addLabel(dimLayer, Localization::localize("BT_SCORE"), 25.f, eng::Color3B(5, 62, 110));

}

// The cases exclude one another, so at most one popup or prompt opens: a level-up gift comes
// first, then the rating prompt for a win, then the top-up for a lost match that left less than
// 10. A balance of 9.5 gets the top-up, one of exactly 10 does not.
void ResultScene::settle() {
    const double before = settings->coin;
    // The match's settlement has credited the level-up gift with the rest of its books; a screen
    // opened without a match (the sample) has none.
    const int gift = scoreLayerObject ? scoreLayerObject->levelUpGift : 0;
    if (gift > 0) {
        logEvent("LEVEL_UP", std::to_string(settings->previousLevel), settings->level);
        SoundManager::playSound(SoundNames::Bonus);
        showRewardPopup(gift, true, true);
        // The lose screen's reward is the top-up of the balance the match left, before the gift.
        if (!variant.won) rewardValueLabel->setString(std::to_string(lowBalanceTopUp(before - gift)));
        // A lost match has already asked for its ad in init(), so asking here again would be a
        // second request.
        if (variant.won) askForInterstitial();
    } else if (variant.won) {
        // The ad is the fallback for when showReview() reports false, so the player does not get
        // both at once.
        if (!ThirdPartyManager::getInstance()->showReview(getScene(), true)) askForInterstitial();
    } else if (before < 10.0) {
        logEvent("NO_COIN", "NO_COIN", settings->level);
        const int topUp = lowBalanceTopUp(before);
        showRewardPopup(topUp, false, false);
        // The popup's OK credits the top-up; the next stake must fit what it leaves, so that a
        // balance never goes below zero and a match lost after a top-up still costs its stake.
        newGameAllowed = before + topUp - settings->bid >= 0.0;
        return;
    }
    // A balance equal to the stake is enough: 50 chips allow a stake of 50 and leave 0.
    newGameAllowed = settings->coin - settings->bid >= 0.0;
}

void ResultScene::askForInterstitial() {
    // The ad goes over the scene running when it is asked for: asked in the set-up it would lie on
    // the table this screen replaces, and end with it in the same frame, unseen. A timer of this
    // screen's fires only once its scene runs.
    scheduleOnce([](float) { ThirdPartyManager::getInstance()->showInterstitialAdNow(true); }, 0.f, "interstitial");
}

// The popup is a single shared object, so its fields are filled in before show(); a field left out
// would keep its value from an earlier use. An amount marked as credited is already in the
// balance, while the top-up is not.
void ResultScene::showRewardPopup(int amount, bool credited, bool levelUp) {
    RewardCoin* popup = RewardCoin::getInstance();
    popup->amount = amount;
    popup->alreadyCredited = credited;
    popup->newLevel = levelUp;
    popup->level = settings->level;
    popup->videoReward = false;
    // The header follows a top-up that the popup's OK credits.
    popup->coinLabel = PlayerInfoLayer::coinLabel(this);
    popup->landscape = landscape;
    popup->show(getScene());
}

void ResultScene::drawLayout(eng::Size size, eng::Vec2 origin) {
    landscape = size.width > size.height;
    const float w = size.width, h = size.height, cx = origin.x + w / 2.f;
    auto y = [&](float f) { return origin.y + f * h; };

    // The layer itself goes to zero because the positions of its children already contain the
    // visible origin.
    nodeutils::run_action(dimLayer,
                          eng::Spawn::create(eng::ResizeTo::create(kGlide, size),
                                             eng::MoveTo::create(kGlide, eng::Vec2::zero())),
                          kLayoutTag, true, false);
    if (landscape) {
        // Fits the panel between the avatar frame and the top edge. With a height of 750 the side
        // is 375 - 85 = 290 and the centre lies at 562.5 + 41.25 = 603.75, so the panel reaches
        // from 458.75 to 748.75, while the frame ends at 375 + 82.5 = 457.5.
        const float side = h / 2.f - 85.f;
        const eng::Vec2 top(cx, origin.y + 0.75f * h + 41.25f);
        SizeFit::slide(glowSprite, 7.5f * side, 5.5f * side, top, kGlide);
        // In landscape the height is given and the width follows from the ratio; in portrait it is
        // the other way round. Either way the picture is not distorted.
        SizeFit::slide(panelSprite, side / variant.panelRatio, side, top, kGlide);
    } else {
        const eng::Vec2 top(cx, y(0.78f));
        SizeFit::slide(glowSprite, 0.85f * w * 3.5f, 0.85f * w * 2.5f, top, kGlide);
        SizeFit::slide(panelSprite, 0.85f * w, 0.85f * w * variant.panelRatio, top, kGlide);
    }
    const float avatarY = y(landscape ? 0.5f : 0.56f);
    SizeFit::slide(avatarFrame, 165.f, 165.f, eng::Vec2(cx, avatarY), kGlide);
    SizeFit::move(avatarImage, eng::Vec2(cx, avatarY + PlayerInfoLayer::getProfileImageBottomOffset(165.f)), kGlide);
    PlayerInfoLayer::resize(this, landscape, size, origin, settings->experience, settings->level, false,
                            static_cast<int>(cx - 85.f), static_cast<int>(y(landscape ? 0.4f : 0.49f)), false, true);

    const float headingY = y(landscape ? 0.37f : 0.41f), valueY = y(landscape ? 0.29f : 0.36f);
    experienceTitleLabel->setPosition(origin.x + 0.25f * w, headingY);
    experienceValueLabel->setPosition(origin.x + 0.25f * w, valueY);
    rewardTitleLabel->setPosition(origin.x + 0.75f * w, headingY);
    rewardValueLabel->setPosition(origin.x + 0.75f * w, valueY);
    experienceProgressLabel->setPosition(cx, y(landscape ? 0.26f : 0.29f));
    if (eng::Node* bar = dimLayer->getChildByName("expSlider"))
        SizeFit::slide(bar, 400.f, 15.f, eng::Vec2(cx, y(landscape ? 0.2f : 0.24f)), kGlide);

    eng::Vec2 exitAt, newGameAt, scoreAt;
    if (landscape) {
        // Three buttons of 200 share the row. A width of 1200 gives m = 600 / 3 + 100 = 300, so
        // the centres are at 300, 600 and 900. At a width of 600 the buttons just touch; below
        // that they overlap.
        const float m = (w - 600.f) / 3.f + 100.f;
        exitAt = eng::Vec2(origin.x + m, y(0.1f));
        scoreAt = eng::Vec2(cx, y(0.1f));
        newGameAt = eng::Vec2(origin.x + w - m, y(0.1f));
    } else {
        // Two rows of buttons, 75 high, go under the experience bar, which is centred at 0.24 of
        // the height. A height of 1000 gives g = (240 - 180) / 3 = 20, with rows centred at 57.5
        // and 152.5. Below a height of 750 the gap turns negative and the rows overlap.
        const float g = (0.24f * h - 180.f) / 3.f;
        const float lower = origin.y + g + 37.5f, upper = lower + 75.f + g;
        exitAt = eng::Vec2(origin.x + 0.3f * w, lower);
        newGameAt = eng::Vec2(origin.x + 0.7f * w, lower);
        scoreAt = eng::Vec2(cx, upper);
    }
    SizeFit::slide(exitButton, 200.f, 75.f, exitAt, kGlide);
    exitLabel->setPosition(exitAt - eng::Vec2(5.f, 0.f));
    SizeFit::slide(newGameButton, 200.f, 75.f, newGameAt, kGlide);
    newGameLabel->setPosition(newGameAt - eng::Vec2(5.f, 0.f));
    SizeFit::slide(scoreButton, 200.f, 75.f, scoreAt, kGlide);
    // The arrow sits 60 right of the button's centre and the caption 30 left of it, so they share
    // the button without covering each other.
    fitArrow(scoreArrow, scoreAt + eng::Vec2(60.f, 0.f), true);
    scoreLabel->setPosition(scoreAt - eng::Vec2(30.f, 0.f));

    // The open overlays follow the turn: the reward popup on both screens (its record's
    // orientation first, which the popup lays itself out by).
    if (eng::Scene* scene = getScene()) {
        RewardCoin* popup = RewardCoin::getInstance();
        if (scene->getChildByName("RewardCoinView")) {
            popup->landscape = landscape;
            popup->resize(scene);
        }
    }
    // The score table is built for one orientation, so it is replaced, not slid. scoreNode is
    // cleared before createScoreLayer() stores the new table in it.
    if (scoreNode) {
        removeChild(scoreNode, true);
        scoreNode = nullptr;
        createScoreLayer();
    }
    // An open mission panel is opened again, which passes it the current visible size.
    if (getChildByName("missionToPlay")) openMissionInfo();
}

void ResultScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
}

bool ResultScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void ResultScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // While the score table is open the buttons beneath it must not react; its own close button is
    // a menu item and does not come through here.
    if (scoreNode) return;
    if (ScreenKit::hits(exitButton, touch->getLocation()))
        GoToMainMenuScene();
    else if (ScreenKit::hits(newGameButton, touch->getLocation()))
        settings->missionMode ? openMissionInfo() : GoToGameScene();
    else if (ScreenKit::hits(scoreButton, touch->getLocation()))
        createScoreLayer();
}

// Back closes what lies on top, one layer per press: the score table, then the mission panel, and
// with neither open it leaves for the main menu.
void ResultScene::onKeyReleased(int keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::BACK) return;
    if (scoreNode) {
        closeScoreLayer(nullptr);
    } else if (getChildByName("missionToPlay")) {
        removeChildByName("missionToPlay", true);
    } else {
        GoToMainMenuScene();
    }
}

void ResultScene::GoToMainMenuScene() {
    // Keeps a second tap from removing the sheets and opening the menu twice. The flag takes the
    // result of open(), so the buttons stay usable if that returns false.
    if (leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    Operations::ImageFileRemove("game-1.plist", this);
    Operations::ImageFileRemove(variant.sheet, this);
    Operations::ImageFileAdd("main.plist");
    leaving_ = ScreenCatalogue::open("menu");
}

void ResultScene::GoToGameScene() {
    // The balance is checked again as the stake is taken: it must never go below zero.
    if (!newGameAllowed || leaving_ || settings->coin - settings->bid < 0.0) return;
    SoundManager::playSound(SoundNames::Click);
    settings->storeCoin(settings->coin - settings->bid);
    // Unlike the way to the main menu, this leaves game-1.plist loaded.
    Operations::ImageFileRemove(variant.sheet, this);
    leaving_ = ScreenCatalogue::open("table");
}

void ResultScene::openMissionInfo() {
    MissionInfo::openOn(this, eng::Director::getInstance()->getVisibleSize(), true,
                        [this](int index) { missionPanelButton(index); });
}

// Index 0 closes the panel and index 1 starts the mission; other values are ignored.
void ResultScene::missionPanelButton(int index) {
    if (index == 0) {
        SoundManager::playSound(SoundNames::Click);
        removeChildByName("missionToPlay", true);
        return;
    }
    if (index != 1) return;
    SoundManager::playSound(SoundNames::Click);
    logEvent("STARTMISSION_BUTTON_CLICK", settings->getLevelName(settings->missionIndex),
             Settings::chipsToInt(settings->coin));
    settings->startMission();
    // Replaces the verdict of settle(), which may have refused a match over the earlier stake.
    // GoToGameScene() still makes its own check of the balance.
    newGameAllowed = true;  // a mission costs no stake
    GoToGameScene();
    removeChildByName("missionToPlay", true);
}

// Does nothing without scores. The table goes above everything else on this screen, and the close
// button hangs under the table, so removing scoreNode takes both away.
void ResultScene::createScoreLayer() {
    if (!scoreLayerObject) return;
    scoreNode = scoreLayerObject->showScore(landscape);
    addChild(scoreNode, INT_MAX);
    const eng::Size size = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    auto* close = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName("back.png"),
                                              eng::Sprite::createWithSpriteFrameName("back.png"),
                                              [this](eng::Ref* source) { closeScoreLayer(source); });
    close->setName("btnexitGameScore");
    close->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    close->setPosition(origin.x + 20.f, 0.95f * size.height - 5.f);
    SizeFit::fit(close, 60.f, 60.f);
    eng::Menu* menu = eng::Menu::create(close, nullptr);
    menu->setName("scorelayermenu");
    menu->setPosition(eng::Vec2(0.5f, 0.f));
    scoreNode->addChild(menu, INT_MAX);
}

// Shared by the close button and the back key, which passes no source. Clearing the pointer gives
// the buttons beneath their touches back and makes a repeated call harmless.
void ResultScene::closeScoreLayer(eng::Ref*) {
    if (!scoreNode) return;
    scoreNode->removeFromParentAndCleanup(true);
    scoreNode = nullptr;
}

// Adds the variant's category, so wins and losses are reported under the category each screen
// gives.
void ResultScene::logEvent(const std::string& action, const std::string& label, int value) {
    ThirdPartyManager::getInstance()->logEvent(variant.category, action, label, value, -1);
}
