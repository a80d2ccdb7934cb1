/*
 * Works the settings screen by synthetic touch and follows each option from the key-value store
 * through the settings record to the control, its label and the engine, and back again through a
 * simulated restart. The order matters: keys are stored first, restart rebuilds the record from
 * them, and only then is the screen opened on it. One table-driven test covers the controls; the
 * others check the slider arithmetic by itself, how stored options are shown on opening, and the
 * layout after a turn. The wall clock is replaced where reminder delays depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <optional>

#include "Common/WallClock.h"
#include "Common/timerOperations.h"
#include "ScreenTest.h"
#include "app/Localization.h"
#include "app/OptionControls.h"
#include "app/Settings.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "host/RecordingHost.h"
#include "screens/SettingsScene.h"

namespace {

using eng::testing::SceneQuery;

// The instance is asked for on each call and not kept, because the table test replaces the profile
// for every row.
eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

class SettingsSceneTest : public ScreenTest {
protected:
    void TearDown() override {
        // The replaced clock is global, so it is taken out here even when a test ended early on a
        // failed assertion.
        WallClock::setSource(nullptr);
        ScreenTest::TearDown();
    }
    SettingsScene* screen() { return layer<SettingsScene>("SettingsScene"); }
    // The profile as the next start reads it, after the keys were stored.
    static void restart() {
        delete settings;
        settings = new Settings();
    }
    // Moves a slider's ball straight to a step, in one move, as a finger would.
    static void slide(eng::ui::Slider* slider, int percent) {
        const eng::Size size = slider->getContentSize();
        // Turns a step into a world point at half the slider's height: step 3 of 4 lies at three
        // quarters of the width. Converting from node space takes the slider's scale and scroll
        // position into account.
        auto at = [&](int p) {
            return slider->convertToWorldSpace(
                eng::Vec2(size.width * static_cast<float>(p) / static_cast<float>(slider->getMaxPercent()),
                          size.height / 2.f));
        };
        // The touch starts where the ball stands now, so the single move that follows goes from
        // the current step to the target without stopping at the steps between.
        eng::testing::touchDown(at(slider->getPercent()));
        eng::testing::touchMove(at(percent));
        eng::testing::touchUp(at(percent));
    }
};

// Every control of the screen, worked by touch on the screen itself: what is stored, what the
// record holds, what the control then shows, how many clicks are heard, which reminders are
// asked for and the frame interval, all right after the touch.
TEST_F(SettingsSceneTest, EveryControlStoresAndAppliesItsOptionAtOnce) {
    // Switching reminders off cancels all five ids, including the gift's id 1, and shows nothing.
    const std::vector<std::string> cancelAll = {"cancel 1", "cancel 24", "cancel 48", "cancel 72", "cancel 168"};
    // The daily ids are hours and the delays are the same spans in seconds: 24 * 3600 = 86400, and
    // 168 * 3600 = 604800. Each is cancelled before it is shown again, so switching on twice
    // leaves no duplicates.
    const std::vector<std::string> daily = {"cancel 24", "show 24 86400", "cancel 48", "show 48 172800",
                                            "cancel 72", "show 72 259200", "cancel 168", "show 168 604800"};
    std::vector<std::string> withGift = {"cancel 1", "show 1 1200"};
    withGift.insert(withGift.end(), daily.begin(), daily.end());
    // A gift that is already due is cancelled without a new reminder, since there is no time left
    // to wait for.
    std::vector<std::string> giftDue = {"cancel 1"};
    giftDue.insert(giftDue.end(), daily.begin(), daily.end());

    using Field = std::function<double()>;
    // One touch on one control with everything expected of it. Optional members switch their check
    // off when left at the default: a null frame or label, no reminders, an fps of 0, an empty
    // backText. An empty reminders list would be different from none, as it would demand that the
    // host was asked for nothing.
    struct Row {
        const char* what;
        const char* control;
        int percent;  // the slider's new step; -1 for a tap
        const char* key;
        double before;
        double after;
        Field field;  // the record's value as stored; none for sound, which only the store holds
        const char* frame = nullptr;
        eng::Label* SettingsScene::*label = nullptr;
        std::string text = {};
        std::optional<std::vector<std::string>> reminders = std::nullopt;
        int giftLeft = -1;  // seconds left of the hourly gift; 0 for due, -1 untouched
        double fps = 0.0;   // the frame rate the engine must run at right after
        std::string backText = {};  // a slider moved back to where it stood: its label then
    };
    // These read through the global pointer at the moment of the call, so the same function serves
    // before and after restart. Flags convert to 0 or 1 and can be compared with the stored
    // integer.
    const Field jack = [] { return settings->jackOfDiamonds; };
    const Field pass = [] { return settings->passCards; };
    const Field queen = [] { return settings->queenOfSpades; };
    const Field hearts = [] { return settings->firstRoundHearts; };
    const Field anims = [] { return settings->showAnimations; };
    const Field reminder = [] { return settings->notificationsOn; };
    const Field throwing = [] { return settings->throwMode; };
    // The stored number runs opposite to the flag: key value 0 means the moon shot adds to the
    // opponents, 1 means it does not. Turning it round here lets the row use one number for both.
    const Field moon = [] { return settings->moonShotAddsToOpponents ? 0 : 1; };
    const Field speed = [] { return settings->gameSpeed; };
    // Despite its name the field holds frames per second, 30 to 60; the engine is given the
    // inverse.
    const Field rate = [] { return settings->animationInterval; };
    const char* on = OptionControls::kOnFrame;
    const char* off = OptionControls::kOffFrame;
    const char* chosen = OptionControls::kChosenFrame;

    // Every row starts from its own fresh profile, so rows can be added or reordered freely. A
    // slider row needs a before value off its target step, or the slide would apply nothing: the
    // last one starts at 46, step 8, to reach 30 at step 0. The speed rows start at 6, step 3 of
    // the range 3 to 7, which is shown as 4x.
    const Row rows[] = {
        // The click before the volume drops is heard; the one after it is not.
        {"sound off", "soundSwitch", -1, "sound", 1, 0, nullptr, off},
        // Now the first click falls silent and the second one is heard.
        {"sound on", "soundSwitch", -1, "sound", 0, 1, nullptr, on},
        {"reminders off", "notificationSwitch", -1, "notification", 1, 0, reminder, off, nullptr, {}, cancelAll},
        {"reminders on, gift in 1200 s", "notificationSwitch", -1, "notification", 0, 1, reminder, on, nullptr, {},
         withGift, 1200},
        {"reminders on, gift due", "notificationSwitch", -1, "notification", 0, 1, reminder, on, nullptr, {},
         giftDue, 0},
        {"jack of diamonds", "jackOfDiamondsSwitch", -1, "jack_of_diamonds", 0, 1, jack, on},
        {"passing", "passCardsSwitch", -1, "pass_cards", 1, 0, pass, off},
        {"queen breaks hearts", "queenOfSpadesSwitch", -1, "queen_of_spades", 0, 1, queen, on},
        {"hearts in the first trick", "firstRoundHeartsSwitch", -1, "first_round_hearts", 1, 0, hearts, off},
        {"animations", "animationsSwitch", -1, "showanimations", 1, 0, anims, off},
        {"throw to double tap", "throwSwitch", -1, "throw", 1, 2, throwing, on, &SettingsScene::throwDescLabel,
         Localization::localize("THROW_DESC_DOUBLE_TAP")},
        {"throw back to tap", "throwSwitch", -1, "throw", 2, 1, throwing, off, &SettingsScene::throwDescLabel,
         Localization::localize("THROW_DESC_TAP")},
        {"-26", "shooterMinusButton", -1, "shooters_choice", 0, 1, moon, chosen, &SettingsScene::shooterDescLabel,
         Localization::localize("SHOOTERS_CHOICE_DESC_26MINUS")},
        {"+26", "shooterPlusButton", -1, "shooters_choice", 1, 0, moon, chosen, &SettingsScene::shooterDescLabel,
         Localization::localize("SHOOTERS_CHOICE_DESC_26PLUS")},
        // Chosen already: stored again and clicked, nothing else changes.
        {"+26 again", "shooterPlusButton", -1, "shooters_choice", 0, 0, moon, chosen, &SettingsScene::shooterDescLabel,
         Localization::localize("SHOOTERS_CHOICE_DESC_26PLUS")},
        {"speed to the right end and back", "gameSpeedSlider", 4, "game_speed", 6, 7, speed, nullptr,
         &SettingsScene::gameSpeedValueLabel, "5x", std::nullopt, -1, 0.0, "4x"},
        {"speed to the left end", "gameSpeedSlider", 0, "game_speed", 6, 3, speed, nullptr,
         &SettingsScene::gameSpeedValueLabel, "1x"},
        {"frame rate step 11 and back", "animationIntervalSlider", 11, "animationInterval", 30, 52, rate, nullptr,
         &SettingsScene::animationIntervalValueLabel, "68%", std::nullopt, -1, 52, "0%"},
        {"frame rate step 10", "animationIntervalSlider", 10, "animationInterval", 30, 50, rate, nullptr,
         &SettingsScene::animationIntervalValueLabel, "60%", std::nullopt, -1, 50},
        {"frame rate step 15", "animationIntervalSlider", 15, "animationInterval", 30, 60, rate, nullptr,
         &SettingsScene::animationIntervalValueLabel, "100%", std::nullopt, -1, 60},
        {"frame rate step 0", "animationIntervalSlider", 0, "animationInterval", 46, 30, rate, nullptr,
         &SettingsScene::animationIntervalValueLabel, "0%", std::nullopt, -1, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string key = row.key;
        const bool floatKey = key == "animationInterval";
        // The old profile is destroyed before the next is built. A plain assignment would build
        // the new one first and run the old one's destructor after it.
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        // The frame rate is stored as a float and the other options as integers, so writing and
        // reading both branch on the key.
        if (floatKey)
            store().setFloatForKey(key, static_cast<float>(row.before));
        else
            store().setIntegerForKey(key, static_cast<int>(row.before));
        constexpr std::time_t noon = 1781870400;  // mid-month, so no month boundary intervenes
        WallClock::setSource([] { return noon; });
        if (row.giftLeft == 0) timerOperations::forceTimeIsUp(&store(), 3600.f, "");
        // A row with -1 takes neither branch and leaves the gift's timer alone.
        if (row.giftLeft > 0) {
            // Started at noon and left by the main menu with what remained then.
            timerOperations::calculateTimeLeft(&store(), 3600.f, "");
            // The remainder of 3000 is deliberately stale. With 1200 seconds left the clock moves
            // on by 3600 - 1200 = 2400, and the reminder must carry 1200, so a delay taken from
            // the stored number would fail.
            store().setIntegerForKey("time", 3000);
            const int passed = 3600 - row.giftLeft;
            WallClock::setSource([passed] { return noon + passed; });
        }
        // The record has to be rebuilt after the keys are written and before the screen is built
        // from it.
        restart();
        open("settings", 540, 960);
        // Drops host calls made while opening, so the list compared later starts at the touch. The
        // clicks were already cleared by open.
        recording->clearCalls();

        auto* control = SceneQuery::find("SettingsScene/" + std::string(row.control));
        ASSERT_NE(control, nullptr);
        // The content is taller than the view, so the control is brought into view before a touch
        // is aimed at its centre.
        reveal(control);
        auto* slider = dynamic_cast<eng::ui::Slider*>(control);
        // Read before the slide, because it is the step that the move back returns to.
        const int start = slider ? slider->getPercent() : -1;
        if (row.percent < 0)
            tapOn(control);
        else
            slide(slider, row.percent);

        // Shared by the first change and the move back, so both are held to the same checks. The
        // expected values come in as arguments because they swap between the two.
        auto expectApplied = [&](double value, const std::string& text, double fps) {
            // No row expects -1, so a key that was never stored fails here and is not mistaken for
            // an option that is off.
            const double stored = floatKey ? store().getFloatForKey(key, -1.f) : store().getIntegerForKey(key, -1);
            EXPECT_EQ(stored, value);
            if (row.field) {
                EXPECT_EQ(row.field(), value);
            }
            if (row.label) {
                EXPECT_EQ((screen()->*row.label)->getString(), text);
            }
            // Exactly one click per change: silence and a double click both fail.
            EXPECT_EQ(clicks(), 1);
            if (fps > 0) {
                EXPECT_DOUBLE_EQ(eng::Director::getInstance()->getAnimationInterval(), 1.0 / fps);
            }
        };
        expectApplied(row.after, row.text, row.fps);
        if (row.frame) {
            EXPECT_EQ(dynamic_cast<eng::Sprite*>(control)->getSpriteFrameName(), row.frame);
        }
        if (row.reminders) {
            EXPECT_EQ(reminders(), *row.reminders);
        }
        // Back to where it stood, in the same visit: that step applies too.
        if (!row.backText.empty()) {
            SCOPED_TRACE("moved back");
            // Without this the click of the first slide would be counted again and the expected
            // single click would become two.
            clearSounds();
            slide(slider, start);
            // The way back expects the starting value everywhere. For the frame rate row that is
            // 30, so the engine must run at an interval of 1/30 again.
            expectApplied(row.before, row.backText, row.fps > 0 ? row.before : 0.0);
        }
        // Sound has no field in the record, so its effect is checked on the engine's volume: above
        // zero exactly when the option ended on.
        if (key == "sound") {
            EXPECT_EQ(eng::AudioEngine::getEffectsVolume() > 0.f, row.after == 1);
        }
        // The next start reads what was stored, with the same meaning.
        if (row.field) {
            restart();
            // A row that moved back has stored its starting value last, so that is what the new
            // record must hold.
            EXPECT_EQ(row.field(), row.backText.empty() ? row.after : row.before);
        }
    }
}

// The mapping both settings panels share, against values worked out by hand.
TEST_F(SettingsSceneTest, SliderStepsMapToWholeValuesAndShownPercents) {
    // The percents rise by 6 up to step 10, which gives 60, and by 8 after it, reaching 100 at
    // step 15. A single linear formula would not produce this table.
    const int shown[] = {0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 68, 76, 84, 92, 100};
    for (int p = 0; p <= 15; ++p) {
        EXPECT_DOUBLE_EQ(OptionControls::sliderValue(p, 15, 30, 60), 30 + 2 * p);
        EXPECT_EQ(OptionControls::frameRateText(p), std::to_string(shown[p]) + "%");
    }
    for (int p = 0; p <= 4; ++p) EXPECT_DOUBLE_EQ(OptionControls::sliderValue(p, 4, 3, 7), 3 + p);
    // Step 9 of 4 would give 3 + 9 = 12 by the plain formula; the result stops at 7.
    EXPECT_DOUBLE_EQ(OptionControls::sliderValue(9, 4, 3, 7), 7) << "never past the high end";
    // Within one whole value nothing is applied, whichever side it is approached from.
    EXPECT_FALSE(OptionControls::sliderStep(3, 4, 3, 7, 6.0));
    // Step 3 stands for 6. A current value of 6.9 is 0.9 away and yields nothing, while 5.0 in the
    // next check is a full 1 away and yields 6.
    EXPECT_FALSE(OptionControls::sliderStep(3, 4, 3, 7, 6.9));
    EXPECT_EQ(OptionControls::sliderStep(3, 4, 3, 7, 5.0), 6.0);
    // Step 7 of 15 stands for 30 + 2 * 7 = 44, exactly one below the current 45, so it is applied.
    EXPECT_EQ(OptionControls::sliderStep(7, 15, 30, 60, 45.f), 44.0);
}

TEST_F(SettingsSceneTest, OpensShowingTheStoredOptions) {
    store().setIntegerForKey("game_speed", 6);
    store().setFloatForKey("animationInterval", 45.f);
    store().setIntegerForKey("throw", 2);
    store().setIntegerForKey("shooters_choice", 1);
    store().setIntegerForKey("sound", 0);
    // The screen reads the record, not the keys, so without this it would open on the old options.
    restart();
    open("settings", 540, 960);
    SettingsScene* options = screen();
    EXPECT_EQ(options->gameSpeedSlider->getPercent(), 3);
    EXPECT_EQ(options->gameSpeedValueLabel->getString(), "4x");
    // The stored 45 lies between two steps: (45 - 30) / 2 = 7.5. The ball stands on the lower one,
    // step 7, whose text is 42%.
    EXPECT_EQ(options->animationIntervalSlider->getPercent(), 7);
    EXPECT_EQ(options->animationIntervalValueLabel->getString(), "42%");
    EXPECT_EQ(options->throwSwitch->getSpriteFrameName(), OptionControls::kOnFrame);
    EXPECT_EQ(options->throwDescLabel->getString(), Localization::localize("THROW_DESC_DOUBLE_TAP"));
    EXPECT_EQ(options->soundSwitch->getSpriteFrameName(), OptionControls::kOffFrame);
    EXPECT_EQ(options->shooterMinusButton->getSpriteFrameName(), OptionControls::kChosenFrame);
    EXPECT_EQ(options->shooterPlusButton->getSpriteFrameName(), OptionControls::kUnchosenFrame);
    EXPECT_EQ(options->shooterMinusLabel->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(options->shooterPlusLabel->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(options->shooterDescLabel->getString(), Localization::localize("SHOOTERS_CHOICE_DESC_26MINUS"));
    const std::vector<std::string> setUp = {
        "SETTINGSSCENE_EVENT/SETTINGSSCENE_INIT/SETTINGSCENE_INIT",
        "SETTINGSSCENE_EVENT/SETTINGSSCENE_CREATEUI/SETTINGSCENE_CREATEUI",
        "SETTINGSSCENE_EVENT/SETTINGSSCENE_CREATEUI_ENDED/SETTINGSCENE_CREATEUI_ENDED",
        "SETTINGSSCENE_EVENT/SETTINGSSCENE_INIT_ENDED/SETTINGSCENE_INIT_ENDED"};
    // Compares the whole list, so an additional event, a missing one or a changed order fails as
    // well as a changed spelling.
    EXPECT_EQ(events, setUp);
    EXPECT_EQ(screensLogged.back(), "Settings Screen");

    // A drag back and forth that ends on the step it started from applies nothing.
    const int speed = settings->gameSpeed;
    reveal(options->gameSpeedSlider);
    const eng::Vec2 ball = centreOf(options->gameSpeedSlider->getSlidBallRenderer());
    eng::testing::touchDown(ball);
    eng::testing::touchMove(ball + eng::Vec2(4.f, 0.f));
    eng::testing::touchUp(ball);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(settings->gameSpeed, speed);
}

// From portrait to landscape only the profile block moves: the content loses its 210 points
// there, so every option row keeps its height above the content's bottom.
TEST_F(SettingsSceneTest, TurningMovesOnlyTheProfileBlock) {
    open("settings", 540, 960);
    SettingsScene* options = screen();
    auto* scroll = dynamic_cast<eng::ui::ScrollView*>(options->getChildByName("scrollView"));
    const eng::Node* rows[] = {options->soundSwitch, options->animationsSwitch, options->shooterMinusButton,
                               options->passCardsDescLabel, options->animationIntervalSlider};
    std::vector<float> heights;
    // Heights are taken before the turn, once open has let the entrance movement end; taken
    // earlier they would still be changing.
    for (const eng::Node* row : rows) heights.push_back(row->getPositionY());
    EXPECT_FLOAT_EQ(options->animationsSwitch->getPositionY(), 300.f) << "risen from 250 on entering";
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 1955.f);
    EXPECT_FLOAT_EQ(options->avatarPicker->getContentSize().width, 540.f);
    const float backY = options->backButton->getPositionY();

    // Settles by default, so the positions below are final ones and not points along a glide.
    turn(960, 540);
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 1745.f);
    // The back button and the title sit in the part above the option rows, so they come down by
    // the same 210 points the content loses: 1955 - 210 = 1745.
    EXPECT_FLOAT_EQ(options->backButton->getPositionY(), backY - 210.f);
    EXPECT_FLOAT_EQ(options->titleLabel->getPositionY(), backY - 210.f);
    EXPECT_FLOAT_EQ(options->avatarPicker->getContentSize().width, 960.f);
    EXPECT_FLOAT_EQ(options->namePanel->getPositionX(), 0.8f * 960.f);
    for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_FLOAT_EQ(rows[i]->getPositionY(), heights[i]);
    // The bounding box includes the node's scale, so this measures the width as shown. Scaling may
    // round, hence the small tolerance in place of an exact comparison.
    EXPECT_NEAR(options->animationIntervalSlider->getBoundingBox().size.width, 960.f - 100.f, 0.01f);
    EXPECT_NEAR(options->gameSpeedSlider->getBoundingBox().size.width, 120.f, 0.01f);
    EXPECT_FLOAT_EQ(options->soundSwitch->getPositionX(), 960.f - 80.f);
}

}  // namespace
