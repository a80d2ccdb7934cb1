#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <utility>
#include <vector>

#include "Common/Operations.h"
#include "Common/WallClock.h"
#include "Common/moneyFormat.h"
#include "Common/timerOperations.h"
#include "LobbyTest.h"
#include "app/Localization.h"
#include "app/Screen.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "lobby/MainMenuScene.h"
#include "lobby/WheelScene.h"

namespace {

class WheelTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        scriptDraws();
    }
    void openFree() {
        timerOperations::forceTimeIsUp(kv(), 21600, "spin");
        open("wheel");
        ASSERT_EQ(spinText(), Localization::localize("SPIN"));
    }
    std::string spinText() const { return wheel()->spinLabel->getString(); }
    eng::Node* popup() const { return wheel()->getChildByName("RewardCoinView"); }
    std::string popupText(const char* name) const {
        eng::Node* open = popup();
        auto* label = open ? static_cast<eng::Label*>(eng::testing::SceneQuery::find(open, name)) : nullptr;
        return label ? label->getString() : "";
    }
    // Runs the spin to its end (12 s at most) and returns the amount its popup shows.
    std::string spinToTheEnd() {
        for (int i = 0; i < 400 && wheel()->spinning; ++i) step(1, 1.f / 30.f);
        return popupText("lblGoldM");
    }
};

TEST_F(WheelTest, PrizeTiersByLevelFillEvenAndOddSegments) {
    struct Case {
        int level;
        std::array<int, 3> tiers;
    } cases[] = {{1, {0, 2, 3}},   {11, {0, 2, 3}},  {12, {0, 2, 4}},  {16, {1, 3, 6}},  {21, {1, 5, 8}},
                 {31, {2, 5, 9}},  {51, {2, 6, 10}}, {61, {3, 6, 11}}, {71, {4, 7, 12}}, {80, {4, 7, 12}},
                 {81, {4, 8, 13}}, {200, {4, 8, 13}}};
    for (const Case& c : cases) EXPECT_EQ(WheelScene::prizeTiersForLevel(c.level), c.tiers) << c.level;

    // Even segments draw between the low and middle tiers, odd ones between middle and high.
    settings->level = 81;
    std::vector<std::pair<int, int>> asked;
    Operations::setScriptedDraws([&](int low, int high) {
        asked.emplace_back(low, high);
        return high;
    });
    open("wheel");
    ASSERT_GE(asked.size(), 16u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(asked[i], std::make_pair(4, 8)) << i;
    for (int i = 8; i < 16; ++i) EXPECT_EQ(asked[i], std::make_pair(8, 13)) << i;
    WheelScene* w = wheel();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(w->segments[i], i % 2 ? 500000 : 50000) << i;
        EXPECT_EQ(w->segmentLabels[i]->getString(), i % 2 ? "500000" : "50000");
        // Each label lies along its radius, segment 0 at the top and the others clockwise.
        EXPECT_NEAR(w->segmentLabels[i]->getRotation(), -(90.f - 22.5f * i), 1e-3);
    }
    EXPECT_NEAR(w->segmentLabels[4]->getPositionX(), 121.f, 1e-3);
    EXPECT_NEAR(w->segmentCoins[0]->getPositionY(), 90.f, 1e-3);
}

TEST_F(WheelTest, ScriptedSpinsPayTheSegmentUnderThePointer) {
    settings->level = 5;
    // The first spin stops off a whole turn and neighbouring segments differ (even ones 250, odd
    // ones 1000), so a second spin that counted from the top again would pay another prize.
    spinSteps = {33, 40};
    openFree();
    WheelScene* w = wheel();
    const int first = w->segments[1];
    const int ninth = w->segments[9];
    ASSERT_NE(w->segments[8], ninth);
    const double chips = settings->coin;

    audio->clear();
    tapOn(w->spinButton);
    EXPECT_TRUE(w->spinning);
    tapOn(w->spinButton);  // no second spin while one turns
    EXPECT_EQ(spinToTheEnd(), "+" + moneyFormat::BytesToSize(first));
    EXPECT_EQ(sounds("sounds/click.mp3"), 16);  // a click every second flap
    EXPECT_EQ(w->pointer->getRotation(), 0.f);
    EXPECT_NEAR(w->wheelNode->getRotation(), -33 * 22.5f, 1e-2);
    EXPECT_EQ(lastEvent("WHEEL_SPIN")->label, "_LEVEL_0005");
    // Paid as the wheel stops and shown as paid: the game going to the background and the
    // popup's back key add nothing.
    EXPECT_EQ(settings->coin, chips + first);
    EXPECT_EQ(storedCoin(), chips + first);
    EXPECT_EQ(popupText("lblModalCoinText"), Localization::localize("RC_MESSAGE_INFO"));
    static_cast<Screen*>(w)->enteredBackground();
    eng::testing::pressBack();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(settings->coin, chips + first);
    EXPECT_EQ(storedCoin(), chips + first);

    // The countdown starts, the video offers the next spin at once.
    EXPECT_EQ(spinText(), "5h 59m");
    EXPECT_TRUE(w->waitingLook);
    EXPECT_TRUE(w->videoButton->isVisible());
    EXPECT_EQ(w->spinButton->getSpriteFrameName(), "wheel_bttn_time.png");
    EXPECT_EQ(stored("start_time_minspin"), WallClock::localTime(now).tm_min);
    tapOn(w->spinButton);
    EXPECT_FALSE(w->spinning);
    tapOn(w->videoButton);
    EXPECT_EQ(ads->callsOf("showRewardedAd").size(), 1u);
    raise({"rewardedOnReward", "rewardedOnDismiss"});
    step(3);
    EXPECT_EQ(spinText(), Localization::localize("SPIN"));
    EXPECT_FALSE(w->videoButton->isVisible());
    EXPECT_EQ(stored("timespin"), 0);
    EXPECT_NE(lastEvent("WATCHAD_COMPLETED"), nullptr);
    EXPECT_EQ(settings->coin, chips + first);  // a spin, not chips

    // The second spin of the visit goes on from where the first stopped: 73 steps, segment 9.
    tapOn(w->spinButton);
    EXPECT_EQ(spinToTheEnd(), "+" + moneyFormat::BytesToSize(ninth));
    EXPECT_NEAR(w->wheelNode->getRotation(), -73 * 22.5f, 1e-2);
    EXPECT_EQ(settings->coin, chips + first + ninth);
    tapOn(eng::testing::SceneQuery::find(popup(), "btnOk"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(settings->coin, chips + first + ninth);
    EXPECT_EQ(storedCoin(), chips + first + ninth);
}

// A game killed while the prize popup is up (kill -9: nothing of the game's own runs) has
// stored the spin and its prize together: the next start counts down and holds the chips.
TEST_F(WheelTest, AGameKilledAtThePrizeKeepsTheSpinAndThePrize) {
    settings->level = 5;  // odd segments 1000
    ASSERT_TRUE(eng::KeyValueStore::openAt(dataDir()));
    settings->storeCoin(500);
    timerOperations::forceTimeIsUp(kv(), 21600, "spin");
    eng::KeyValueStore::openInMemory();  // the child must not inherit an open database file
    spinSteps = {33};
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::alarm(60);  // a child that hangs ends without the kill the parent waits for
        if (!eng::KeyValueStore::openAt(dataDir())) ::_exit(3);
        openFree();
        tapOn(wheel()->spinButton);
        spinToTheEnd();
        if (popup()) ::kill(::getpid(), SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with " << status;

    ASSERT_TRUE(eng::KeyValueStore::openAt(dataDir()));
    delete settings;
    settings = new Settings();
    EXPECT_EQ(settings->coin, 1500);
    EXPECT_EQ(stored("start_time_minspin"), WallClock::localTime(now).tm_min);
    open("wheel");
    EXPECT_EQ(spinText(), "5h 59m");
    eng::KeyValueStore::openInMemory();
}

TEST_F(WheelTest, TheStateShownOnEntryAndTheVideoButton) {
    settings->level = 12;
    // 100 seconds left: the two set-up ticks show 90 seconds' worth at once.
    kv()->setIntegerForKey("timespin", 100);
    timerOperations::startNow(kv(), "spin");
    now += 21500;
    open("wheel");
    EXPECT_EQ(wheel()->spinTimeLeft, 90.f);
    EXPECT_EQ(spinText(), " 2m");
    EXPECT_TRUE(wheel()->videoButton->isVisible());
    tapOn(wheel()->spinButton);
    EXPECT_FALSE(wheel()->spinning);

    videoAvailable(false);
    tapOn(wheel()->videoButton);
    EXPECT_NE(lastEvent("WATCHAD_NOREWARDEDAD"), nullptr);
    EXPECT_EQ(lastEvent("WATCHAD")->label, "0");
    EXPECT_TRUE(ads->callsOf("showRewardedAd").empty());

    // The countdown runs out at a tick.
    step(100, 1.f);
    EXPECT_EQ(spinText(), Localization::localize("SPIN"));
    EXPECT_EQ(wheel()->spinButton->getSpriteFrameName(), "wheel_bttn_unpressed.png");

    // With the spin free the hidden video button does nothing.
    events.clear();
    tapOn(wheel()->videoButton);
    EXPECT_EQ(lastEvent("WATCHAD"), nullptr);
    spinSteps = {33};
    tapOn(wheel()->spinButton);
    EXPECT_EQ(spinToTheEnd(), "+" + moneyFormat::BytesToSize(wheel()->segments[1]));
    EXPECT_EQ(lastEvent("WHEEL_SPIN")->label, "_LEVEL_GT1012");
}

TEST_F(WheelTest, LeavingDuringASpinPaysNothingAndKeepsTheSpin) {
    openFree();
    const double chips = settings->coin;
    tapOn(wheel()->spinButton);
    step(30, 1.f / 30.f);
    ASSERT_TRUE(wheel()->spinning);
    tapOn(wheel()->closeButton);
    step(15);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->wheelBadge->isVisible());
    step(400, 1.f / 30.f);
    EXPECT_EQ(settings->coin, chips);
    EXPECT_EQ(lastEvent("WHEEL_SPIN"), nullptr);
    tapOn(menu()->wheelIcon);
    step(15);
    ASSERT_NE(wheel(), nullptr);
    EXPECT_EQ(spinText(), Localization::localize("SPIN"));
    // The back key leaves as the close button does.
    eng::testing::pressBack();
    step();
    EXPECT_EQ(runningScreen(), "MainMenuScene");
}

TEST_F(WheelTest, TheCountdownSurvivesTheBackgroundAndAScreenChange) {
    openFree();
    spinSteps = {32};
    tapOn(wheel()->spinButton);
    spinToTheEnd();
    eng::testing::pressBack();
    Screen* screen = wheel();
    screen->enteredBackground();
    EXPECT_EQ(stored("timespin"), 21599);
    now += 3600;
    screen->willEnterForeground();
    EXPECT_EQ(wheel()->spinTimeLeft, 18000.f);
    EXPECT_EQ(spinText(), "5h 1m");
    now += 3600;
    tapOn(wheel()->closeButton);
    step(15);
    now += 3600;
    tapOn(menu()->wheelIcon);
    step(15);
    EXPECT_EQ(wheel()->spinTimeLeft, 10790.f);
    EXPECT_EQ(spinText(), "2h 59m");
}

TEST_F(WheelTest, LayoutByOrientation) {
    struct Case {
        float w, h;
        eng::Vec2 centre, spin, video;
    } cases[] = {
        {960, 540, {291, 248.4f}, {720, 270}, {720, 130}},
        {540, 960, {270, 636}, {270, 323}, {270, 183}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        open("wheel", c.w, c.h);
        WheelScene* w = wheel();
        EXPECT_NEAR(w->wheelNode->getPositionX(), c.centre.x, 0.01);
        EXPECT_NEAR(w->wheelNode->getPositionY(), c.centre.y, 0.01);
        EXPECT_NEAR(w->wheelBackground->getBoundingBox().size.width, 486.f, 0.01);
        EXPECT_NEAR(w->pointer->getPositionY(), c.centre.y + 243.f, 0.01);
        EXPECT_NEAR(w->spinButton->getPositionX(), c.spin.x, 0.01);
        EXPECT_NEAR(w->spinLabel->getPositionY(), c.spin.y, 0.01);
        EXPECT_NEAR(w->videoBacking->getPositionY(), c.video.y, 0.01);
        EXPECT_NEAR(w->videoButton->getPositionX(), c.video.x, 0.01);
    }
    // Turning moves the wheel and the buttons at once and slides only the background and the
    // close button.
    eng::Director::getInstance()->setFrameSize(eng::Size(960, 540));
    eng::Director::getInstance()->setDesignResolutionSize(960, 540);
    wheel()->applicationHasNewRotation();
    EXPECT_NEAR(wheel()->wheelNode->getPositionX(), 291.f, 0.01);
    EXPECT_NEAR(wheel()->spinButton->getPositionY(), 270.f, 0.01);
    EXPECT_NE(wheel()->closeButton->getActionByTag(1234), nullptr);
    EXPECT_NE(wheel()->background->getActionByTag(1234), nullptr);
    EXPECT_EQ(wheel()->spinButton->getActionByTag(1234), nullptr);
}

}  // namespace
