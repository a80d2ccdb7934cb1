#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HostFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "host/AdOverlay.h"
#include "host/AnalyticsLog.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/NotificationStore.h"
#include "support/QuietApplication.h"

namespace {

// A missing file gives an empty list, so callers check the size before they index.
std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// A missing or empty file gives an empty string, which makes a substring check fail with a
// readable message.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST_F(HostTest, AnalyticsFileStaysBoundedByDroppingTheOldestHalf) {
    // The limit is 2000 bytes. The action and label fields alone take at least 42 characters a
    // line, so 60 entries need over 2500 and the log has to drop some on the way.
    host::AnalyticsLog log(dataDir() + "analytics.jsonl", false, 2000);
    for (int i = 0; i < 60; ++i) log.logEvent("GAME_EVENT", "ACTION_" + std::to_string(i), "say \"hi\"\n", i, 1, 3, -1);
    log.logScreen("MainMenuScene");
    const auto kept = lines(log.path());
    EXPECT_LE(std::filesystem::file_size(log.path()), 2000u);
    // Rules out a log that stays small by throwing everything away.
    ASSERT_GT(kept.size(), 5u);
    EXPECT_THAT(kept.back(), ::testing::HasSubstr(R"("kind":"screen","name":"MainMenuScene")"));
    // The quotes and the line break in the label stay escaped, so an entry never spreads over two
    // lines and the file can be read line by line.
    EXPECT_THAT(kept[kept.size() - 2], ::testing::HasSubstr(R"("action":"ACTION_59","label":"say \"hi\"\n")"));
    EXPECT_THAT(kept.front(), ::testing::Not(::testing::HasSubstr("ACTION_0\"")));
}

TEST_F(HostTest, RemindersAreKeptInTheirFileAcrossRuns) {
    const std::string path = dataDir() + "notifications.json";
    {
        // No frame runs inside this block, so the store has to write its pending changes when it
        // is destroyed; otherwise the next one would find no file.
        host::NotificationStore store(path);
        store.schedule(24, "Come back", 86400, 1000);
        store.schedule(48, "Two days", 172800, 1000);
        // Scheduling an id again replaces its reminder. The due time is the current time plus the
        // delay: 2000 + 86400 = 88400.
        store.schedule(24, "Come back again", 86400, 2000);
        store.cancel(48);
        store.cancel(72);  // not scheduled: nothing changes
    }
    host::NotificationStore again(path);
    ASSERT_EQ(again.reminders().size(), 1u);
    EXPECT_EQ(again.reminders()[0].id, 24);
    EXPECT_EQ(again.reminders()[0].text, "Come back again");
    EXPECT_EQ(again.reminders()[0].due, 88400);

    // This parses as JSON but has a number for the text, which counts as damage: the store starts
    // empty and the content is kept under a second name. The temporary stream closes at the end of
    // the statement, so the store reads a complete file.
    std::ofstream(path) << "[{\"id\": 1, \"text\": 5}]";
    host::NotificationStore damaged(path);
    EXPECT_TRUE(damaged.reminders().empty());
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
}

// The game reschedules its reminders one call each; the file is written once, when the frame
// that changed them ends.
TEST_F(HostTest, TheRemindersOfAFrameAreWrittenOnceAtItsEnd) {
    const std::string path = dataDir() + "notifications.json";
    host::NotificationStore store(path);
    store.schedule(24, "One day", 86400, 1000);
    store.schedule(48, "Two days", 172800, 1000);
    store.cancel(24);
    EXPECT_FALSE(std::filesystem::exists(path)) << "written at each change";
    // Ending the frame triggers the one write. The 24 reminder was scheduled and cancelled within
    // the same frame, so it never reaches the disk.
    step();
    const std::string written = slurp(path);
    EXPECT_THAT(written, ::testing::HasSubstr("Two days"));
    EXPECT_THAT(written, ::testing::Not(::testing::HasSubstr("One day")));
}

TEST_F(HostTest, DesktopHostAnswersTheGamesMethodsAndNothingElse) {
    host::DesktopHost desktop({});
    const std::string analytics = host::HostBridge::classPath("GoogleAnalyticsAdapter");
    // A call is answered only if class path, method name and signature all match. The three
    // refusals below each break one of them: the signature, the name, then the package.
    EXPECT_TRUE(desktop.callStatic(analytics, "logScreen", "(Ljava/lang/String;)V", {std::string("Rules")}));
    EXPECT_FALSE(desktop.callStatic(analytics, "logScreen", "(I)V", {1}));
    EXPECT_FALSE(desktop.callStatic(analytics, "flush", "()V", {}));
    EXPECT_FALSE(desktop.callStatic("other/pkg/GoogleAnalyticsAdapter", "logScreen", "(Ljava/lang/String;)V", {}));
    EXPECT_TRUE(desktop.callStatic(host::HostBridge::classPath("AppActivity"), "showLocalNotification",
                                   "(Ljava/lang/String;II)V", {std::string("Hi"), 60, 1}));
    // The reminder reaches its file only at the end of a frame.
    step();
    EXPECT_THAT(slurp(dataDir() + "notifications.json"), ::testing::HasSubstr("\"Hi\""));
    EXPECT_THAT(slurp(dataDir() + "analytics.jsonl"), ::testing::HasSubstr("\"Rules\""));
}

TEST_F(HostTest, SimulatedRewardedVideoShowsAnOverlayAndRaisesTheCallbacksInOrder) {
    auto log = std::make_shared<ListenerNode::Log>();
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    auto* listener = new ListenerNode("menu", log);
    scene->addChild(listener);
    // The scene holds its own reference since addChild, so the one from new can go.
    listener->release();
    listener->listenForAds();
    int belowTouches = 0;
    auto* below = eng::EventListenerTouchOneByOne::create();
    // Counts the touch and returns true, so it is also claimed. Any tap that gets past the overlay
    // therefore shows in the counter.
    below->onTouchBegan = [&belowTouches](eng::Touch*, eng::Event*) { return ++belowTouches > 0; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, listener);
    step(1);

    // Declared before the network that uses it, so it is destroyed after it.
    host::HostThread thread;
    host::SimulatedAdNetwork ads(thread, host::SimulatedAdNetwork::Mode::On);
    using Kind = host::SimulatedAdNetwork::Kind;
    EXPECT_FALSE(ads.isAvailable(Kind::Rewarded));
    // Asking too early reports failure code 1, the first entry in the expected log.
    ads.show(Kind::Rewarded);  // not loaded yet
    ads.start();
    // Loading takes real time, not frames, so the test has to sleep; the extra 200 ms is slack for
    // a busy machine.
    std::this_thread::sleep_for(ads.loadTime() + std::chrono::milliseconds(200));
    thread.waitIdle();
    ASSERT_TRUE(ads.isAvailable(Kind::Rewarded));

    ads.show(Kind::Rewarded);
    ASSERT_NE(ads.overlay(), nullptr);
    // Showing uses up the loaded ad, so the next one has to load first.
    EXPECT_FALSE(ads.isAvailable(Kind::Rewarded));
    thread.waitIdle();
    step(2);
    eng::testing::tap(eng::Vec2(480, 270));
    EXPECT_EQ(belowTouches, 0);
    EXPECT_FALSE(ads.overlay()->isClosable());
    // The countdown advances with frames, sixty to a second, plus five to get past the end: 5
    // seconds would take 305 frames.
    step(host::SimulatedAdNetwork::countdownSeconds(Kind::Rewarded) * 60 + 5);
    ASSERT_TRUE(ads.overlay()->isClosable());
    thread.waitIdle();
    step(3);  // the reward is credited while the player still looks at the overlay
    // Copied before the tap, because the tap takes the overlay away.
    const eng::Rect close = ads.overlay()->closeButtonRect();
    eng::testing::tap(eng::Vec2(close.getMidX(), close.getMidY()));
    EXPECT_EQ(ads.overlay(), nullptr);
    thread.waitIdle();
    step(3);
    EXPECT_EQ(belowTouches, 0);
    // The reward is raised when the countdown ends, not when the overlay closes, so the crediting
    // comes before the dismiss.
    EXPECT_THAT(texts(*log), ::testing::ElementsAre("menu: rewardedOnFail 1", "menu: rewardedOnShow",
                                                    "menu: rewardedOnComplete", "menu: rewardedOnReward 1",
                                                    "menu: credited", "menu: rewardedOnDismiss"));
    EXPECT_EQ(eng::testing::SceneQuery::find(scene, "AdOverlay"), nullptr);
}

TEST_F(HostTest, SimulatedAdsCanBeOffOrFailing) {
    auto log = std::make_shared<ListenerNode::Log>();
    eng::RefPtr<ListenerNode> listener(new ListenerNode("menu", log));
    listener->release();
    listener->listenForAds();
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    step(1);
    using Kind = host::SimulatedAdNetwork::Kind;
    host::HostThread thread;
    host::SimulatedAdNetwork off(thread, host::SimulatedAdNetwork::Mode::Off);
    host::SimulatedAdNetwork failing(thread, host::SimulatedAdNetwork::Mode::Fail);
    off.start();
    failing.start();
    // A failing network still loads and reports an ad as available; the failure comes only at show
    // time, with code 2 and no overlay.
    std::this_thread::sleep_for(failing.loadTime() + std::chrono::milliseconds(200));
    thread.waitIdle();
    EXPECT_FALSE(off.isAvailable(Kind::Interstitial));
    ASSERT_TRUE(failing.isAvailable(Kind::Interstitial));
    failing.show(Kind::Interstitial);
    EXPECT_EQ(failing.overlay(), nullptr);
    thread.waitIdle();
    step(2);
    EXPECT_THAT(texts(*log), ::testing::Contains("menu: interstitialOnFail 2"));
    host::SimulatedAdNetwork::Mode mode;
    EXPECT_TRUE(host::SimulatedAdNetwork::parseMode("slow", mode));
    EXPECT_EQ(mode, host::SimulatedAdNetwork::Mode::Slow);
    EXPECT_FALSE(host::SimulatedAdNetwork::parseMode("sometimes", mode));
}

TEST_F(HostTest, AddressesTheGameOpensAreRecordedShownAndOpenedWithoutAShell) {
    QuietApplication app;
    std::vector<std::vector<std::string>> started;
    // The command arrives as separate arguments, so no shell gets to interpret the address.
    // Recording it and returning true keeps a real browser from starting.
    app.setSpawner([&started](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    step(1);
    {
        host::DesktopHost desktop({});
        desktop.start(app);
        EXPECT_TRUE(app.openURL("https://store.example/hearts"));
        // An address with blanks or shell characters is refused before the spawner is reached, and
        // so is an empty one; the single recorded start below confirms both.
        EXPECT_FALSE(app.openURL("https://store.example/a b; rm -rf ~"));
        EXPECT_FALSE(app.openURL(""));
        EXPECT_NE(eng::testing::SceneQuery::find(scene, "HostToast"), nullptr);
    }
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://store.example/hearts"}));
    EXPECT_THAT(slurp(dataDir() + "analytics.jsonl"),
                ::testing::HasSubstr(R"("action":"openAddress","detail":"https://store.example/hearts")"));
    // The host gone, the application opens addresses its own way again.
    EXPECT_TRUE(app.openURL("https://store.example/again"));
    // The second address went straight to the application's own spawner, because the destroyed
    // host had withdrawn its handler.
    EXPECT_EQ(started.size(), 2u);
    // Four seconds' worth of frames, after which the toast must have removed itself.
    step(4 * 60);
    EXPECT_EQ(eng::testing::SceneQuery::find(scene, "HostToast"), nullptr);
}

TEST_F(HostTest, AnAdStillOnScreenWhenTheNetworkGoesIsTakenDownQuietly) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    step(1);
    host::HostThread thread;
    {
        // Destroyed at the end of this block with its overlay still up, so the overlay has to
        // leave the scene with it.
        host::SimulatedAdNetwork ads(thread, host::SimulatedAdNetwork::Mode::On);
        ads.start();
        std::this_thread::sleep_for(ads.loadTime() + std::chrono::milliseconds(200));
        thread.waitIdle();
        ads.show(host::SimulatedAdNetwork::Kind::Interstitial);
        ASSERT_NE(eng::testing::SceneQuery::find(scene, "AdOverlay"), nullptr);
    }
    EXPECT_EQ(eng::testing::SceneQuery::find(scene, "AdOverlay"), nullptr);
    // Callbacks already on their way get their turn after the network is gone and must not touch
    // it.
    thread.waitIdle();
    step(2);
}
