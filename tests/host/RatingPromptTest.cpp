/*
 * Follows the rating prompt through launches, requests, answers and version changes. A launch
 * recreates the prompt object while its counters stay in the key-value store, which is how several
 * runs of the program fit into one test. A configuration has to be written before the first launch
 * that should read it. Opened addresses and review events are captured in lists instead of leaving
 * the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "HostFixture.h"
#include "app/IncentivizedReview.h"
#include "app/RateView.h"
#include "app/SpriteSheets.h"
#include "app/ThirdPartyManager.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "support/QuietApplication.h"

namespace {

class RatingPrompt : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        IncentivizedReview::resetForTesting();
        // The address is the last argument of the command, and nothing is really started.
        app.setSpawner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        ThirdPartyManager::getInstance()->setSink([this](const ThirdPartyManager::Event& e) {
            if (e.category == "REVIEW_EVENT") reviewEvents.push_back(e.label);
        });
        Operations::ImageFileAdd("common-1.plist");
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step(1);
    }
    void TearDown() override {
        // The prompt goes first, while the profile and the engine are still there.
        IncentivizedReview::resetForTesting();
        HostTest::TearDown();
    }

    void configure(const std::string& url) {
        std::ofstream(dataDir() + "review_config.json")
            << R"({"android": {"LaunchLimit": 3, "UserEventLimit": 2, "LaunchForReminding": 2, "Reward": 50, "Url": ")"
            << url << R"("}})";
        // The data directory is put at the front of the search order, so this configuration is
        // found before any other of that name.
        eng::FileUtils::getInstance()->addSearchPath(dataDir(), true);
    }
    // A new run of the program: the start-up work creates the prompt and counts the launch.
    void launch() {
        // Only the object is dropped. The stored counters survive, so three calls bring
        // IR_NumberOfLaunch to 3.
        IncentivizedReview::resetForTesting();
        ThirdPartyManager::getInstance()->preload();
    }
    bool ask(bool allowed = true) { return ThirdPartyManager::getInstance()->showReview(scene, allowed); }
    RateView* popup() const { return dynamic_cast<RateView*>(scene->getChildByName("RateView")); }
    // The fallback of -99 tells a key that was never written from a stored 0.
    static int stored(const char* key) { return eng::KeyValueStore::getInstance()->getIntegerForKey(key, -99); }
    static bool flag(const char* key) { return eng::KeyValueStore::getInstance()->getBoolForKey(key, false); }
    void press(const char* button) {
        auto* item = dynamic_cast<eng::MenuItemSprite*>(eng::testing::SceneQuery::find(scene, std::string(button)));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(item, nullptr) << button;
        item->activate();
        step(1);
    }

    QuietApplication app;
    eng::Scene* scene = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> reviewEvents;
};

}  // namespace

TEST_F(RatingPrompt, DueAfterEnoughLaunchesAndEventsThenNoTwiceEndsIt) {
    configure("https://store.example/hearts");
    launch();
    EXPECT_EQ(stored("IR_NumberOfLaunch"), 1);
    // Each request counts as one event, whether or not it shows anything.
    EXPECT_FALSE(ask());
    EXPECT_FALSE(ask());  // 2 events, but 1 launch of 3
    launch();
    launch();
    EXPECT_EQ(stored("IR_NumberOfLaunch"), 3);
    EXPECT_TRUE(ask(false));  // due, but not allowed here: nothing shown, the event still counts
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(stored("IR_SignificantEventCount"), 3);
    // Four events and three launches now meet the limits of 2 and 3.
    EXPECT_TRUE(ask());
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getLocalZOrder(), INT_MAX);
    EXPECT_THAT(reviewEvents, ::testing::ElementsAre("ON_DISPLAY"));

    // The first refusal sets both counters back to 0 and switches to reminder mode, where 2
    // launches are enough instead of 3.
    press("noButton");
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(flag("IR_InReminderMode"));
    EXPECT_EQ(stored("IR_NumberOfLaunch"), 0);
    EXPECT_EQ(stored("IR_SignificantEventCount"), 0);
    launch();
    EXPECT_FALSE(ask());
    EXPECT_FALSE(ask());  // 2 events, 1 launch of 2
    launch();
    EXPECT_TRUE(ask(false));

    // The previous request was not allowed to show the popup, so the second refusal is given
    // directly. It sets the rated flag too, which is what stops all further prompts.
    IncentivizedReview::getInstance()->userChoseOption(false);
    EXPECT_TRUE(flag("IR_UserRated"));
    EXPECT_FALSE(flag("IR_InReminderMode"));
    for (int i = 0; i < 3; ++i) launch();
    EXPECT_FALSE(ask());
    // The answer set the count back to 0, and the one request since then made it 1.
    EXPECT_EQ(stored("IR_SignificantEventCount"), 1);  // still counted
    EXPECT_TRUE(opened.empty());
}

TEST_F(RatingPrompt, RateOpensTheStoreOnceAndNeverAsksAgainEvenAfterAnUpdate) {
    configure("https://store.example/hearts");
    for (int i = 0; i < 3; ++i) launch();
    // The first request makes one event of the two needed; the second one brings up the popup.
    ask();
    ASSERT_TRUE(ask());
    press("rateButton");
    EXPECT_EQ(popup(), nullptr);
    EXPECT_THAT(opened, ::testing::ElementsAre("https://store.example/hearts"));
    EXPECT_THAT(reviewEvents, ::testing::ElementsAre("ON_DISPLAY", "ON_RATE"));
    // A version change starts the counters afresh, but it must not clear the rated flag, so even
    // five more launches leave the prompt silent.
    app.setVersionOverride("9.9.9");
    for (int i = 0; i < 5; ++i) launch();
    EXPECT_FALSE(ask());
    EXPECT_FALSE(ask());
}

TEST_F(RatingPrompt, ANewVersionStartsTheCountAfreshUnlessRated) {
    configure("https://store.example/hearts");
    for (int i = 0; i < 4; ++i) launch();
    // With four launches and at least five events the prompt would be due, so the refusal at the
    // end can only come from the reset.
    IncentivizedReview::getInstance()->userMadeSignificantEvent(5);
    app.setVersionOverride("2.0.0");
    launch();
    // The reset comes before the launch is counted, which leaves 1 rather than 0 or 5.
    EXPECT_EQ(stored("IR_NumberOfLaunch"), 1);
    EXPECT_EQ(stored("IR_SignificantEventCount"), 0);
    EXPECT_FALSE(flag("IR_InReminderMode"));
    EXPECT_FALSE(ask());
}

TEST_F(RatingPrompt, AnEmptyStoreAddressIsSkippedButTheRatingIsKept) {
    configure("");
    for (int i = 0; i < 3; ++i) launch();
    ask();
    ASSERT_TRUE(ask());
    // An empty address must not reach the spawner, yet the answer still counts as a rating.
    press("rateButton");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(flag("IR_UserRated"));
}

TEST_F(RatingPrompt, ADamagedConfigurationMakesThePromptDueAtEveryRequest) {
    // The text breaks off in the middle, so no limits can be read and launchLimit stays 0; the
    // very first request is then due.
    std::ofstream(dataDir() + "review_config.json") << "{\"android\": ";
    eng::FileUtils::getInstance()->addSearchPath(dataDir(), true);
    launch();
    EXPECT_EQ(IncentivizedReview::getInstance()->launchLimit, 0);
    EXPECT_EQ(stored("IR_NumberOfLaunch"), 1);  // set by the new-version reset only
    EXPECT_TRUE(ask(false));
}

TEST_F(RatingPrompt, ButtonTextsAreSmallerInGermanAndPortuguese) {
    configure("https://store.example/hearts");
    // The first element is spelled out as a pair because the type of the list is deduced from it.
    for (const auto& [language, size] : {std::pair{"de", 20.f}, {"pt", 20.f}, {"en", 30.f}, {"tr", 30.f}}) {
        app.setLanguageOverride(language);
        // Shows the popup directly, past the counters, so each language needs just one call.
        IncentivizedReview::getInstance()->show(true, nullptr, true);
        RateView* view = popup();
        ASSERT_NE(view, nullptr);
        bool found = false;
        eng::Node* panel = eng::testing::SceneQuery::find(view, "panel");
        ASSERT_NE(panel, nullptr);
        for (eng::Node* n : panel->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(n); label && label->getGlobalZOrder() == 1600.f) {
                EXPECT_EQ(label->getFontSize(), size) << language;
                found = true;
            }
        // Without this the loop would pass even if no label had the layer number it looks for.
        EXPECT_TRUE(found) << language;
        // The popup is looked up by name, so the old one has to go before the next language.
        view->removeFromParent();
    }
}
