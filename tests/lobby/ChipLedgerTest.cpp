/*
 * Follows one running balance through the menu's top-up, free-chips video and gift and through the
 * wheel, comparing the profile with the store after each step. The steps of a test build on each
 * other, so each expected number is the previous one plus what the step should pay. Ad results
 * arrive as named callbacks raised by the test, and scripted draws and spins fix the amounts.
 */
#include <gtest/gtest.h>

#include <deque>

#include "Common/Operations.h"
#include "Common/timerOperations.h"
#include "LobbyTest.h"
#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/ui/Button.h"
#include "lobby/MainMenuScene.h"
#include "lobby/WheelScene.h"

namespace {

// The balance, in the profile and in the store, after each step of the lobby's chip flows.
class ChipLedgerTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Level 1 at its lowest draws: a gift or free chips of 50.
        scriptDraws();
    }
    void expectChips(double chips, const char* after) {
        EXPECT_EQ(settings->coin, chips) << after;
        EXPECT_EQ(storedCoin(), chips) << after;
    }
    // A reward callback pays and a dismissal alone does not, so the list given here decides the
    // outcome. The frames afterwards let the screen handle the callbacks.
    void video(const std::vector<std::string>& callbacks) {
        raise(callbacks);
        step(70);
    }
    void acceptFreeChips() {
        tapOn(menu()->videoTile);
        tapOn(eng::testing::SceneQuery::find(menu(), "ShowMessageView/btnOk"));
    }
    void openGift() {
        // The waiting time must have run out before the menu opens, or there would be no gift to
        // collect.
        timerOperations::forceTimeIsUp(kv(), 3600, "");
        open("menu");
        tapOn(menu()->giftButton);
        step(15);
    }
    void spinAndTakeThePrize() {
        tapOn(wheel()->spinButton);
        // Large time steps shorten the wait, and the limit of 400, about 13 s of game time, keeps
        // a wheel that does not stop from hanging the test.
        for (int i = 0; i < 400 && wheel()->spinning; ++i) step(1, 1.f / 30.f);
        eng::testing::pressBack();  // the prize popup's OK
    }
};

TEST_F(ChipLedgerTest, MainMenuFlows) {
    settings->storeCoin(0);
    open("menu");
    expectChips(0, "the top-up shown");
    eng::testing::pressBack();
    expectChips(10, "the top-up's OK");
    open("menu");
    expectChips(10, "no top-up at exactly 10");

    acceptFreeChips();
    video({"rewardedOnReward", "rewardedOnDismiss"});
    expectChips(60, "a watched free-chips video");
    eng::testing::pressBack();
    expectChips(60, "the video popup's OK");

    acceptFreeChips();
    video({"rewardedOnDismiss"});
    expectChips(60, "a video closed early");

    kv()->setIntegerForKey("increasecoin", -100);  // the table's marker
    video({"rewardedOnReward", "rewardedOnDismiss"});
    expectChips(60, "events no screen asked for");

    acceptFreeChips();
    // Raised without the frames that video() adds, so the menu is left before they have run. The
    // 50 chips must still arrive: 60 + 50 = 110.
    raise({"rewardedOnReward", "rewardedOnDismiss"});
    tapOn(menu()->wheelIcon);
    step(70);
    expectChips(110, "a video granted after the menu was left");

    tapOn(wheel()->closeButton);
    step(15);
    tapOn(menu()->playTile);
    step();
    expectChips(110, "the quick start takes nothing by itself");
}

TEST_F(ChipLedgerTest, GiftAndWheel) {
    openGift();
    tapOn(menu()->giftCollectButton);
    expectChips(250, "the gift collected");
    tapOn(menu()->giftButton);
    expectChips(250, "nothing more to collect");

    openGift();
    tapOn(menu()->giftDoubleButton);
    // Doubling pays the plain 50 at the tap and another 50 after the video. Closing the video
    // early therefore costs the second half only.
    expectChips(300, "the doubled gift's first half");
    video({"rewardedOnReward", "rewardedOnDismiss"});
    expectChips(350, "the doubled gift's video");
    eng::testing::pressBack();
    expectChips(350, "its popup, already credited");

    openGift();
    tapOn(menu()->giftDoubleButton);
    video({"rewardedOnDismiss"});
    expectChips(400, "a doubling video closed early");

    openGift();
    eng::testing::pressBack();
    expectChips(400, "the gift closed with the back key");

    // The wheel at level 1: even segments 250, odd ones 1000.
    timerOperations::forceTimeIsUp(kv(), 21600, "spin");
    // Consumed in order, one per spin: 32 lands on segment 0, 33 on segment 1, and 40 serves the
    // spin that is abandoned.
    spinSteps = {32, 33, 40};
    open("wheel");
    spinAndTakeThePrize();
    expectChips(650, "a spin landing on segment 0");
    tapOn(wheel()->videoButton);
    video({"rewardedOnReward", "rewardedOnDismiss"});
    expectChips(650, "a video spin gives a spin, not chips");
    spinAndTakeThePrize();
    expectChips(1650, "a spin landing on segment 1");

    timerOperations::forceTimeIsUp(kv(), 21600, "spin");
    open("wheel");
    tapOn(wheel()->spinButton);
    step(30, 1.f / 30.f);
    tapOn(wheel()->closeButton);
    // Runs as long as the longest wait for a finished spin, so a prize still on its way would have
    // shown up.
    step(400, 1.f / 30.f);
    expectChips(1650, "a spin abandoned by leaving");
}

}  // namespace
