#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Common/Operations.h"
#include "Common/timerOperations.h"
#include "LobbyTest.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "lobby/LobbyRewardedVideo.h"
#include "lobby/MainMenuScene.h"
#include "lobby/WheelScene.h"

namespace {

// The lobby's rewarded videos as the network reports them: what each order of events grants.
// Steps: O the free-chips offer answered YES, R the reward, D the dismiss, V the revenue, each
// raised by the host on its thread; F one frame; W a wait past the time a late reward may take;
// M the table's -100 marker stored in "increasecoin"; T a tap that leaves the menu for the wheel.
class RewardedVideoTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        auto* kv = eng::KeyValueStore::getInstance();
        kv->setIntegerForKey("timespin", 4000);
        timerOperations::startNow(kv, "spin");
        scriptDraws();  // free chips at level 1: 50
        open("menu");
    }
    void run(const std::string& steps) {
        for (char s : steps) {
            switch (s) {
                case 'O':
                    tapOn(menu()->videoTile);
                    tapOn(eng::testing::SceneQuery::find(menu(), "ShowMessageView/btnOk"));
                    break;
                case 'R': raise({"rewardedOnReward"}); break;
                case 'D': raise({"rewardedOnDismiss"}); break;
                case 'V': raise({"rewardedOnAdRevenuePaid"}); break;
                case 'F': step(); break;
                case 'W': step(70); break;
                case 'M': eng::KeyValueStore::getInstance()->setIntegerForKey("increasecoin", -100); break;
                case 'T': tapOn(menu()->wheelIcon); break;
                default: FAIL() << "unknown step " << s;
            }
        }
        step(70);
    }
    int count(const std::string& action) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& e) { return e.action == action; }));
    }
    eng::Node* popup() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return menu() ? menu()->getChildByName("RewardCoinView") : scene->getChildByName("RewardCoinView");
    }
};

TEST_F(RewardedVideoTest, EventOrdersAndTheBalanceTheyLeave) {
    struct Case {
        const char* what;
        const char* steps;
        double chips;
        int completed;
        int cancelled;
    } cases[] = {
        {"reward before dismiss", "ORFDF", 250, 1, 0},
        {"reward and dismiss in one frame", "ORD", 250, 1, 0},
        {"dismiss without reward", "ODF", 200, 0, 1},
        {"two rewards, one dismiss", "ORRD", 250, 1, 0},
        {"reward just after the dismiss", "ODR", 250, 1, 0},
        {"reward a few frames after the dismiss", "ODFFFR", 250, 1, 0},
        {"reward long after the dismiss", "ODWR", 200, 0, 1},
        {"events again after the grant", "ORDWRD", 250, 1, 0},
        {"dismissed twice", "ODFFFFDF", 200, 0, 1},
        {"stray events, no request", "MRD", 200, 0, 0},
        {"stray events after a cancelled video", "ODWMRD", 200, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings->storeCoin(200);
        open("menu");
        events.clear();
        run(c.steps);
        EXPECT_EQ(settings->coin, c.chips);
        EXPECT_EQ(storedCoin(), c.chips);
        EXPECT_EQ(count("WATCHAD_EARN_COMPLETED"), c.completed);
        EXPECT_EQ(count("WATCHAD_EARN_CANCELED"), c.cancelled);
        // A grant on the menu shows the popup as already credited; pressing its OK adds nothing.
        ASSERT_EQ(popup() != nullptr, c.completed == 1);
        if (popup()) {
            auto* amount = static_cast<eng::Label*>(eng::testing::SceneQuery::find(popup(), "lblGoldM"));
            EXPECT_EQ(amount->getString(), "+50");
            EXPECT_EQ(static_cast<eng::Label*>(eng::testing::SceneQuery::find(menu(), "lblCoin"))->getString(), "250");
            eng::testing::pressBack();
            EXPECT_EQ(settings->coin, c.chips);
        }
        // The offer comes back to full opacity after every dismiss while a video is available.
        if (std::string(c.steps).find('O') != std::string::npos) {
            EXPECT_EQ(menu()->videoTile->getOpacity(), 255);
        }
    }
}

TEST_F(RewardedVideoTest, ATapThatLeavesBetweenTheNetworksDismissAndTheGrantLosesNothing) {
    // Every order of reward, dismiss and the tap, a frame after each: the tap may come before
    // the events reach the menu, between their two hops or after them.
    std::string order = "DRT";
    std::sort(order.begin(), order.end());
    do {
        SCOPED_TRACE(order);
        settings->storeCoin(200);
        open("menu");
        events.clear();
        std::string steps = "O";
        for (char s : order) steps += std::string(1, s) + "F";
        run(steps);
        EXPECT_EQ(runningScreen(), "WheelScene");
        EXPECT_EQ(settings->coin, 250);
        EXPECT_EQ(storedCoin(), 250);
        EXPECT_EQ(count("WATCHAD_EARN_COMPLETED"), 1);
        EXPECT_EQ(count("WATCHAD_EARN_CANCELED"), 0);
        // The menu's video is the menu's: the wheel shows no popup and its spin stays counting.
        EXPECT_EQ(popup(), nullptr);
        EXPECT_GT(wheel()->spinTimeLeft, 0.f);
        EXPECT_EQ(count("WATCHAD_COMPLETED"), 0);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(RewardedVideoTest, EachVideoIsLoggedUnderItsOwnPurposeAndTheRevenueUnderThePurposeWhenItArrives) {
    // A doubled gift first.
    timerOperations::forceTimeIsUp(eng::KeyValueStore::getInstance(), 3600, "");
    open("menu");
    tapOn(menu()->giftButton);
    tapOn(menu()->giftDoubleButton);
    EXPECT_EQ(menu()->rewardedPurpose, 2);
    run("RDV");
    eng::testing::pressBack();  // the reward popup's OK
    // Then free chips, its revenue before its dismiss.
    events.clear();
    run("ORVD");
    const auto* revenue = lastEvent("WATCHAD_EARN_COMPLETED_REVENUE_PAID");
    ASSERT_NE(revenue, nullptr);
    EXPECT_EQ(revenue->label, "0.012500");
    EXPECT_EQ(count("WATCHAD_EARN_COMPLETED"), 1);
    EXPECT_EQ(count("WATCHAD_COLLECTDOUBLE_COMPLETED"), 0);
    EXPECT_EQ(LobbyRewardedVideo::revenueText(1.5), "1.500000");
}

TEST_F(RewardedVideoTest, TheDoubledGiftRevenueAfterItsDismissKeepsItsPurpose) {
    timerOperations::forceTimeIsUp(eng::KeyValueStore::getInstance(), 3600, "");
    open("menu");
    tapOn(menu()->giftButton);
    events.clear();
    tapOn(menu()->giftDoubleButton);
    run("RDFV");
    EXPECT_EQ(count("WATCHAD_COLLECTDOUBLE_COMPLETED"), 2);  // the grant, then the revenue's action
    EXPECT_EQ(lastEvent("WATCHAD_COLLECTDOUBLE_COMPLETED")->label, "0.012500");
}

}  // namespace
