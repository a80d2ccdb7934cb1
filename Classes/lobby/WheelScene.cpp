/*
 * Runs a prize wheel from the draw of its segments to the payment of a spin. init draws the
 * prizes, builds the nodes, brings the countdown up to date and then positions everything through
 * drawLayout. Timer lowers spinTimeLeft and flips waitingLook, so one button shows either a
 * countdown, with a video offer below it, or a spin. A touch passes through onTouchEnded to
 * spinStart, which fixes the prize before the wheel moves; the pointer's last action calls
 * spinStop, which pays it and restarts the countdown.
 */
#include "lobby/WheelScene.h"

#include <cmath>
#include <vector>

#include "Common/Fonts.h"
#include "Common/Operations.h"
#include "Common/timerOperations.h"
#include "app/Localization.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenScene.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "lobby/CountdownLabel.h"
#include "lobby/LobbyNodes.h"
#include "widgets/RewardCoin.h"
#include "widgets/ShowMessage.h"
#include "widgets/SizeFit.h"
#include "widgets/ScreenInput.h"

namespace {

const char* const kCategory = "WHEELSCENE_EVENT";
// Degrees taken by one segment, 360 / 16, so it has to change together with the number of
// segments.
constexpr float kStep = 22.5f;
const eng::Color3B kButtonText(59, 24, 0);

eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

void wheelEvent(const std::string& action, const std::string& label, int a) {
    ThirdPartyManager::getInstance()->logEvent(kCategory, action, label, a, -1);
}

// The wheel's measures for a visible size: its side and its centre (from the visible origin).
struct WheelGeometry {
    float S;
    eng::Vec2 C;
    // The wheel takes 0.9 of the shorter side. A visible size of 1000 by 600 gives a side of 540
    // and a centre at (320, 276), which leaves 5 percent of the width free on the left; 600 by
    // 1000 gives the same side and a centre at (300, 640).
    explicit WheelGeometry(eng::Size visible) {
        const float W = visible.width, H = visible.height;
        const bool wide = W > H;
        S = 0.9f * (wide ? H : W);
        C = wide ? eng::Vec2(0.05f * W + 0.45f * H, 0.46f * H) : eng::Vec2(0.5f * W, H - 0.6f * W);
    }
};

// Passes a null sprite through unmeasured, so the caller can still test the result.
eng::Sprite* sized(eng::Sprite* sprite, float w, float h) {
    if (sprite) SizeFit::fit(sprite, w, h);
    return sprite;
}

void show(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

eng::Scene* WheelScene::createScene() { return ScreenScene::withLayer(create()); }

WheelScene* WheelScene::create() { return eng::NodeFactory::create<WheelScene>(); }

// The hooks given to listenForVideos capture this scene, so the listening has to end before the
// scene is gone. After a normal return to the menu this is a second call, because
// GoToMainMenuScene stops the videos too.
WheelScene::~WheelScene() { stopShowingVideos(); }

// The bounds are inclusive and tested in rising order, so level 15 takes the second row and level
// 16 the third; zero or a negative level falls into the first. Each row must rise from left to
// right, and no entry may exceed 13, the last index of prizes.
std::array<int, 3> WheelScene::prizeTiersForLevel(int level) {
    if (level <= 11) return {0, 2, 3};
    if (level <= 15) return {0, 2, 4};
    if (level <= 20) return {1, 3, 6};
    if (level <= 30) return {1, 5, 8};
    if (level <= 50) return {2, 5, 9};
    if (level <= 60) return {2, 6, 10};
    if (level <= 70) return {3, 6, 11};
    if (level <= 80) return {4, 7, 12};
    return {4, 8, 13};
}

bool WheelScene::init() {
    setName("WheelScene");
    ThirdPartyManager::getInstance()->logScreen("Wheel Screen");
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    setContentSize(director->getWinSize());
    landscape = visible.width > visible.height;
    hourText = Localization::localize("H");
    minuteText = Localization::localize("M");

    prizeTiers = prizeTiersForLevel(settings->level);
    const auto [low, middle, high] = prizeTiers;
    // Even segments draw between the low and the middle tier, odd ones between the middle and the
    // high, so modest and rich prizes alternate round the wheel. At level 12 the tiers are 0, 2
    // and 4: 250 to 1000 on even segments, 1000 to 5000 on odd ones. This comes before CreateUI,
    // which prints the values on the labels.
    for (int i = 0; i < 16; i += 2) segments[i] = prizes[Operations::getRandomNumber(low, middle)];
    for (int i = 1; i < 16; i += 2) segments[i] = prizes[Operations::getRandomNumber(middle, high)];

    CreateUI(visible, origin);

    spinTimeLeft = timerOperations::calculateTimeLeft(store(), kSpinPeriod, "spin");
    // Timer shows the spin look only when it leaves the waiting look, and waitingLook starts out
    // false. One second left sends a free spin through the waiting branch first.
    if (spinTimeLeft <= 0.f) spinTimeLeft = 1.f;
    // Two ticks bring the screen into its state at once: a spin already free ends in the spin
    // look, a countdown shows ten seconds below the stored one.
    Timer(1.f);
    Timer(9.f);
    schedule([this](float dt) { Timer(dt); }, 10.f, "spinCountdown");

    // The record takes the button pointers as they are now, so it is filled after CreateUI has
    // made them.
    rewardRecord.adButtons = {videoButton, videoLabel, nullptr};
    rewardRecord.scene = this;
    rewardRecord.landscape = landscape;
    // The on-screen grant updates this scene as well as the stored time; the off-screen one
    // captures nothing and touches the store alone.
    listenForVideos(Hooks{
        .events =
            [] {
                return Events{kCategory, "WATCHAD_COMPLETED", "WATCHAD_CANCELED", "WATCHAD_COMPLETED_REVENUE_PAID"};
            },
        .grantOnScreen =
            [this] {
                // If the new time is zero or less, the first tick shows the spin look and the
                // second finds nothing to do. If up to a second is left, the first tick uses it up
                // and the second makes the change.
                spinTimeLeft = timerOperations::forceTimeIsUp(store(), kSpinPeriod, "spin");
                Timer(1.f);
                Timer(10.f);
            },
        .grantOffScreen = [] { timerOperations::forceTimeIsUp(store(), kSpinPeriod, "spin"); },
        .afterDismiss = nullptr,
        .record = [this] { return &rewardRecord; },
    });

    ScreenInput::listen(this, this);

    drawLayout(visible, origin);
    return true;
}

// Creates the nodes once. Several of them, such as the buttons and their labels, get no position
// here, so drawLayout has to follow.
void WheelScene::CreateUI(eng::Size visibleSize, eng::Vec2 origin) {
    const float W = visibleSize.width, H = visibleSize.height;
    const WheelGeometry g(visibleSize);
    const float S = g.S;

    if ((background = LobbyNodes::add(this, LobbyNodes::fileSprite("backgrounds/mainmenubg.jpg")))) {
        const float s = landscape ? W / background->getContentSize().width : H / background->getContentSize().height;
        background->setScale(s);
        background->setPosition(origin + eng::Vec2(W / 2.f, H / 2.f));
    } else {
        wheelEvent("BACKGROUND_LOAD_ERROR", "BACKGROUND_LOAD_ERROR", 0);
    }
    if ((closeButton = LobbyNodes::add(this, sized(LobbyNodes::frameSprite("close_button.png"), 70.f, 70.f))))
        closeButton->setPosition(origin + eng::Vec2(W - 43.2f, H - 48.f));

    spinBacking = LobbyNodes::add(this, sized(LobbyNodes::frameSprite("wheel_bttn_bg.png"), 0.7f * S, 90.f));
    spinButton =
        LobbyNodes::add(this, sized(LobbyNodes::frameSprite("wheel_bttn_unpressed.png"), 0.7f * S - 20.f, 70.f));
    spinLabel =
        LobbyNodes::add(this, LobbyNodes::label(Localization::localize("SPIN"), Fonts::kBlack, 22.f, kButtonText));
    videoBacking = LobbyNodes::add(this, sized(LobbyNodes::frameSprite("wheel_bttn_bg.png"), 0.7f * S, 90.f));
    videoButton = LobbyNodes::add(this, sized(LobbyNodes::frameSprite("whee_bttn_adv.png"), 0.7f * S - 20.f, 70.f));
    videoLabel = LobbyNodes::add(
        this, LobbyNodes::label(Localization::localize("WATCH_SPIN"), Fonts::kBlack, 22.f, kButtonText));

    // With the anchor at zero, the node's own origin lies on the wheel's centre. The coins and
    // labels are placed from that point and turn with the node.
    wheelNode = eng::Node::create();
    wheelNode->setAnchorPoint(eng::Vec2::zero());
    wheelNode->setContentSize(eng::Size(S, S));
    wheelNode->setPosition(origin + g.C);
    addChild(wheelNode, 0, "wheel");
    wheelBackground = LobbyNodes::add(wheelNode, sized(LobbyNodes::frameSprite("wheel_bg.png"), S, S));

    if ((centreTriangle = LobbyNodes::add(this, LobbyNodes::frameSprite("wheel_triangle.png")))) {
        // Anchored at the middle of its base, the triangle stands on the wheel's centre. It is
        // scaled to 0.425 of the side, 229.5 for a side of 540, and a picture without height keeps
        // scale 1 instead of dividing by zero.
        centreTriangle->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        const float h = centreTriangle->getContentSize().height;
        centreTriangle->setScale(h > 0.f ? 0.425f * S / h : 1.f);
    }
    pointer = LobbyNodes::add(this, sized(LobbyNodes::frameSprite("wheel_arrow.png"), 50.f, 76.38889f));

    for (int i = 0; i < 16; ++i) {
        // Angles here run counterclockwise from the right, so subtracting a step per index numbers
        // the segments clockwise from the top. Segment 4 gets 90 - 4 * 22.5 = 0 degrees and lies
        // to the right, its coin at (90, 0) and its label at (121, 0).
        const float a = 90.f - kStep * static_cast<float>(i);
        const float rad = a * 3.14159265358979f / 180.f;
        const eng::Vec2 along(std::cos(rad), std::sin(rad));
        // Turned so that their own x axis points outward (rotation counts clockwise).
        if ((segmentCoins[i] = LobbyNodes::add(wheelNode, sized(LobbyNodes::frameSprite("gold.png"), 24.f, 24.f)))) {
            segmentCoins[i]->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            segmentCoins[i]->setPosition(along * 90.f);
            segmentCoins[i]->setRotation(-a);
        }
        segmentLabels[i] =
            LobbyNodes::add(wheelNode, LobbyNodes::label(std::to_string(segments[i]), Fonts::kBlack, 21.f,
                                                         eng::Color3B(245, 196, 90), eng::TextHAlignment::LEFT));
        segmentLabels[i]->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        segmentLabels[i]->setPosition(along * 121.f);
        segmentLabels[i]->setRotation(-a);
    }
}

// Moves the existing nodes for a new size. When a turn merely swaps width and height, the wheel's
// side stays the same, so the wheel is moved and not rescaled.
void WheelScene::drawLayout(eng::Size visibleSize, eng::Vec2 origin) {
    const float W = visibleSize.width, H = visibleSize.height;
    landscape = W > H;
    rewardRecord.landscape = landscape;
    const WheelGeometry g(visibleSize);
    const eng::Vec2 C = origin + g.C;
    if (background) {
        const eng::Size picture = background->getContentSize();
        const float s = landscape ? W / picture.width : H / picture.height;
        SizeFit::slide(background, s * picture.width, s * picture.height, origin + eng::Vec2(W / 2.f, H / 2.f), 0.2f);
    }
    if (closeButton) SizeFit::slide(closeButton, 70.f, 70.f, origin + eng::Vec2(W - 43.2f, H - 48.f), 0.2f);

    LobbyNodes::place(wheelNode, C);
    // In portrait the spin button sits 70 below the wheel's lower edge: at 600 by 1000 that is 640
    // - 270 - 70 = 300, with the video button at 160.
    const eng::Vec2 spinAt =
        origin + (landscape ? eng::Vec2(0.75f * W, 0.5f * H) : eng::Vec2(0.5f * W, g.C.y - g.S / 2.f - 70.f));
    const eng::Vec2 videoAt = spinAt - eng::Vec2(0.f, 140.f);
    for (eng::Node* node : {static_cast<eng::Node*>(spinBacking), static_cast<eng::Node*>(spinButton),
                            static_cast<eng::Node*>(spinLabel)})
        LobbyNodes::place(node, spinAt);
    for (eng::Node* node : {static_cast<eng::Node*>(videoBacking), static_cast<eng::Node*>(videoButton),
                            static_cast<eng::Node*>(videoLabel)})
        LobbyNodes::place(node, videoAt);
    LobbyNodes::place(centreTriangle, C);
    // The pointer stands on the upper edge of the wheel, where segment 0 lies before the first
    // spin.
    LobbyNodes::place(pointer, C + eng::Vec2(0.f, g.S / 2.f));

    LobbyNodes::layOutOpenPopups(this, landscape);
}

void WheelScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    setContentSize(director->getWinSize());
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
}

// The cast drops the fraction of a second.
void WheelScene::enteredBackground() { store()->setIntegerForKey("timespin", static_cast<int>(spinTimeLeft)); }

// The time is worked out afresh from the store, not carried over from before the pause. The tick
// of zero takes nothing off and just redraws: it renews the countdown, or brings the spin look if
// the time has run out.
void WheelScene::willEnterForeground() {
    spinTimeLeft = timerOperations::calculateTimeLeft(store(), kSpinPeriod, "spin");
    Timer(0.f);
}

void WheelScene::showVideoOffer(bool shown) {
    show(videoButton, shown);
    show(videoLabel, shown);
    show(videoBacking, shown);
}

// The tick that uses up the time still takes the first branch, and the spin look comes with the
// next one. With 12 seconds left, ticks of 10 give 2, then -8, and the third changes the look.
// waitingLook keeps the button's picture and the video offer from being set again at every tick.
void WheelScene::Timer(float dt) {
    if (spinTimeLeft > 0.f) {
        spinTimeLeft -= dt;
        if (spinLabel) spinLabel->setString(CountdownLabel::text(spinTimeLeft, hourText, minuteText));
        if (!waitingLook) {
            waitingLook = true;
            if (spinButton) spinButton->setSpriteFrame("wheel_bttn_time.png");
            showVideoOffer(true);
        }
    } else if (waitingLook && spinLabel) {
        waitingLook = false;
        if (spinButton) spinButton->setSpriteFrame("wheel_bttn_unpressed.png");
        showVideoOffer(false);
        spinLabel->setString(Localization::localize("SPIN"));
    }
}

// Claims the touch, since its end is reported to the listener that accepted its beginning.
bool WheelScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void WheelScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 at = touch->getLocation();
    // The label's text serves as the state: a spin can start while it equals the localized word
    // exactly. Timer must therefore set this same string, without additions.
    const bool spinShown = spinLabel && spinLabel->getString() == Localization::localize("SPIN");
    if (LobbyNodes::hits(closeButton, at)) {
        GoToMainMenuScene();
    } else if (LobbyNodes::hits(spinButton, at)) {
        if (spinShown) spinStart();
    } else if (LobbyNodes::hits(videoButton, at)) {
        // A video earns a spin, so none is offered while one is waiting or the wheel is still
        // turning.
        if (spinning || spinShown) return;
        wheelEvent("WATCHAD", "0", settings->level);
        if (ThirdPartyManager::getInstance()->isRewardedAdAvailableNow())
            showRewardedVideo();
        else
            wheelEvent("WATCHAD_NOREWARDEDAD", "0", settings->level);
    }
}

void WheelScene::onKeyReleased(int keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::BACK) GoToMainMenuScene();
}

// Both nodes are required: the wheel shows the result, and the pointer's sequence carries the call
// that ends the spin.
void WheelScene::spinStart() {
    if (spinning || leaving_ || !wheelNode || !pointer) return;
    const int n = Operations::getRandomNumber(32, 48);
    // The position is carried over from spin to spin because the wheel keeps its angle. A first
    // spin of 35 steps makes two turns and three segments, and 35 % 16 = 3 selects segment 3.
    wheelPosition += n;
    currentPrize = static_cast<float>(segments[wheelPosition % 16]);

    std::vector<eng::FiniteTimeAction*> wheelSteps;
    std::vector<eng::FiniteTimeAction*> pointerSteps;
    float t = 0.f;
    for (int i = 0; i < n; ++i) {
        // Each step a little slower than the last.
        t = static_cast<float>(i + 1) / 100.f + 0.005f;
        // The negative turn is counterclockwise, and the segments are numbered clockwise, so each
        // step brings the next higher index under the pointer.
        wheelSteps.push_back(eng::RotateBy::create(t, -kStep));
        if (i % 2 == 0) {
            pointerSteps.push_back(eng::RotateBy::create(t, kStep));
        } else {
            // Each odd step undoes the tilt of the even one before it, and the click follows that
            // return.
            pointerSteps.push_back(eng::RotateBy::create(t, -kStep));
            pointerSteps.push_back(eng::CallFunc::create([] { SoundManager::playSound(SoundNames::Click); }));
        }
    }
    // After an odd number of steps the pointer is still tilted by one step, and this straightens
    // it. It also makes the pointer's sequence longer than the wheel's, so spinStop runs once the
    // wheel is at rest.
    pointerSteps.push_back(eng::RotateTo::create(t, 0.f));
    pointerSteps.push_back(eng::CallFunc::create([this] { spinStop(pointer); }));
    wheelNode->runAction(eng::Sequence::createWithActions(wheelSteps));
    pointer->runAction(eng::Sequence::createWithActions(pointerSteps));
    spinning = true;
}

void WheelScene::spinStop(eng::Node*) {
    if (pointer) {
        pointer->setRotation(0.f);
        pointer->stopAllActions();
    }
    spinTimeLeft = kSpinPeriod;
    // Leaves 21599 seconds and changes the button to the countdown, so the time stored below is
    // already the running one.
    Timer(1.f);
    // The spin taken and its prize reach the disk together: a game that ends while the popup is
    // up must neither lose the prize of a spin it used up nor give the spin back to be paid again.
    const int prize = static_cast<int>(currentPrize);
    // Nothing between here and commitBatch may return early, or the batch would stay open.
    store()->beginBatch();
    timerOperations::startNow(store(), "spin");
    // Stored at once, so that the next reading continues this countdown rather than start anew.
    store()->setIntegerForKey("timespin", static_cast<int>(spinTimeLeft));
    settings->storeCoin(settings->coin + prize);
    store()->commitBatch();

    // The popup is a shared instance, so its fields are set afresh before it is shown. The coins
    // are already stored above, and alreadyCredited tells it so.
    RewardCoin* reward = RewardCoin::getInstance();
    reward->coinLabel = nullptr;
    reward->alreadyCredited = true;
    reward->videoReward = false;
    reward->newLevel = false;
    reward->amount = prize;
    reward->landscape = landscape;
    reward->show(this);

    const int level = settings->level;
    // The level is appended to the prefix as it is: level 7 gives "_LEVEL_0007" and level 12 gives
    // "_LEVEL_GT1012".
    wheelEvent("WHEEL_SPIN", (level <= 9 ? "_LEVEL_000" : "_LEVEL_GT10") + std::to_string(level), level);
    spinning = false;
}

void WheelScene::GoToMainMenuScene() {
    if (leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    store()->setIntegerForKey("timespin", static_cast<int>(spinTimeLeft));
    // The sheets are exchanged before the menu is created, so its frames are there while it is
    // being built. If no menu comes back, the exchange is undone and this screen stays in use.
    Operations::ImageFileRemove("wheel.plist", this);
    Operations::ImageFileAdd("main.plist");
    eng::Scene* menu = ScreenCatalogue::create("menu");
    if (!menu) {
        eng::Log::error("wheel: the main menu could not be opened");
        Operations::ImageFileRemove("main.plist", this);
        Operations::ImageFileAdd("wheel.plist");
        return;
    }
    // Set only once the menu exists, so a failed attempt can be repeated. From here on a second
    // exit or a new spin is refused.
    leaving_ = true;
    stopShowingVideos();
    eng::Director::getInstance()->replaceScene(menu);
}
