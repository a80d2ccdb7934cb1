/*
 * Plays visits to a substitute menu and checks which of two prompts appears, privacy or ad
 * consent, and what each answer leaves in the store. The decision rests on the stored answer, on
 * whether the player has won, and on the date of the first decline, measured against a clock the
 * tests move by hand. A visit decides first and lays out second; the decision alone creates just
 * an empty node. Each visit makes a new scene and a new ConsentPrompts, so what carries over
 * between visits is the stored profile.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Common/WallClock.h"
#include "Common/timerOperations.h"
#include "LobbyTest.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "lobby/ConsentPrompts.h"
#include "widgets/PopUp.h"

namespace {

using Prompt = ConsentPrompts::Prompt;

// The prompts on a stand-in for the main menu: each visit decides, then lays the prompt out.
class ConsentPromptsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // A player who was never asked.
        profile.reset();
        // The old profile is released first. A plain assignment would construct the new one while
        // the old one still existed and destroy the old one afterwards.
        profile = std::make_unique<InMemoryProfile>();
        // Records the command line and reports success, so the link buttons can be checked without
        // starting a browser.
        app.setSpawner([this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
        eng::Director::getInstance()->setFrameSize(eng::Size(960, 540));
        eng::Director::getInstance()->setDesignResolutionSize(960, 540);
    }
    // A main-menu visit: set-up, then its layout pass.
    void visit() {
        scene = eng::Scene::create();
        menu = eng::Node::create();
        scene->addChild(menu);
        eng::Director::getInstance()->replaceScene(scene);
        // The new scene has to be running before the prompts are attached to its menu.
        step();
        prompts = std::make_unique<ConsentPrompts>(menu);
        prompts->decide();
        layOut();
    }
    void layOut() {
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        // The consent prompt is tried only if there was no privacy prompt to build, so one pass
        // lays out one of them at most.
        if (!prompts->rebuild(Prompt::Privacy, visible)) prompts->rebuild(Prompt::Consent, visible);
    }
    // The open prompt: "privacy", "consent" or "".
    std::string shown() const {
        const bool privacy = menu->getChildByName(ConsentPrompts::kPrivacyNode);
        const bool consent = menu->getChildByName(ConsentPrompts::kConsentNode);
        // No test expects "both", so opening the two prompts together fails whichever comparison
        // is made.
        return privacy ? (consent ? "both" : "privacy") : consent ? "consent" : "";
    }
    PopUp* open() const { return prompts->privacyPopup ? prompts->privacyPopup : prompts->consentPopup; }
    // Button 0 declines, 1 accepts and 2 opens the link. A failed assertion in here ends this
    // helper, not the calling test.
    void press(int index) {
        ASSERT_NE(open(), nullptr);
        tapOn(open()->buttons.at(index));
        step();
    }
    int answer() { return stored("PRIVACY_POLICY_ACCEPTED"); }
    int asked(const std::string& action) const {
        int n = 0;
        for (const auto& e : events) n += e.action == action;
        return n;
    }

    eng::Scene* scene = nullptr;
    eng::Node* menu = nullptr;
    std::unique_ptr<ConsentPrompts> prompts;
    std::vector<std::vector<std::string>> started;
};

TEST_F(ConsentPromptsTest, WhichPromptAVisitAsks) {
    // An empty optional leaves the key unset, as for a new player. The times are worked out from
    // the clock when the table is built, so moving the clock inside the loop does not shift later
    // cases. The wait is exactly one day: 86399 s is too early, 86400 s is enough.
    struct Case {
        const char* what;
        std::optional<int> stored;
        int firstWon;
        std::time_t declined, visit;
        const char* expected;
    } cases[] = {
        {"a new player", std::nullopt, 0, 0, now, "privacy"},
        {"unanswered, a win means nothing", -1, 1, 0, now, "privacy"},
        {"declined, never won", 0, 0, now - 5 * 86400, now, ""},
        {"declined, won, within the day", 0, 1, now - 86399, now, ""},
        {"declined, won, a day later", 0, 1, now - 86400, now, "consent"},
        {"accepted", 1, 1, now - 5 * 86400, now, ""},
        {"both declined", -2, 1, now - 5 * 86400, now, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        if (c.stored) kv()->setIntegerForKey("PRIVACY_POLICY_ACCEPTED", *c.stored);
        kv()->setIntegerForKey("FIRST_WON", c.firstWon);
        // The date is stamped from the current clock, so the clock goes back to the decline,
        // stamps it, and then moves on to the visit.
        now = c.declined;
        timerOperations::setCurrentDate();
        now = c.visit;
        events.clear();
        visit();
        EXPECT_EQ(shown(), c.expected);
        // The comparison yields 0 or 1, so this demands exactly one event when the prompt is
        // expected and none otherwise.
        EXPECT_EQ(asked("PRIVACY_POLICY_ASKED"), std::string(c.expected) == "privacy");
        EXPECT_EQ(asked("PRIVACY_POLICY_ASKED2"), std::string(c.expected) == "consent");
        if (open()) {
            EXPECT_EQ(open()->titleLabel->getString(),
                      std::string(c.expected) == "privacy" ? "Privacy Policy" : "Personalize Your Ad Experience");
        }
    }
}

TEST_F(ConsentPromptsTest, DeclineThenWinThenDeclineAgain) {
    visit();
    ASSERT_EQ(shown(), "privacy");
    press(2);  // the link
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(started[0].size(), 2u);
    EXPECT_EQ(started[0][0], "xdg-open");
    EXPECT_EQ(started[0][1].rfind("https://", 0), 0u) << started[0][1];
    EXPECT_EQ(shown(), "privacy") << "the link leaves the prompt open";
    // This is what reading an unset key gives here: following the link has not stored an answer.
    EXPECT_EQ(answer(), -12345);

    EXPECT_TRUE(prompts->declineOpen());  // the back key
    step();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(answer(), 0);
    EXPECT_EQ(lastEvent("PRIVACY_POLICY_DENIED")->category, "PRIVACY_POLICY");
    // Nothing is open any more, so the call reports false and the back key is left for the menu to
    // use.
    EXPECT_FALSE(prompts->declineOpen());

    // Three days is well past the one-day wait, which leaves the missing win as the reason for
    // silence.
    now += 3 * 86400;
    visit();
    EXPECT_EQ(shown(), "") << "no win yet";
    kv()->setIntegerForKey("FIRST_WON", 1);
    // Taken before the second decline. The clock is three days past the first one, so a rewritten
    // date would show up as another day.
    const int savedDay = stored("saved_time_day");
    visit();
    ASSERT_EQ(shown(), "consent");
    EXPECT_EQ(open()->titleLabel->getString(), "Personalize Your Ad Experience");

    // A rotation builds it again and asks nothing again.
    layOut();
    EXPECT_EQ(shown(), "consent");
    EXPECT_EQ(asked("PRIVACY_POLICY_ASKED2"), 1);
    press(2);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1][0], "xdg-open");
    EXPECT_NE(started[1][1], started[0][1]) << "the ad network's own page";
    open()->buttonClicked(nullptr, 7);  // an index it does not have
    EXPECT_EQ(shown(), "consent");
    press(0);
    // The second decline is stored as -2 rather than 0, which ends the questions for good: the
    // visit a month later asks nothing despite the win.
    EXPECT_EQ(answer(), -2);
    EXPECT_EQ(stored("FIRST_WON"), 1);
    EXPECT_EQ(stored("saved_time_day"), savedDay) << "the second decline keeps the first one's date";
    now += 30 * 86400;
    visit();
    EXPECT_EQ(shown(), "");
}

TEST_F(ConsentPromptsTest, AcceptingEndsTheQuestions) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "the ad-consent prompt" : "the privacy prompt");
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        if (second) {
            kv()->setIntegerForKey("PRIVACY_POLICY_ACCEPTED", 0);
            kv()->setIntegerForKey("FIRST_WON", 1);
            // Steps back two days to stamp the decline and then returns, so the wait is over by
            // the time of the visit.
            now -= 2 * 86400;
            timerOperations::setCurrentDate();
            now += 2 * 86400;
        }
        visit();
        ASSERT_EQ(shown(), second ? "consent" : "privacy");
        press(1);
        EXPECT_EQ(answer(), 1);
        EXPECT_NE(lastEvent(second ? "PRIVACY_POLICY_ACCEPTED2" : "PRIVACY_POLICY_ACCEPTED"), nullptr);
        EXPECT_EQ(shown(), "");
        // Both pointers are cleared along with the popup; open() and the back key rely on null
        // meaning that no prompt is showing.
        EXPECT_EQ(prompts->privacyPopup, nullptr);
        EXPECT_EQ(prompts->consentPopup, nullptr);
        now += 60 * 86400;
        visit();
        EXPECT_EQ(shown(), "");
    }
}

// A prompt laid out while the gift popup is open stays an empty node: it takes no touch and
// answers nothing until the layout after the popup builds it.
TEST_F(ConsentPromptsTest, TheEmptyNodeWaitsForTheLayout) {
    scene = eng::Scene::create();
    menu = eng::Node::create();
    scene->addChild(menu);
    eng::Director::getInstance()->replaceScene(scene);
    step();
    prompts = std::make_unique<ConsentPrompts>(menu);
    // The same steps as visit(), but without the layout, to look at the state in between.
    prompts->decide();
    ASSERT_EQ(shown(), "privacy");
    EXPECT_TRUE(prompts->privacyPopup->buttons.empty());
    EXPECT_EQ(prompts->privacyPopup->getChildrenCount(), 0u);
    layOut();
    EXPECT_EQ(prompts->privacyPopup->buttons.size(), 3u);
    // After the build, the name lookup and the stored pointer must still lead to the same node,
    // since the tests and the class each use one of them.
    EXPECT_EQ(menu->getChildByName(ConsentPrompts::kPrivacyNode), prompts->privacyPopup);
}

}  // namespace
