/*
 * Checks the hourly gift of the main menu, from the amount drawn and the countdown text to the
 * popup, the credit and the reminders. Plain tests call the rules with tables of values, while the
 * fixture plays through the menu with scripted draws, a settable clock and a recorded ad service.
 * Most fixture tests force the hour to be up, open the menu, open the popup and let it grow before
 * pressing its buttons. Credits are compared both in the settings and in the store, because the
 * two must agree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include <utility>

#include "Common/Operations.h"
#include "Common/WallClock.h"
#include "Common/timerOperations.h"
#include "LobbyTest.h"
#include "app/ChipAmounts.h"
#include "app/Localization.h"
#include "app/Screen.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "lobby/CountdownLabel.h"
#include "lobby/MainMenuScene.h"
#include "lobby/WheelScene.h"

using ::testing::ElementsAre;

namespace {

class GiftTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        scriptDraws();  // level 1: a gift of 50
    }
    std::string label() const { return menu()->giftLabel->getString(); }
    // Ten seconds in frames of one: one countdown tick.
    void tick(int times = 1) { step(10 * times, 1.f); }
    // The hour is forced up before the menu opens, since the menu takes its remaining time from
    // the store then. An ASSERT that fails in a helper ends only the helper, so the calling test
    // still goes on.
    void openWithGiftReady() {
        timerOperations::forceTimeIsUp(kv(), 3600, "");
        open("menu");
        ASSERT_EQ(label(), Localization::localize("MM_COLLECT"));
    }
    void openGift() {
        tapOn(menu()->giftButton);
        ASSERT_NE(menu()->giftPopupLayer, nullptr);
    }
    // Shortens each reminder call to four letters and its last argument, as in "canc24" or
    // "show24", and keeps the order, so a test can see that each cancel precedes its show. The
    // last argument must be an int.
    std::vector<std::string> reminderCalls() const {
        std::vector<std::string> out;
        for (const auto& c : ads->calls())
            if (c.method == "cancelLocalNotification" || c.method == "showLocalNotification")
                out.push_back(c.method.substr(0, 4) + std::to_string(std::get<int>(c.args.back())));
        return out;
    }
};

TEST(GiftAmounts, DrawnWithinTheBandOfTheLevel) {
    struct Case {
        int (*rule)(int);
        // Low and high are the bounds of the draw, which is then multiplied by the unit: at level
        // 10 a draw of 5 to 15 times 100 gives 500 to 1500 chips. The rows sit on both sides of
        // each change of band, such as 9 and 10 or 49 and 50.
        int level, low, high, unit;
    } cases[] = {
        {giftAmountForLevel, 1, 1, 3, 50},          {giftAmountForLevel, 9, 9, 11, 50},
        {giftAmountForLevel, 10, 5, 15, 100},       {giftAmountForLevel, 19, 14, 24, 100},
        {giftAmountForLevel, 20, 10, 20, 150},      {giftAmountForLevel, 49, 39, 49, 150},
        {giftAmountForLevel, 50, 40, 60, 200},      {giftAmountForLevel, 100, 90, 110, 200},
        {freeChipsAmountForLevel, 1, 1, 3, 50},     {freeChipsAmountForLevel, 4, 4, 6, 50},
        {freeChipsAmountForLevel, 5, 1, 9, 100},    {freeChipsAmountForLevel, 30, 26, 34, 100},
        // Levels past the table's (a hostile profile) count as its last or first level.
        {giftAmountForLevel, 1000000000, 2890, 2910, 200}, {giftAmountForLevel, INT_MAX, 2890, 2910, 200},
        {giftAmountForLevel, 0, 1, 3, 50},          {freeChipsAmountForLevel, INT_MIN, 1, 3, 50},
    };
    for (const Case& c : cases) {
        std::pair<int, int> asked;
        for (bool high : {false, true}) {
            // The script records the bounds it is asked for and returns one end of them, so each
            // row checks the requested band as well as the resulting amount.
            Operations::setScriptedDraws([&](int low, int top) {
                asked = {low, top};
                return high ? top : low;
            });
            EXPECT_EQ(c.rule(c.level), (high ? c.high : c.low) * c.unit) << c.level;
            EXPECT_EQ(asked, std::make_pair(c.low, c.high)) << c.level;
        }
    }
    // The script holds a reference to a local of the loop above, so it must be removed before
    // another test draws.
    Operations::setScriptedDraws(nullptr);
}

TEST(LowBalanceTopUp, UpToTenWithoutAnOverflowingCast) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        // The top-up is whole chips, rounded up: 9.5 needs 1, not 0.5. Results too large for an
        // int stop at INT_MAX, because casting such a double is undefined in C++; a value that is
        // not a number gets nothing.
        double chips;
        int topUp;
    } cases[] = {{9.5, 1}, {10.0, 0}, {0.0, 10}, {-490.0, 500}, {-1e300, INT_MAX}, {-inf, INT_MAX}, {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(lowBalanceTopUp(c.chips), c.topUp) << c.chips;
}

TEST(GiftCountdownText, MinutesRoundedUpWithTheHoursWhenThereAreAny) {
    struct Case {
        // The text shows the full minutes plus one, held at 59: 539 s is 8 full minutes and shows
        // 9, 3600 s shows "1h 1m", and 3599 s stays at 59 instead of reaching 60. Zero or less
        // still reads one minute. Without hours the leading space stays.
        float seconds;
        const char* text;
    } cases[] = {
        {3599, " 59m"}, {3540, " 59m"}, {600.5f, " 11m"}, {539, " 9m"}, {59, " 1m"}, {0.5f, " 1m"}, {-5, " 1m"},
        {21599, "5h 59m"}, {3840, "1h 5m"}, {7800, "2h 11m"}, {3600, "1h 1m"},
    };
    for (const Case& c : cases) EXPECT_EQ(CountdownLabel::text(c.seconds, "h", "m"), c.text) << c.seconds;
}

TEST_F(GiftTest, LabelsOverAnHourThenTheButtonBouncesAtEveryTick) {
    open("menu");
    MainMenuScene* m = menu();
    EXPECT_EQ(label(), " 59m");
    EXPECT_EQ(m->giftReadyState, 0);
    EXPECT_EQ(m->giftButton->getOpacity(), 80);
    // Sixty ticks of ten seconds take 600 s off, leaving just under 3000 s: 49 full minutes, shown
    // as 50.
    tick(60);  // ten minutes
    EXPECT_EQ(label(), " 50m");
    tick(299);  // 3589 seconds gone: 10 left
    EXPECT_EQ(label(), " 1m");
    tapOn(m->giftButton);  // nothing to collect yet
    EXPECT_EQ(m->giftPopupLayer, nullptr);
    tick();  // the tick that reaches zero still shows the last minute
    EXPECT_EQ(label(), " 1m");
    tick();
    EXPECT_EQ(label(), Localization::localize("MM_COLLECT"));
    EXPECT_EQ(m->giftReadyState, 1);
    EXPECT_EQ(m->giftButton->getOpacity(), 255);
    EXPECT_NE(m->giftButton->getActionByTag(1000), nullptr);
    // These three steps and the seven below make up the ten seconds of one tick, so the bounce is
    // seen to end and then to start again.
    step(3, 1.f);  // the bounce (3.9 s) is over before the next tick starts it again
    EXPECT_EQ(m->giftButton->getActionByTag(1000), nullptr);
    EXPECT_NEAR(m->giftButton->getScaleX(), m->giftButtonScale.x, 1e-4);
    step(7, 1.f);
    EXPECT_NE(m->giftButton->getActionByTag(1000), nullptr);
}

TEST_F(GiftTest, CollectCreditsOnceRestartsTheHourAndSchedulesTheReminders) {
    openWithGiftReady();
    // The label counts only a tap, not a touch that moved (the bounce, which makes the button
    // reach over the label, held still).
    menu()->giftButton->stopAllActionsByTag(1000);
    menu()->giftButton->setScale(menu()->giftButtonScale.x);
    const eng::Vec2 at = menu()->giftLabel->convertToWorldSpace(eng::Vec2(5, 5));
    eng::testing::touchDown(at);
    // The finger lifts 21 points from where it went down, which is too far for a tap.
    eng::testing::touchUp(at + eng::Vec2(21, 0));
    EXPECT_EQ(menu()->giftPopupLayer, nullptr);
    tapOn(menu()->giftLabel);
    ASSERT_NE(menu()->giftPopupLayer, nullptr);
    EXPECT_NE(lastEvent("COLLECT_BUTTON_CLICK2_ENDED"), nullptr);
    EXPECT_EQ(stored("increasecoin"), 50);
    EXPECT_EQ(stored("increasecoinextra"), 50);
    // The collect button starts without width and grows over the next frames; a tap made at once
    // would find nothing to hit.
    step(15);
    ads->clearCalls();
    tapOn(menu()->giftCollectButton);
    // The fixture's 200 chips plus the gift of 50. The stored extra of 50 belongs to doubling and
    // is not paid here.
    EXPECT_EQ(settings->coin, 250);
    EXPECT_EQ(storedCoin(), 250);
    EXPECT_EQ(static_cast<eng::Label*>(menu()->getChildByName("lblCoin"))->getString(), "250");
    EXPECT_EQ(menu()->giftPopupLayer, nullptr);
    EXPECT_FALSE(menu()->giftPopupOpen);
    EXPECT_EQ(label(), " 59m");
    EXPECT_EQ(menu()->giftTimeLeft, 3599.f);
    // The start of the new hour is stored as local calendar fields taken from the test's clock, so
    // it is compared with the same conversion.
    const std::tm t = WallClock::localTime(now);
    EXPECT_EQ(stored("start_time_min"), t.tm_min);
    EXPECT_EQ(stored("start_time_day"), t.tm_mday);
    // Each of the five reminders is cancelled just before it is set again under the same number.
    EXPECT_THAT(reminderCalls(), ElementsAre("canc1", "show1", "canc24", "show24", "canc48", "show48", "canc72",
                                             "show72", "canc168", "show168"));
    EXPECT_EQ(sounds("sounds/gift_accept.mp3"), 1);

    // Nothing more to collect, and with reminders off a collect schedules nothing.
    tapOn(menu()->giftButton);
    EXPECT_EQ(menu()->giftPopupLayer, nullptr);
    settings->notificationsOn = false;
    // Cleared again so that the empty list at the end speaks for the second collect only.
    ads->clearCalls();
    openWithGiftReady();
    openGift();
    step(15);
    tapOn(menu()->giftCollectButton);
    EXPECT_EQ(settings->coin, 300);
    EXPECT_TRUE(reminderCalls().empty());
}

TEST_F(GiftTest, DoubleCreditsTheGiftNowAndOnceMoreWhenTheVideoIsWatched) {
    struct Case {
        const char* what;
        std::vector<std::string> video;  // what the network reports after the press
        bool availableAtPress;
        double chips;
        int videosAsked;
    } cases[] = {
        {"watched", {"rewardedOnReward", "rewardedOnDismiss"}, true, 300, 1},
        {"closed early", {"rewardedOnDismiss"}, true, 250, 1},
        {"gone by the press", {}, false, 250, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from 200 chips again, so the expected totals do not depend on the
        // rounds before.
        settings->storeCoin(200);
        openWithGiftReady();
        openGift();
        ASSERT_NE(menu()->giftDoubleButton, nullptr);
        EXPECT_EQ(static_cast<eng::Label*>(menu()->giftDoubleAmountLabel)->getString(), "100");
        step(15);
        // Set after the popup was built with its double button, so the last row tests a video that
        // vanishes before the press.
        videoAvailable(c.availableAtPress);
        ads->clearCalls();
        tapOn(menu()->giftDoubleButton);
        EXPECT_EQ(settings->coin, 250);  // the single gift at once
        EXPECT_EQ(ads->callsOf("showRewardedAd").size(), static_cast<std::size_t>(c.videosAsked));
        EXPECT_NE(lastEvent(c.availableAtPress ? "WATCHAD_COLLECTDOUBLE" : "WATCHAD_COLLECTDOUBLE_NOREWARDEDAD"),
                  nullptr);
        // All five reminders are set whatever becomes of the video, since the single gift has
        // already been collected.
        EXPECT_EQ(ads->callsOf("showLocalNotification").size(), 5u);
        if (!c.video.empty()) raise(c.video);
        step(70);
        // A reported reward adds the second 50 and makes 300; a video that is only dismissed
        // leaves 250.
        EXPECT_EQ(settings->coin, c.chips);
        EXPECT_EQ(storedCoin(), c.chips);
        if (c.chips == 300) {
            auto* shown = static_cast<eng::Label*>(eng::testing::SceneQuery::find(menu(), "RewardCoinView/lblGoldM"));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getString(), "+100");  // twice the gift, already credited
            eng::testing::pressBack();
            EXPECT_EQ(settings->coin, 300);
        }
        // The last row leaves videos unavailable; a row added after it would otherwise open a
        // popup without the double button.
        videoAvailable(true);
    }
}

TEST_F(GiftTest, BackKeyClosesWithoutCreditAndTheNextOpeningDrawsAnew) {
    openWithGiftReady();
    openGift();
    EXPECT_EQ(stored("increasecoin"), 50);
    eng::testing::pressBack();
    EXPECT_EQ(settings->coin, 200);
    EXPECT_EQ(label(), Localization::localize("MM_COLLECT"));
    // From here the highest value is drawn: at level 1 that is 3 x 50 = 150. The new amount must
    // replace the stored 50, or the popup would show one gift and pay another.
    Operations::setScriptedDraws([](int, int high) { return high; });
    openGift();
    EXPECT_EQ(stored("increasecoin"), 150);
    EXPECT_EQ(menu()->giftAmountLabel->getString(), "150");
}

TEST_F(GiftTest, PopupVariantsByVideoAndOrientation) {
    struct Case {
        float w, h;
        bool video;
        // Shares of the window's width and height, not points: a collectX of 0.25 in a window 960
        // wide is 240.
        float collectX, amountX, amountY, buttonsY;
    } cases[] = {
        {960, 540, false, 0.5f, 0.45f, 0.20f, 0.08f},
        {960, 540, true, 0.25f, 0.20f, 0.20f, 0.08f},
        {540, 960, false, 0.5f, 0.43f, 0.25f, 0.18f},
        {540, 960, true, 0.25f, 0.20f, 0.25f, 0.18f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.w)) + (c.video ? " video" : " plain"));
        // Availability is set before the popup opens because it decides which variant is built.
        // The menu is opened directly here, as openWithGiftReady takes no size.
        videoAvailable(c.video);
        timerOperations::forceTimeIsUp(kv(), 3600, "");
        open("menu", c.w, c.h);
        openGift();
        MainMenuScene* m = menu();
        EXPECT_EQ(m->giftDoubleButton != nullptr, c.video);
        EXPECT_EQ(m->giftDoubleHint != nullptr, c.video);
        step(15);
        const float shorter = std::min(c.w, c.h);
        EXPECT_NEAR(m->giftCollectButton->getPositionX(), c.collectX * c.w, 0.01);
        EXPECT_NEAR(m->giftCollectButton->getPositionY(), c.buttonsY * c.h, 0.01);
        // The button is sized by the shorter side, so it is 243 points wide in both orientations.
        EXPECT_NEAR(m->giftCollectButton->getBoundingBox().size.width, 0.45f * shorter, 0.01);
        EXPECT_NEAR(m->giftAmountLabel->getPositionX(), c.amountX * c.w, 0.01);
        EXPECT_NEAR(m->giftAmountLabel->getPositionY(), c.amountY * c.h, 0.01);
        if (c.video) {
            EXPECT_NEAR(m->giftDoubleButton->getPositionX(), 0.75f * c.w, 0.01);
            // 0.225 is half the button's 0.45, so the icon stands 37 points in from the left edge:
            // 720 - 121.5 + 37 = 635.5 in landscape.
            EXPECT_NEAR(m->giftVideoIcon->getPositionX(), 0.75f * c.w - 0.225f * shorter + 37.f, 0.01);
            EXPECT_EQ(m->giftDoubleHint->getName(), "lblDoubleHint");
        }
    }
}

TEST_F(GiftTest, TheCollectButtonGrowsFromNoWidthAndTurningReplacesThePopup) {
    videoAvailable(false);
    openWithGiftReady();
    openGift();
    MainMenuScene* m = menu();
    // Built for portrait without a video: amount and coin centred, the button without width.
    EXPECT_EQ(m->giftCollectButton->getBoundingBox().size.width, 0.f);
    step(15);
    EXPECT_NEAR(m->giftCollectButton->getBoundingBox().size.width, 0.45f * 540.f, 0.01);
    eng::Director::getInstance()->setFrameSize(eng::Size(540, 960));
    eng::Director::getInstance()->setDesignResolutionSize(540, 960);
    m->applicationHasNewRotation();
    step(15);
    // The popup's members are read again through the menu, since the turn built a new popup and
    // pointers to the old one no longer hold.
    EXPECT_NEAR(m->giftCollectButton->getPositionY(), 0.18f * 960.f, 0.01);
    EXPECT_NEAR(m->giftPopupLayer->getContentSize().height, 960.f, 0.01);
}

TEST_F(GiftTest, WithoutTheCoinPictureThePopupIsDroppedAndNothingStored) {
    openWithGiftReady();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("gold.png");
    // Gifts are multiples of 50, so a 7 still stored at the end shows that no amount was written.
    kv()->setIntegerForKey("increasecoin", 7);
    menu()->ShowCoinGain();
    EXPECT_EQ(menu()->giftPopupLayer, nullptr);
    EXPECT_FALSE(menu()->giftPopupOpen);
    EXPECT_EQ(stored("increasecoin"), 7);
    tapOn(menu()->playTile);  // the menu still takes touches
    step();
    EXPECT_EQ(runningScreen(), "BetScene");
}

TEST_F(GiftTest, TheCountdownSurvivesAScreenChangeAndTheBackground) {
    open("menu");  // the countdown starts now
    now += 1200;
    tapOn(menu()->wheelIcon);
    step();
    ASSERT_EQ(runningScreen(), "WheelScene");
    now += 600;
    tapOn(wheel()->closeButton);
    step(15);
    ASSERT_NE(menu(), nullptr);
    // 1200 s on the menu and 600 s on the wheel make half of the hour. The countdown goes by the
    // clock, not by frames run, so time spent on another screen counts.
    EXPECT_EQ(menu()->giftTimeLeft, 1799.f);  // 30 minutes gone, one tick shown
    EXPECT_EQ(label(), " 30m");

    Screen* screen = menu();
    screen->enteredBackground();
    EXPECT_EQ(stored("time"), 1799);
    now += 900;
    screen->willEnterForeground();
    // 1200 + 600 + 900 = 2700 s have passed since the start, so 900 remain. That is exactly 15
    // minutes, and the text adds one.
    EXPECT_EQ(menu()->giftTimeLeft, 900.f);
    EXPECT_EQ(label(), " 16m");  // minutes round up

    // Back weeks later, in another month: ready at once. A clock set back before the start
    // neither restarts the hour nor frees the gift.
    const std::time_t start = now - 2700;
    // Forty days always reach into another month, so a comparison by day of the month alone would
    // not pass.
    now = start + 40 * 86400;
    screen->willEnterForeground();
    EXPECT_LE(menu()->giftTimeLeft, 0.f);
    EXPECT_EQ(label(), Localization::localize("MM_COLLECT"));
    now = start - 2 * 86400;
    open("menu");
    // With the clock before the start, the full hour is shown, less the second taken on opening.
    EXPECT_EQ(menu()->giftTimeLeft, 3599.f);
    now = start + 3000;
    open("menu");
    // 3600 - 3000 = 600, less one second. The original start still counts, so opening the menu
    // with the clock set back did not overwrite it.
    EXPECT_EQ(menu()->giftTimeLeft, 599.f);
}

}  // namespace
