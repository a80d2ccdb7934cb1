/*
 * Raises ad callbacks from a scripted host and checks which listener gets them, on which thread
 * and in what order; it also drives ThirdPartyManager's ad calls against that host. Listeners in
 * one test share a log, so the order across two of them can be compared. A raised event shows up
 * only after the host thread has gone idle and the engine has run a frame, which deliver() does in
 * that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "Common/Operations.h"
#include "HostFixture.h"
#include "app/AdMostManager.h"
#include "app/ThirdPartyManager.h"
#include "engine/base/RefPtr.h"
#include "host/HostBridge.h"

using ::testing::ElementsAre;
using Script = host::ScriptedAdHost::Script;

namespace {

// A seed whose draw of getRandomNumber(0, 100) is `value`.
uint32_t seedDrawing(int value) {
    // The standard does not fix how uniform_int_distribution maps generator output, so the seed is
    // searched for rather than written down. The search ends only for a value from 0 to 100; for
    // any other it would loop for ever.
    for (uint32_t seed = 0;; ++seed) {
        std::mt19937 g(seed);
        if (std::uniform_int_distribution<int>(0, 100)(g) == value) return seed;
    }
}

}  // namespace

TEST_F(HostTest, EventsFromTheHostThreadReachTheCurrentListenerInOrderOnTheEngineThread) {
    auto log = std::make_shared<ListenerNode::Log>();
    eng::RefPtr<ListenerNode> table(new ListenerNode("table", log));
    eng::RefPtr<ListenerNode> menu(new ListenerNode("menu", log));
    table->release();  // the RefPtrs hold the only references
    menu->release();
    table->listenForAds();

    scripted->raise(host::ScriptedAdHost::rewardedSequence(7));
    deliver(1);
    // The menu takes over; the table's later destruction must not cut it off.
    menu->listenForAds();
    scripted->raise(host::ScriptedAdHost::interstitialSequence());
    deliver(1);
    // This drops the last reference, so the table is destroyed after the menu has registered. The
    // manager must still point at the menu: a listener may clear the registration on destruction
    // only while it is its own.
    table = nullptr;
    EXPECT_EQ(AdMostManager::getInstance()->rewardedListener, static_cast<AdMostRewardedAdListener*>(menu.get()));
    scripted->raise({{"AdMostAdsManager", "interstitialOnAdRevenuePaid", {std::string("A"), std::string("B"), 0.25}}});
    deliver(2);

    // The table's credited entry follows its dismiss because the work was posted during the first
    // frame and ran in the second, ahead of the menu's events. It still ran because the table
    // lived until after that frame.
    EXPECT_THAT(texts(*log), ElementsAre("table: rewardedOnShow", "table: rewardedOnComplete", "table: rewardedOnReward 7",
                                         "table: rewardedOnDismiss", "table: credited", "menu: interstitialOnShow",
                                         "menu: interstitialOnComplete", "menu: interstitialOnDismiss",
                                         "menu: revenue 0.250000 A B"));
    // The entries were made inside the callbacks, so this shows that each callback ran on the
    // thread that steps the frames, not on the one that raised it.
    for (const auto& e : *log) EXPECT_EQ(e.thread, std::this_thread::get_id()) << e.text;
    EXPECT_TRUE(scripted->missingNatives().empty());
}

TEST_F(HostTest, EventsWithNoListenerAreDroppedAndNullStringsArriveEmpty) {
    auto log = std::make_shared<ListenerNode::Log>();
    // Nobody listens yet. If these events were kept for a later listener, they would turn up in
    // the menu's log, which must end with exactly one entry.
    scripted->raise(host::ScriptedAdHost::rewardedSequence());
    deliver();
    eng::RefPtr<ListenerNode> menu(new ListenerNode("menu", log));
    menu->release();
    menu->listenForAds();
    // A missing argument stands for the phone's null String.
    scripted->raise({{"AdMostAdsManager", "interstitialOnAdRevenuePaid", {}}});
    deliver();
    // The missing revenue prints as 0.000000, and the two empty strings leave just their
    // separating spaces, hence the two blanks at the end.
    EXPECT_THAT(texts(*log), ElementsAre("menu: revenue 0.000000  "));
}

TEST_F(HostTest, WorkPostedByAListenerSceneReplacedMeanwhileIsNeverRun) {
    auto log = std::make_shared<ListenerNode::Log>();
    // A plain pointer keeps the single reference from new, so the release further down destroys
    // the node at a known point between two frames.
    auto* table = new ListenerNode("table", log);
    table->listenForAds();
    scripted->raise({{"AdMostAdsManager", "rewardedOnReward", {1}}});
    scripted->waitIdle();
    step(1);  // the event reaches the table, which posts its crediting to the next frame
    ASSERT_THAT(texts(*log), ElementsAre("table: rewardedOnReward 1"));
    table->release();  // replaced and destroyed before its work runs
    EXPECT_EQ(AdMostManager::getInstance()->rewardedListener, nullptr);
    // Enough frames for the posted crediting to run if it were still queued. That work captures
    // the destroyed node, so it has to be dropped with it.
    step(2);
    EXPECT_THAT(texts(*log), ElementsAre("table: rewardedOnReward 1"));

    // A scene that stays alive gets its work done.
    eng::RefPtr<ListenerNode> menu(new ListenerNode("menu", log));
    menu->release();
    menu->listenForAds();
    scripted->raise({{"AdMostAdsManager", "rewardedOnReward", {2}}});
    deliver(3);
    EXPECT_EQ(texts(*log).back(), "menu: credited");
}

TEST_F(HostTest, RewardedFlowThroughTheFacade) {
    auto log = std::make_shared<ListenerNode::Log>();
    eng::RefPtr<ListenerNode> wheel(new ListenerNode("wheel", log));
    wheel->release();
    wheel->listenForAds();
    // The sequence is raised by the host itself when the show call arrives, so the whole path from
    // facade to listener runs without a raise from the test.
    scripted->raiseWhenCalled("showRewardedAd", host::ScriptedAdHost::rewardedSequence(1));
    ThirdPartyManager* tpm = ThirdPartyManager::getInstance();
    ASSERT_TRUE(tpm->isRewardedAdAvailableNow());
    tpm->showRewardedAdNow();
    deliver(3);
    EXPECT_THAT(texts(*log), ElementsAre("wheel: rewardedOnShow", "wheel: rewardedOnComplete",
                                         "wheel: rewardedOnReward 1", "wheel: rewardedOnDismiss", "wheel: credited"));

    // A host build without the query: not available.
    scripted->remove("AdMostAdsManager", "isRewardedAdAvailable");
    EXPECT_FALSE(tpm->isRewardedAdAvailableNow());
    // Having no host at all is a separate case from a host that lacks the method; both must answer
    // false.
    host::HostBridge::setHost(nullptr);
    EXPECT_FALSE(AdMostManager::getInstance()->isInterstitialAdAvailable());
    host::HostBridge::setHost(scripted);
}

TEST_F(HostTest, InterstitialPolicy) {
    ThirdPartyManager* tpm = ThirdPartyManager::getInstance();
    // Counts how often a seed is asked for, which tells a decision made by chance from one made
    // before the draw.
    int draws = 0;
    auto drawSeed = [&draws](uint32_t seed) {
        return [&draws, seed] {
            ++draws;
            return seed;
        };
    };
    struct Case {
        bool available;
        bool force;
        int draw;
        bool shown;
        int drawsMade;
    };
    // An unavailable ad or a forced one is settled without a draw. The forced row carries 99,
    // which would refuse the ad if it were looked at, and the unavailable rows carry 0, which
    // would allow it. Otherwise 75 is the last draw that shows the ad and 76 the first that does
    // not.
    for (const Case& c : {Case{true, true, 99, true, 0}, Case{false, true, 0, false, 0}, Case{false, false, 0, false, 0},
                          Case{true, false, 75, true, 1}, Case{true, false, 76, false, 1},
                          Case{true, false, 0, true, 1}}) {
        SCOPED_TRACE(::testing::Message() << "available " << c.available << " force " << c.force << " draw " << c.draw);
        scripted->provide("AdMostAdsManager", "isInterstitialAdAvailable", "()Z", c.available);
        scripted->clearCalls();
        draws = 0;
        Operations::setRandomSource(drawSeed(seedDrawing(c.draw)));
        EXPECT_EQ(tpm->showInterstitialAdNow(c.force), c.shown);
        EXPECT_EQ(scripted->callsOf("showInterstitialAd").size(), c.shown ? 1u : 0u);
        EXPECT_EQ(draws, c.drawsMade);
    }
    // The installed source holds a reference to the local counter, so it must go before the test
    // returns.
    Operations::setRandomSource(nullptr);
}
