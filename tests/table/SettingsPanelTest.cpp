// The settings panel over a running table, the exit confirmation and the back key.
#include <gtest/gtest.h>

#include "TableScene.h"
#include "app/Localization.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "cards/Game.h"
#include "cards/Hearts.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "table/GameSceneVexo.h"

namespace {

using eng::testing::SceneQuery;

// Drives a live table through its layers and checks what each one leaves behind when it closes. A
// typical test fixes the options it depends on, opens the table with the inherited helpers, acts
// by tap, back key or direct call, and steps the engine where the effect needs frames. The tests
// share the table pointer, the settings object and the key-value store, and an option has to agree
// in both settings and store. The open flags are read beside the layer pointers because layers can
// be stacked, and closing one must not free the table while another still holds it.
class SettingsPanelTest : public TableScene {
protected:
    eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }
    eng::Scene* runningScene() { return eng::Director::getInstance()->getRunningScene(); }
    // Looks at the table's direct children alone and counts a menu only if it carries tag 1234.
    // One disabled menu makes the answer false; with no such menu the answer is true, so a true
    // result means "none is held", not "some exist".
    bool tableMenusOn() {
        for (eng::Node* child : table->getChildren())
            if (auto* menu = dynamic_cast<eng::Menu*>(child); menu && child->getTag() == 1234 && !menu->isEnabled())
                return false;
        return true;
    }
    // The cast is unchecked, so the node passed in must really be a sprite; the switches tell
    // their state by the frame they show.
    std::string frameOf(eng::Node* toggle) {
        return static_cast<eng::Sprite*>(toggle)->getSpriteFrameName();
    }
    // Taps the node's middle, worked out in its own space and then converted, so scaling and
    // position of its parents count. The node must not be null. The step afterwards lets the tap's
    // effects run before the caller checks them.
    void tapOn(eng::Node* node) {
        const eng::Size size = node->getContentSize();
        eng::testing::tap(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
        step();
    }
};

TEST_F(SettingsPanelTest, OpeningHoldsTheTableStillAndClosingLetsTheMatchGoOn) {
    ASSERT_NE(openTable(), nullptr);
    // Waiting for a card in flight gives the freeze something to stop, and the non-empty check is
    // what makes the back() below valid.
    ASSERT_TRUE(playUntil([this] { return !table->tableCards.empty() && table->phase().cardMoving(); }, 30))
        << "a card in flight";
    eng::Node* flying = table->tableCards.back();
    table->openSettings(nullptr);
    ASSERT_NE(table->settingsLayer, nullptr);
    EXPECT_TRUE(table->settingsOpen);
    EXPECT_TRUE(table->layerOpen);
    EXPECT_FALSE(tableMenusOn());
    // The panel's order grows with the trick so that it lies over the cards already played: with
    // two cards in the trick, 66 is expected.
    EXPECT_EQ(table->settingsLayer->getLocalZOrder(), 64 + static_cast<int>(table->hearts->game->trick.size()));
    // The position is taken after the panel opened, so the thirty frames that follow must not move
    // the card at all.
    const eng::Vec2 before = flying->getPosition();
    step(30, frameTime);
    EXPECT_EQ(flying->getPosition(), before) << "the flight waits under the panel";
    for (const char* name : {"imgPopup", "btnbackToGame", "scrollViewSettings", "lblTitle", "lblSound", "imgSound",
                             "lblGameSpeed", "gameSpeedSlider", "lblThrow", "lblAnimations", "animationIntervalSlider"})
        EXPECT_NE(SceneQuery::find(table->settingsLayer, name), nullptr) << name;

    eng::testing::pressBack();
    step();
    EXPECT_EQ(table->settingsLayer, nullptr);
    EXPECT_FALSE(table->settingsOpen);
    EXPECT_FALSE(table->layerOpen);
    EXPECT_TRUE(tableMenusOn());
    EXPECT_EQ(table->settingsTouchListener, nullptr);
    EXPECT_TRUE(table->pausedForPanel.empty());
    // Two outcomes end the wait below: the score table appears, or the count of dealt hands moves
    // on from this one. Either shows that the paused flight and the turns after it were resumed.
    const int dealt = table->hearts->game->handsDealt;
    EXPECT_TRUE(playUntil([&] { return table->scoreTableLayer || table->hearts->game->handsDealt != dealt; }, 120))
        << "the deal plays to its end";
}

TEST_F(SettingsPanelTest, TheDrawingOrderStandsOverTheCardsChosenForPassing) {
    ASSERT_NE(openTable(), nullptr);
    // Two cards chosen for passing, as the passing panel keeps them.
    table->passCardSprites = {table->handCards[0], table->handCards[1]};
    // Sprites and indexes are parallel lists, entry for entry, so both are filled here and both
    // are emptied at the end.
    table->passCardIndexes = {0, 1};
    table->openSettings(nullptr);
    ASSERT_NE(table->settingsLayer, nullptr);
    // With cards in the passing slots the expected order is a fixed 53, not the 64 plus trick size
    // of a deal in play.
    EXPECT_EQ(table->settingsLayer->getLocalZOrder(), 53);
    table->backToGameFromSetting(nullptr);
    table->passCardSprites.clear();
    table->passCardIndexes.clear();
}

TEST_F(SettingsPanelTest, SlidersStoreWholeStepsAndShowTheirValue) {
    // The value goes into both the store and the live settings, before the table opens. 45 lies
    // between two slider steps: a step is worth 2 from a start of 30, so 7 stands for 44 and 8 for
    // 46, and the slider is expected to rest on 7.
    store().setFloatForKey("animationInterval", 45.f);
    settings->animationInterval = 45.f;
    ASSERT_NE(openTable(), nullptr);
    table->openSettings(nullptr);
    auto* speed = static_cast<eng::ui::Slider*>(table->speedSlider);
    auto* rate = static_cast<eng::ui::Slider*>(table->intervalSlider);
    EXPECT_EQ(rate->getPercent(), 7);
    EXPECT_EQ(table->intervalValueLabel->getString(), "42%");
    EXPECT_EQ(speed->getPercent(), settings->gameSpeed - 3);
    // Both balls are round, though their sliders are stretched to the row.
    for (eng::ui::Slider* slider : {speed, rate}) {
        eng::Sprite* ball = slider->getSlidBallRenderer();
        ASSERT_NE(ball, nullptr);
        const eng::Rect shown = ball->getBoundingBox();
        // Both corners go through the slider's own transform, because its stretching would not
        // show in the ball's local box. Width and height may then differ by at most half a unit.
        const eng::Vec2 corner = slider->convertToWorldSpace(shown.origin);
        const eng::Vec2 far = slider->convertToWorldSpace(shown.origin + eng::Vec2(shown.size.width, shown.size.height));
        EXPECT_NEAR(far.x - corner.x, far.y - corner.y, 0.5f) << slider->getName();
    }
    // The rows run on below the frame: the arrow under them shows until the last row is in view.
    auto* scroll = SceneQuery::find(table->settingsLayer, "scrollViewSettings");
    eng::Node* more = SceneQuery::find(table->settingsLayer, "imgScrollHint");
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isVisible());
    static_cast<eng::ui::ScrollView*>(scroll)->scrollToBottom(0.1f, false);
    step(10);
    EXPECT_FALSE(more->isVisible());

    struct SpeedCase {
        int percent, stored;
        const char* text;
    };
    // Each row differs from the one before, so no check can pass on a leftover value. The stored
    // speed is the slider position plus 3 and the text is the position plus 1: position 2 stores 5
    // and reads "3x". The 3 and 7 handed to the handler are the ends of that stored range.
    for (const SpeedCase& c : {SpeedCase{0, 3, "1x"}, SpeedCase{4, 7, "5x"}, SpeedCase{2, 5, "3x"}}) {
        speed->setPercent(c.percent);
        table->gameSpeedSliderEvent(speed, eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED, 3, 7);
        EXPECT_EQ(store().getIntegerForKey("game_speed", 0), c.stored) << c.percent;
        EXPECT_EQ(settings->gameSpeed, c.stored);
        EXPECT_EQ(table->speedValueLabel->getString(), c.text);
        EXPECT_FLOAT_EQ(table->speedDelay, GameSceneVexo::speedFor(c.stored).delay) << "the table runs at the new speed";
    }
    struct RateCase {
        int percent;
        float fps;
        const char* text;
    };
    // Position 10 gives 30 + 2 * 10 = 50 frames per second, and 11 gives 52. The row with 11 has
    // to stay last, since the check after the loop expects 52 to be kept.
    for (const RateCase& c : {RateCase{15, 60, "100%"}, RateCase{10, 50, "60%"}, RateCase{11, 52, "68%"}}) {
        rate->setPercent(c.percent);
        table->animationIntervalSliderEvent(rate, eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED, 30, 60);
        EXPECT_FLOAT_EQ(settings->animationInterval, c.fps) << c.percent;
        EXPECT_FLOAT_EQ(store().getFloatForKey("animationInterval", 0), c.fps);
        // The setting called animationInterval holds frames per second, while the director takes
        // seconds per frame, hence the reciprocal: 50 becomes 0.02.
        EXPECT_NEAR(eng::Director::getInstance()->getAnimationInterval(), 1.0 / c.fps, 1e-6);
        EXPECT_EQ(table->intervalValueLabel->getString(), c.text);
    }
    // Another event of the slider, or a move within one step, changes nothing.
    rate->setPercent(15);
    // The slider now stands at 15, which would mean 60 if this event were handled like a
    // percentage change; the setting staying at 52 shows that it is not.
    table->animationIntervalSliderEvent(rate, eng::ui::Slider::EventType::ON_SLIDEBALL_UP, 30, 60);
    EXPECT_FLOAT_EQ(settings->animationInterval, 52);
    table->backToGameFromSetting(nullptr);
}

TEST_F(SettingsPanelTest, SwitchesTurnTheirOptionOverByTouch) {
    // The starting values must be in place before the panel opens, since its switches and texts
    // are checked against them. Sound is set and read through the store here, the other two
    // options through settings.
    store().setIntegerForKey("sound", 1);
    settings->throwMode = 1;
    settings->showAnimations = true;
    ASSERT_NE(openTable(), nullptr);
    table->openSettings(nullptr);
    step(10, frameTime);
    EXPECT_EQ(frameOf(table->throwToggle), "settings_button_off.png");
    EXPECT_EQ(table->throwDescLabel->getString(), Localization::localize("THROW_DESC_TAP"));

    tapOn(table->soundToggle);
    // The fallback is the opposite of the expected value, so an unwritten key cannot pass for a
    // stored 0. The throw and animation checks below do the same.
    EXPECT_EQ(store().getIntegerForKey("sound", 1), 0);
    EXPECT_EQ(frameOf(table->soundToggle), "settings_button_off.png");
    tapOn(table->throwToggle);
    EXPECT_EQ(settings->throwMode, 2);
    EXPECT_EQ(store().getIntegerForKey("throw", 0), 2);
    EXPECT_EQ(frameOf(table->throwToggle), "settings_button_on.png");
    EXPECT_EQ(table->throwDescLabel->getString(), Localization::localize("THROW_DESC_DOUBLE_TAP"));
    tapOn(table->animationsToggle);
    EXPECT_FALSE(settings->showAnimations);
    EXPECT_EQ(store().getIntegerForKey("showanimations", 1), 0);
    EXPECT_EQ(frameOf(table->animationsToggle), "settings_button_off.png");
    // A touch beside the switches changes nothing, and the panel takes it from the cards.
    tapOn(table->getChildByName("lblScorePart"));
    EXPECT_FALSE(settings->showAnimations);
    EXPECT_EQ(settings->throwMode, 2);
    EXPECT_TRUE(table->settingsOpen);
}

TEST_F(SettingsPanelTest, BackKeyClosesTheTopmostThingFirst) {
    settings->losingScore = 100;
    ASSERT_NE(openTable(), nullptr);
    // Over the score table: the confirmation goes and the score table comes back with its buttons.
    table->scoreStatistic(nullptr);
    ASSERT_NE(table->scoreTableLayer, nullptr);
    table->ShowConfirmMessage(nullptr);
    ASSERT_TRUE(table->exitConfirmOpen);
    // The confirmation hides the score table instead of closing it, so the same layer can be shown
    // again when the question is dropped.
    EXPECT_FALSE(table->scoreTableLayer->isVisible());
    eng::testing::pressBack();
    step();
    EXPECT_FALSE(table->exitConfirmOpen);
    EXPECT_EQ(table->confirmLayer, nullptr);
    ASSERT_NE(table->scoreTableLayer, nullptr);
    EXPECT_TRUE(table->scoreTableLayer->isVisible());
    auto* scoreMenu = dynamic_cast<eng::Menu*>(SceneQuery::find(table->scoreTableLayer, "scorelayermenu"));
    ASSERT_NE(scoreMenu, nullptr);
    EXPECT_TRUE(scoreMenu->isEnabled());
    EXPECT_TRUE(table->layerOpen) << "the score table is still open";
    eng::testing::pressBack();
    step();
    EXPECT_EQ(table->scoreTableLayer, nullptr) << "then the score table";
    EXPECT_FALSE(table->layerOpen);

    // The settings panel with a mission panel over it: the mission panel first.
    table->openSettings(nullptr);
    table->openMissionButtons(true, false);
    // The mission panel hangs on the scene, not on the table, so it has to be looked up there.
    eng::Scene* scene = table->getScene();
    ASSERT_NE(scene->getChildByName("missionButtons"), nullptr);
    eng::testing::pressBack();
    step();
    EXPECT_EQ(scene->getChildByName("missionButtons"), nullptr);
    EXPECT_TRUE(table->settingsOpen);
    eng::testing::pressBack();
    step();
    EXPECT_FALSE(table->settingsOpen);

    // Nothing open: the back key asks to leave, and again closes the question.
    eng::testing::pressBack();
    step();
    EXPECT_TRUE(table->exitConfirmOpen);
    EXPECT_NE(SceneQuery::find(table->confirmLayer, "confirmationLayerBox"), nullptr);
    eng::testing::pressBack();
    step();
    EXPECT_FALSE(table->exitConfirmOpen);
    EXPECT_FALSE(table->layerOpen);
    EXPECT_TRUE(tableMenusOn());
    EXPECT_TRUE(table->pausedForPanel.empty());
}

// A moon shot's wait runs on under the panel, so the deal's end and its score table can come over
// it: once that table is continued, the panel is still open and the new deal waits for it.
TEST_F(SettingsPanelTest, TheTableStaysStillUnderThePanelWhenAScoreTableOverItCloses) {
    settings->losingScore = 100;
    ASSERT_NE(openTable(), nullptr);
    Game& game = *table->hearts->game;
    table->openSettings(nullptr);
    // One finished deal is written by hand, with history and hand points in agreement. The highest
    // score, 13, is far below the limit of 100, so continuing leads to another deal and not to the
    // end of the match.
    game.handHistory = {{5, 8, 13, 0}};
    game.handPoints = game.handHistory.back();
    table->gameEnded(0);
    ASSERT_NE(table->scoreTableLayer, nullptr);
    table->gameChoice(true);
    // Both conditions are needed: the phase must be ready and the new cards must be in the fan, or
    // the checks below could run before the next deal has arrived.
    ASSERT_TRUE(stepUntil([this] { return table->phase().handReady() && !table->handCards.empty(); }, 5)) << "the next deal";
    EXPECT_TRUE(table->settingsOpen);
    EXPECT_TRUE(table->layerOpen) << "the cards take no touch under the panel";
    EXPECT_FALSE(tableMenusOn());
    // Closing the panel is what finally releases the cards and menus; the score table that closed
    // earlier must have left both held.
    table->backToGameFromSetting(nullptr);
    EXPECT_FALSE(table->layerOpen);
    EXPECT_TRUE(tableMenusOn());
}

TEST_F(SettingsPanelTest, TheScoreTableBetweenDealsAsksToLeaveFromItsExitButton) {
    settings->losingScore = 100;
    ASSERT_NE(openTable(), nullptr);
    table->scoreStatistic(nullptr);
    ASSERT_NE(table->scoreTableLayer, nullptr);
    EXPECT_EQ(SceneQuery::find(table->scoreTableLayer, "btnexitGameScore"), nullptr) << "not on the score button's";
    // Continues from the score table opened by hand, so that the wait below meets the one the
    // deal's end brings up.
    table->gameChoice(true);

    ASSERT_TRUE(playUntil([this] { return table->scoreTableLayer != nullptr; }));
    eng::Node* exit = SceneQuery::find(table->scoreTableLayer, "btnexitGameScore");
    ASSERT_NE(exit, nullptr);
    step(10);
    tapOn(exit);
    ASSERT_TRUE(table->exitConfirmOpen);
    EXPECT_FALSE(table->scoreTableLayer->isVisible());
    tapOn(SceneQuery::find(table->confirmLayer, "btnCancelNo"));
    EXPECT_FALSE(table->exitConfirmOpen);
    ASSERT_NE(table->scoreTableLayer, nullptr);
    EXPECT_TRUE(table->scoreTableLayer->isVisible()) << "NO goes back to the score table";
    tapOn(SceneQuery::find(table->scoreTableLayer, "btnexitGameScore"));
    ASSERT_TRUE(table->exitConfirmOpen);
    tapOn(SceneQuery::find(table->confirmLayer, "btnOk"));
    step(5);
    EXPECT_NE(runningScene()->getChildByName("MainMenuScene"), nullptr) << "YES leaves the match";
    // The table's scene has been replaced, so the pointer must not be used any more.
    table = nullptr;
}

TEST_F(SettingsPanelTest, YesInAMissionPutsTheOwnRulesBackAndShowsTheMainMenu) {
    // The player's own rule is off and the mission's is on. True after opening therefore proves
    // the mission's rule is in force, and false after leaving proves the own rule came back.
    settings->jackOfDiamonds = false;
    settings->missionMode = true;
    settings->missionIndex = 4;
    Mission* mission = missions[4];
    // The mission object comes from a shared list, so its parameter is kept here and put back at
    // the end; otherwise later tests would play mission 4 with the changed rule.
    const int keepParam = mission->jackOfDiamondsParam;
    mission->jackOfDiamondsParam = Mission::SWITCH_ON;
    ASSERT_NE(openTable(), nullptr);
    EXPECT_TRUE(settings->jackOfDiamonds);
    table->ShowConfirmMessage(nullptr);
    auto* yes = dynamic_cast<eng::MenuItem*>(SceneQuery::find(table->confirmLayer, "btnOk"));
    ASSERT_NE(yes, nullptr);
    yes->activate();
    // Cleared before stepping, because the steps carry out the change to the main menu and the
    // table may be gone after them.
    table = nullptr;
    step(2);
    EXPECT_FALSE(settings->jackOfDiamonds);
    EXPECT_NE(runningScene()->getChildByName("MainMenuScene"), nullptr);
    mission->jackOfDiamondsParam = keepParam;
    settings->missionMode = false;
}

TEST_F(SettingsPanelTest, ButtonsDoNothingBeforeTheMatchExists) {
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(960, 540));
    director->setDesignResolutionSize(960, 540);
    eng::Scene* scene = GameSceneVexo::createScene();
    // No frame is stepped after this, so the table exists with its hearts object while the game
    // inside is still null, which is the state the three buttons must cope with.
    director->runWithScene(scene);
    table = scene->getChildByName<GameSceneVexo>("GameSceneVexo");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->hearts->game, nullptr);
    std::vector<std::string> events;
    // The sink writes into a local vector by reference, so it has to be taken off again before the
    // test returns.
    ThirdPartyManager::getInstance()->setSink([&](const ThirdPartyManager::Event& e) { events.push_back(e.action); });
    table->openSettings(nullptr);
    table->ShowConfirmMessage(nullptr);
    table->scoreStatistic(nullptr);
    ThirdPartyManager::getInstance()->setSink(nullptr);
    EXPECT_EQ(table->settingsLayer, nullptr);
    EXPECT_EQ(table->confirmLayer, nullptr);
    EXPECT_EQ(table->scoreTableLayer, nullptr);
    EXPECT_FALSE(table->layerOpen);
    // The whole list is compared, so an extra event, a lost one or a different order fails. The
    // action names must match letter for letter, odd spelling included.
    EXPECT_EQ(events, (std::vector<std::string>{"OPENSETTINGS_BUTTON_CLICK_OBBJECTSNULL", "SHOWCONFIRM_BUTTON_CLICK_OBBJECTSNULL",
                                                "SHOWSCORE_BUTTON_CLICK_OBBJECTSNULL"}))
        << "each press only reports itself";
}

}  // namespace
