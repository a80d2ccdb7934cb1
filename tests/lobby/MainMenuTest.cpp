/*
 * Drives the main menu through taps, the back key, rotation and direct popup calls, and checks the
 * screen reached, the stored keys, the logged events and the sounds. Most tests set the player's
 * level, chips or stored flags first and open the menu afterwards, since much of what it shows is
 * decided while it opens. Reopening stands for the next visit: the store and settings carry over,
 * while the menu object is a new one and has to be fetched again. A second fixture builds on the
 * first for the two consent questions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>

#include "Common/Operations.h"
#include "Common/WallClock.h"
#include "Common/timerOperations.h"
#include "LobbyTest.h"
#include "app/AdMostManager.h"
#include "app/FileOperation.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "lobby/ConsentPrompts.h"
#include "lobby/MainMenuScene.h"
#include "widgets/MissionInfo.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/PopUp.h"
#include "widgets/ShowMessage.h"

using ::testing::ElementsAre;

namespace {

const char* const kClick = "sounds/click.mp3";

class MainMenuTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
    }
    // Matches the action in any category and counts from the last events.clear() on.
    int count(const std::string& action) const {
        int n = 0;
        for (const auto& e : events) n += e.action == action;
        return n;
    }
    static bool loaded(const char* sheet) {
        return eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet);
    }
    // Null when the child is absent and also when the menu is no longer running, so a null result
    // alone doesn't prove that the menu closed a popup.
    eng::Node* child(const char* name) const { return menu() ? menu()->getChildByName(name) : nullptr; }
    // Presses back only while the message box is up; with no popup open the same key would quit
    // the game.
    void pressBackOnBox() {
        if (child("ShowMessageView")) eng::testing::pressBack();
    }
    // Makes the hourly gift collectable before the menu opens.
    void giftReady() { timerOperations::forceTimeIsUp(kv(), 3600, ""); }
};

TEST_F(MainMenuTest, FirstVisitSchedulesTheRemindersOpensTheFirstGiftAndFreesTheSpin) {
    // 1 marks a player who has never opened the menu; the shared set-up writes 0, a returning one.
    kv()->setIntegerForKey("USED_BEFORE", 1);
    open("menu");
    ASSERT_NE(menu(), nullptr);
    EXPECT_THAT(reminders("cancelLocalNotification"), ElementsAre(1, 24, 48, 72, 168));
    EXPECT_THAT(reminders("showLocalNotification"), ElementsAre(1, 24, 48, 72, 168));
    EXPECT_EQ(std::get<int>(ads->callsOf("showLocalNotification")[0].args[1]), 3600);
    EXPECT_EQ(stored("USED_BEFORE"), 0);
    EXPECT_NE(menu()->giftPopupLayer, nullptr);
    EXPECT_TRUE(menu()->wheelBadge->isVisible());
    EXPECT_LE(stored("timespin"), 0);
    EXPECT_EQ(child("RewardCoinView"), nullptr);  // 200 chips: no top-up
    // The match is exact and ordered, so an added, missing or swapped menu event fails here.
    EXPECT_THAT(actions("MAINMENUSCENE_EVENT"),
                ElementsAre("MAINMENUSCENE_INIT", "MAINMENUSCENE_CREATEUI", "MAINMENUSCENE_CREATEUI_ENDED",
                            "MAINMENUSCENE_INIT_ENDED"));

    // The next visit runs none of it; with reminders off every visit frees the spin again.
    ads->clearCalls();
    // The calls were cleared just before, so an empty list means that this visit scheduled nothing
    // itself.
    open("menu");
    EXPECT_TRUE(reminders("showLocalNotification").empty());
    EXPECT_EQ(menu()->giftPopupLayer, nullptr);

    kv()->setIntegerForKey("USED_BEFORE", 1);
    settings->notificationsOn = false;
    for (int visit = 0; visit < 2; ++visit) {
        // A high value goes in before each visit, so finding 0 or less afterwards shows that this
        // very visit freed the spin.
        kv()->setIntegerForKey("timespin", 5000);
        open("menu");
        EXPECT_LE(stored("timespin"), 0);
        // With reminders off the flag is left at 1, which is why the second round frees the spin
        // again instead of passing for a return visit.
        EXPECT_EQ(stored("USED_BEFORE"), 1);
        EXPECT_EQ(menu()->giftPopupLayer, nullptr);
    }
    EXPECT_TRUE(reminders("showLocalNotification").empty());
}

TEST_F(MainMenuTest, EveryWayOutLeadsToItsScreenOnceEvenForTwoTapsInOneFrame) {
    // Three is the lowest level at which the missions tile opens its panel, needed at the end of
    // this test.
    settings->level = 3;
    struct Case {
        const char* what;
        std::function<eng::Node*(MainMenuScene*)> target;
        const char* screen;
        const char* event;
        const char* sheet;
        std::vector<std::pair<const char*, int>> keys;
    };
    // Each row names what to tap, the screen and event it leads to, the sheet that must be loaded
    // on arrival (null where none is checked) and the keys the way out must write.
    const Case cases[] = {
        {"play tile", [](MainMenuScene* m) { return m->playTile; }, "BetScene", "STARTGAME_BUTTON_CLICK", "bet.plist",
         {{"betScreen", 1}, {"profileScreen", 1}, {"betmode", 1}, {"mission", 0}}},
        {"no-stake tile", [](MainMenuScene* m) { return m->freeBetTile; }, "BetScene", "STARTGAME_NO_BET_BUTTON_CLICK",
         "bet.plist", {{"betScreen", 1}, {"bid", 0}, {"betmode", 0}, {"mission", 0}}},
        {"tables tile", [](MainMenuScene* m) { return m->tablesTile; }, "GameRoomsScene", "SELECTROOM_BUTTON_CLICK",
         "rooms.plist", {{"betmode", 1}, {"mission", 0}}},
        {"wheel icon", [](MainMenuScene* m) { return m->wheelIcon; }, "WheelScene", "WHEEL_BUTTON_CLICK", "wheel.plist",
         {}},
        {"market icon", [](MainMenuScene* m) { return m->marketIcon; }, "MarketScene", "MARKET_BUTTON_CLICK",
         "market.plist", {}},
        {"profile button", [](MainMenuScene* m) { return m->profileButton; }, "ProfileScene", "PROFILE_BUTTON_CLICK",
         "profile.plist", {{"profileScreen", 1}}},
        {"avatar", [](MainMenuScene* m) { return PlayerInfoLayer::profileImage(m); }, "ProfileScene",
         "PROFILE_PICTURE_CLICK", "profile.plist", {{"profileScreen", 1}}},
        {"options button", [](MainMenuScene* m) { return m->settingsButton; }, "SettingsScene", "SETTING_BUTTON_CLICK",
         nullptr, {{"settingsScreen", 1}}},
        {"rules button", [](MainMenuScene* m) { return m->rulesButton; }, "RulesScene", "HOWTOPLAY_BUTTON_CLICK",
         nullptr, {{"settingsScreen", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No row expects 99, so a key that the tap fails to write can't pass by still holding the
        // right value from an earlier row.
        for (const auto& [key, value] : c.keys) kv()->setIntegerForKey(key, 99);
        kv()->setIntegerForKey("settingsScreen", 99);
        open("menu");
        MainMenuScene* from = menu();
        ASSERT_NE(from, nullptr);
        eng::Node* target = c.target(from);
        ASSERT_NE(target, nullptr);
        // Opening the menu logs events of its own; clearing here leaves just what the two taps
        // cause.
        events.clear();
        audio->clear();
        // Both taps are queued before a frame runs, so the second arrives while the first is
        // already leading away. One event and one click sound show that it was ignored.
        queueTapOn(target);
        queueTapOn(target);
        step(2);
        EXPECT_EQ(runningScreen(), c.screen);
        EXPECT_EQ(count(c.event), 1);
        EXPECT_EQ(sounds(kClick), 1);
        EXPECT_EQ(stored("time"), 3599);  // the countdown goes on where this visit left it
        for (const auto& [key, value] : c.keys) EXPECT_EQ(stored(key), value) << key;
        EXPECT_FALSE(loaded("main.plist"));
        if (c.sheet) {
            EXPECT_TRUE(loaded(c.sheet));
        }
        // The menu went after the next screen took the ad listener: the newer one stays.
        eng::Node* layer = eng::Director::getInstance()->getRunningScene()->getChildByName(c.screen);
        // The cast gives null for a screen that is not an ad listener, and then the manager must
        // hold null too; otherwise it must hold that very screen.
        EXPECT_EQ(dynamic_cast<AdMostRewardedAdListener*>(layer), AdMostManager::getInstance()->rewardedListener);
        // Unloads the screen's sheet so the next row can't find it already loaded, as the two rows
        // that share bet.plist otherwise would.
        Operations::ImageFileRemove(c.sheet ? c.sheet : "none");
    }

    // A mission goes straight to the table, once.
    open("menu");
    tapOn(menu()->missionsTile);
    auto* panel = dynamic_cast<MissionInfo*>(child("missionToPlay"));
    ASSERT_NE(panel, nullptr);
    events.clear();
    // Index 1 is the play button. Pressing it and then calling the menu's handler again imitates a
    // double press, which must log and start the mission once.
    panel->buttonClicked(nullptr, 1);
    menu()->missionPopupButtonClicked(1);
    step();
    EXPECT_EQ(runningScreen(), "GameSceneVexo");
    EXPECT_EQ(count("PLAYMISSION_OK_CLICK"), 1);
    EXPECT_EQ(stored("mission"), 1);
    EXPECT_EQ(stored("bid"), 0);
    EXPECT_EQ(stored("betmode"), 0);
    EXPECT_TRUE(settings->missionMode);
    EXPECT_TRUE(loaded("game-1.plist"));
}

TEST_F(MainMenuTest, TouchesThatMoveOrMissDoNothingAndMissionsWaitForLevelThree) {
    open("menu");
    MainMenuScene* m = menu();
    const eng::Size size = m->wheelIcon->getContentSize();
    const eng::Vec2 centre = m->wheelIcon->convertToWorldSpace(eng::Vec2(size.width / 2.f, size.height / 2.f));
    // Two touches that are no press: one lands on the centre and lifts 21 units to the side, the
    // other lands 25 units above and lifts on the centre.
    eng::testing::touchDown(centre);
    eng::testing::touchUp(centre + eng::Vec2(21.f, 0.f));
    eng::testing::touchDown(centre + eng::Vec2(0.f, 25.f));
    eng::testing::touchUp(centre);
    step();
    EXPECT_EQ(runningScreen(), "MainMenuScene");

    settings->level = 2;
    tapOn(m->missionsTile);
    step();
    EXPECT_EQ(child("missionToPlay"), nullptr);
    EXPECT_EQ(sounds(kClick), 0);
    // Below level three the tile is dimmed to 100 of 255 and the tap makes no click sound.
    EXPECT_EQ(m->missionsTile->getOpacity(), 100);

    // The level is read at the tap: raising it from 2 to 3 on the menu that is already open is
    // enough to let the panel appear.
    settings->level = 3;
    tapOn(m->missionsTile);
    auto* panel = dynamic_cast<MissionInfo*>(child("missionToPlay"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(lastEvent("PLAYMISSION_BUTTON_CLICK")->label, "0");
    // Turning the device rebuilds the panel for the new size.
    open("menu");
    settings->level = 3;
    tapOn(menu()->missionsTile);
    // The new size has to be in place before the menu is told of the rotation, as the rebuilt
    // panel takes its width, 540 here, from it.
    eng::Director::getInstance()->setFrameSize(eng::Size(540, 960));
    eng::Director::getInstance()->setDesignResolutionSize(540, 960);
    menu()->applicationHasNewRotation();
    // Looked up again, because the rotation replaces the panel and a pointer taken earlier must
    // not be used.
    auto* rebuilt = dynamic_cast<MissionInfo*>(child("missionToPlay"));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->getContentSize().width, 540.f);
    rebuilt->buttonClicked(nullptr, 0);
    EXPECT_EQ(child("missionToPlay"), nullptr);
    EXPECT_EQ(count("PLAYMISSION_CANCEL_CLICK"), 1);
}

// One back press closes one thing. The end request is checked after each step, so a press that
// closed a popup and also quit would be caught.
TEST_F(MainMenuTest, BackKeyClosesTheGiftThenTheMissionPanelThenQuits) {
    settings->level = 3;
    // Has to run before the menu opens, or the button would show the countdown instead of the
    // collect text.
    giftReady();
    open("menu");
    MainMenuScene* m = menu();
    ASSERT_EQ(m->giftLabel->getString(), Localization::localize("MM_COLLECT"));
    tapOn(m->giftButton);
    ASSERT_NE(m->giftPopupLayer, nullptr);
    EXPECT_TRUE(m->giftPopupOpen);
    const double before = settings->coin;

    eng::testing::pressBack();
    EXPECT_EQ(m->giftPopupLayer, nullptr);
    EXPECT_FALSE(m->giftPopupOpen);
    // Closing with the back key doesn't collect: the balance stays as it was.
    EXPECT_EQ(settings->coin, before);
    EXPECT_EQ(m->giftButton->getNumberOfRunningActions(), 1u);  // only the layout's slide, no bounce
    EXPECT_FALSE(eng::Director::getInstance()->isEndRequested());

    tapOn(m->missionsTile);
    ASSERT_NE(child("missionToPlay"), nullptr);
    eng::testing::pressBack();
    EXPECT_EQ(child("missionToPlay"), nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->isEndRequested());

    // A saved game is put in place so that the quit has something to wipe; it must be left as an
    // empty JSON object.
    FileOperation::writeToFile("savedGameHearts.json", R"({"endendend202":1})", true);
    // The fraction shows how the countdown is stored on quitting: 1234.5 is cut to 1234, not
    // rounded up.
    m->giftTimeLeft = 1234.5f;
    eng::testing::pressBack();
    EXPECT_TRUE(eng::Director::getInstance()->isEndRequested());
    EXPECT_EQ(stored("time"), 1234);
    EXPECT_EQ(FileOperation::readFromFile("savedGameHearts.json", true), "{}");
    EXPECT_EQ(actions("APPLICATION_EVENT"), std::vector<std::string>{"APPLICATION_ENDED_BY_BACKBUTTON"});
}

TEST_F(MainMenuTest, QuickStartPicksTheHighestRoomThePlayerCanAffordAtHisLevel) {
    // Level and half the chips each limit the room. With 100000 chips, level 20 gets room 11 and
    // level 19 room 10; at level 1 even a million chips leave room 0. At level 5, 200 chips halve
    // to 100 and reach room 4, while 199.9 halve to 99.95 and stop at room 3.
    struct Case {
        int level;
        double chips;
        int room;
    } cases[] = {{1, 0, 0},          {1, 1e6, 0},       {20, 100000, 11}, {19, 100000, 10},
                 {101, 2000000, 23}, {101, 999999, 20}, {5, 199.9, 3},    {5, 200, 4},
                 // Beyond what an int or a float holds exactly: still halved and compared whole.
                 {30, 5e11, 13},     {101, 1000001.0, 23}, {101, 999999.5, 20}};
    for (const Case& c : cases) {
        settings->level = c.level;
        settings->storeCoin(c.chips);
        open("menu");
        // Pressed only if the top-up is showing, since on a bare menu the back key would ask the
        // game to end.
        if (child("RewardCoinView")) eng::testing::pressBack();  // the top-up of an empty balance
        tapOn(menu()->playTile);
        step();
        EXPECT_EQ(stored("selectedroom"), c.room) << c.level << " " << c.chips;
        EXPECT_EQ(runningScreen(), "BetScene");
        EXPECT_TRUE(settings->betMode);
    }
}

TEST_F(MainMenuTest, FreeChipsOfferKeepsItsAmountAndAsksBeforeTheVideo) {
    settings->level = 4;
    // Draws are pinned to their highest value, which makes this visit's offer 300.
    Operations::setScriptedDraws([](int, int high) { return high; });
    open("menu");
    MainMenuScene* m = menu();
    tapOn(m->videoTile);
    ASSERT_NE(child("ShowMessageView"), nullptr);
    EXPECT_EQ(ShowMessage::getInstance()->text, "You will watch Ad and earn 300 chips");
    EXPECT_EQ(ShowMessage::getInstance()->purpose, "REWARDED_CONFIRM");
    EXPECT_EQ(stored("increasecoin"), 300);
    EXPECT_EQ(stored("increasecoinextra"), 0);
    EXPECT_EQ(m->rewardedPurpose, 1);
    EXPECT_EQ(lastEvent("WATCHAD_EARN_BUTTON_CLICK")->value, 200);  // the whole chips, not the level

    // Back counts as NO on this box: the refusal is logged and no ad is requested from the host.
    eng::testing::pressBack();  // NO
    EXPECT_EQ(lastEvent("WATCHAD_EARN_BUTTON_CLICK_CANCEL")->value, 200);
    EXPECT_TRUE(ads->callsOf("showRewardedAd").empty());

    // Draws now give their lowest value, so an amount drawn afresh would no longer be 300; that it
    // still is shows the first amount was kept.
    Operations::setScriptedDraws([](int low, int) { return low; });
    tapOn(m->videoTile);  // the same visit offers the same amount
    EXPECT_EQ(stored("increasecoin"), 300);
    tapOn(eng::testing::SceneQuery::find(m, "ShowMessageView/btnOk"));
    EXPECT_EQ(ads->callsOf("showRewardedAd").size(), 1u);
    EXPECT_NE(lastEvent("WATCHAD_EARN"), nullptr);

    // A balance beyond an int reaches the event as the largest int, not a wrapped one.
    pressBackOnBox();
    // 5e12 is far above 2147483647, the largest 32-bit int, so the event value has to be capped
    // there.
    settings->storeCoin(5e12);
    tapOn(m->videoTile);
    EXPECT_EQ(lastEvent("WATCHAD_EARN_BUTTON_CLICK")->value, std::numeric_limits<int>::max());
    pressBackOnBox();

    // Without a video the offer dims and asks nothing; a ready video brings it back.
    videoAvailable(false);
    tapOn(m->videoTile);
    EXPECT_EQ(child("ShowMessageView"), nullptr);
    EXPECT_EQ(m->videoTile->getOpacity(), 75);
    EXPECT_EQ(m->videoTextImage->getOpacity(), 75);
    EXPECT_NE(lastEvent("WATCHAD_EARN_NOREWARDEDAD"), nullptr);
    // The host still answers that no video is available, so it is this callback alone that
    // brightens the tile. It arrives with a frame, hence the steps before the check.
    raise({"rewardedOnReady"});
    step(2);
    EXPECT_EQ(m->videoTile->getOpacity(), 255);
    EXPECT_EQ(m->videoTextImage->getOpacity(), 255);
}

TEST_F(MainMenuTest, MissionsNoticeFromLevelThreeUntilAcknowledged) {
    // 1 means that the notice is still owed; the shared set-up writes 0 to keep it out of the
    // other tests.
    kv()->setIntegerForKey("mission_m", 1);
    settings->level = 2;
    open("menu");
    EXPECT_EQ(child("ShowMessageView"), nullptr);
    // The visit at level 2 left the flag alone, so the notice is still owed once the level is
    // reached.
    settings->level = 3;
    // Showing the notice doesn't settle it: the second visit, with no answer given in between, has
    // to show it again.
    for (int visit = 0; visit < 2; ++visit) {
        open("menu");
        ASSERT_NE(child("ShowMessageView"), nullptr) << visit;
        EXPECT_EQ(ShowMessage::getInstance()->text, Localization::localize("MM_MISSIONS_IS_NEW"));
    }
    eng::testing::pressBack();  // OK on an OK-only box
    EXPECT_EQ(stored("mission_m"), 0);
    EXPECT_EQ(lastEvent("MISSION_INFORMATION_OK_CLICKED")->label, "0");
    open("menu");
    EXPECT_EQ(child("ShowMessageView"), nullptr);
}

TEST_F(MainMenuTest, LayoutByOrientationAndLanguage) {
    // The pictures column tells whether the tiles carry ready-drawn text, as in English and
    // Turkish, or labels, as in the other three languages; exactly one of the two must exist.
    struct Case {
        const char* language;
        float w, h;
        bool pictures;
        eng::Vec2 play;     // the quick-start tile's centre
        float playWidth;    // its drawn width
        float giftHeight;   // the gift button's drawn height
    } cases[] = {
        {"en", 960, 540, true, {480, 255}, 200, 70},
        {"tr", 540, 960, true, {270, 430}, 250, 70},
        {"de", 960, 540, false, {480, 255}, 200, 70},
        {"fr", 960, 540, false, {480, 255}, 200, 70},
        {"pt", 600, 600, false, {300, 250}, 250, 70},  // a square screen is portrait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        app.setLanguageOverride(c.language);
        open("menu", c.w, c.h);
        MainMenuScene* m = menu();
        // Strictly wider than high, so 600 by 600 gives false and takes the portrait layout.
        EXPECT_EQ(m->landscape, c.w > c.h);
        EXPECT_EQ(m->playTextImage != nullptr, c.pictures);
        EXPECT_EQ(m->playLabel == nullptr, c.pictures);
        EXPECT_EQ(m->videoLabel == nullptr, c.pictures);
        EXPECT_NEAR(m->playTile->getPositionX(), c.play.x, 0.01);
        EXPECT_NEAR(m->playTile->getPositionY(), c.play.y, 0.01);
        EXPECT_NEAR(m->playTile->getBoundingBox().size.width, c.playWidth, 0.01);
        EXPECT_NEAR(m->giftButton->getBoundingBox().size.height, c.giftHeight, 0.01);
        // The scale follows from the button's own height: a frame 140 high would need 0.5 to be
        // drawn 70 high.
        EXPECT_NEAR(m->giftButtonScale.x * m->giftButton->getContentSize().height, 70.f, 0.01);
        if (!c.pictures) {
            const std::string language = c.language;
            const bool german = language == "de", portuguese = language == "pt";
            // French has no case of its own and takes the last value in each choice; Portuguese
            // differs from it in the tile's label but not in the video label.
            EXPECT_EQ(m->freeBetLabel->getFontSize(), german ? 16.f : portuguese ? 14.4f : 17.6f);
            EXPECT_EQ(m->videoLabel->getFontSize(), german ? 14.f : 20.f);
            // The tile's position is its centre, so half the drawn height below it is the lower
            // edge, from which the label's distance is measured.
            const float bottom = m->freeBetTile->getPositionY() - m->freeBetTile->getBoundingBox().size.height / 2.f;
            EXPECT_NEAR(m->freeBetLabel->getPositionY() - bottom, portuguese ? 21.f : 22.f, 0.01);
            EXPECT_TRUE(m->playLabel->isBoldEnabled());
            EXPECT_TRUE(m->freeBetLabel->isBoldEnabled());
        }
    }
    // The logo has three forms: Turkish has a picture of its own, while French has no picture at
    // all and shows its title as a label.
    app.setLanguageOverride("tr");
    open("menu");
    EXPECT_EQ(menu()->logoSprite->getSpriteFrameName(), "hearts_logo_2.png");
    app.setLanguageOverride("fr");
    open("menu");
    EXPECT_EQ(menu()->logoSprite, nullptr);
    EXPECT_EQ(menu()->logoLabel->getString(), "Dame de Pique");
}

}  // namespace

namespace {

// Adds a record of the links that the consent questions open. The stored answer decides what is
// asked: -1 for the first question, 0 for the second once its conditions are met, 1 or -2 for
// neither.
class PrivacyPromptTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        // Takes the place of launching a command: the last argument, the address, is noted down
        // and success reported, so no browser starts.
        app.setSpawner([this](const std::vector<std::string>& command) {
            opened.push_back(command.back());
            return true;
        });
    }
    // Null when no such child is there, and also when the child is not a PopUp.
    PopUp* prompt(const char* name) const { return dynamic_cast<PopUp*>(child(name)); }
    std::vector<std::string> opened;
};

TEST_F(PrivacyPromptTest, AfterTheFirstGiftTheQuestionIsAskedAndTheBackKeyDeclinesIt) {
    kv()->setIntegerForKey("USED_BEFORE", 1);
    // Together with the first-visit flag this brings up the gift and the question at once, the
    // case where one has to wait for the other.
    kv()->setIntegerForKey("PRIVACY_POLICY_ACCEPTED", -1);
    open("menu");
    ASSERT_NE(menu()->giftPopupLayer, nullptr);
    ASSERT_NE(prompt("privacyPolicyPopup"), nullptr);
    EXPECT_EQ(prompt("privacyPolicyPopup")->titleLabel, nullptr);  // empty behind the gift
    EXPECT_EQ(lastEvent("PRIVACY_POLICY_ASKED")->value, 2);
    // Turning with the gift open places the gift again and leaves the question unbuilt.
    eng::Director::getInstance()->setFrameSize(eng::Size(540, 960));
    eng::Director::getInstance()->setDesignResolutionSize(540, 960);
    menu()->applicationHasNewRotation();
    step(15);
    // 0.18 of the new height: 172.8 for 960. The 15 frames before it let the button finish its
    // slide.
    EXPECT_NEAR(menu()->giftCollectButton->getPositionY(), 0.18f * 960.f, 0.01);
    EXPECT_EQ(prompt("privacyPolicyPopup")->titleLabel, nullptr);
    // Turned back to landscape so that the question is first built 960 wide; the width of 540
    // further down then proves a rebuild.
    eng::Director::getInstance()->setFrameSize(eng::Size(960, 540));
    eng::Director::getInstance()->setDesignResolutionSize(960, 540);
    menu()->applicationHasNewRotation();

    eng::testing::pressBack();  // closes the gift; the question is built
    // Fetched only after the gift has closed. The popup existed before, but a title label shows
    // that its contents are now built.
    PopUp* question = prompt("privacyPolicyPopup");
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->titleLabel, nullptr);
    EXPECT_EQ(question->titleLabel->getString(), "Privacy Policy");
    EXPECT_EQ(menu()->consentPrompts->privacyPopup, question);

    // The link leaves it open; turning builds it again for the new size, asking nothing anew.
    question->buttonClicked(nullptr, 2);
    EXPECT_EQ(opened, std::vector<std::string>{"https://hearts.example.org/privacy"});
    eng::Director::getInstance()->setFrameSize(eng::Size(540, 960));
    eng::Director::getInstance()->setDesignResolutionSize(540, 960);
    menu()->applicationHasNewRotation();
    ASSERT_NE(prompt("privacyPolicyPopup"), nullptr);
    EXPECT_EQ(prompt("privacyPolicyPopup")->getContentSize().width, 540.f);
    EXPECT_EQ(count("PRIVACY_POLICY_ASKED"), 1);
    EXPECT_EQ(stored("PRIVACY_POLICY_ACCEPTED"), -1);

    // Back counts as a refusal. It stores 0, not a final answer, along with the day of the month,
    // from which the wait for the second question is counted.
    eng::testing::pressBack();
    EXPECT_EQ(prompt("privacyPolicyPopup"), nullptr);
    EXPECT_EQ(stored("PRIVACY_POLICY_ACCEPTED"), 0);
    EXPECT_EQ(stored("saved_time_day"), WallClock::localTime(now).tm_mday);
    EXPECT_NE(lastEvent("PRIVACY_POLICY_DENIED"), nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->isEndRequested());
}

TEST_F(PrivacyPromptTest, TheSecondQuestionComesAfterAWinAndADayAndEachAnswerIsFinal) {
    // 0 is the state after a refused first question, and the date stored next is where the day's
    // wait begins.
    kv()->setIntegerForKey("PRIVACY_POLICY_ACCEPTED", 0);
    timerOperations::setCurrentDate();
    open("menu");
    EXPECT_EQ(prompt("admostUserConsentPopup"), nullptr);  // no win yet
    kv()->setIntegerForKey("FIRST_WON", 1);
    // One second short of the 86400 in a day, with the win already there, so it is the time alone
    // that holds the question back.
    now += 86399;
    open("menu");
    EXPECT_EQ(prompt("admostUserConsentPopup"), nullptr);  // not a day yet
    // The full 86400 seconds have now passed, which shows that the limit itself counts as a day.
    now += 1;
    open("menu");
    PopUp* question = prompt("admostUserConsentPopup");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->titleLabel->getString(), "Personalize Your Ad Experience");
    EXPECT_EQ(lastEvent("PRIVACY_POLICY_ASKED2")->value, 3);
    question->buttonClicked(nullptr, 2);
    EXPECT_EQ(opened, std::vector<std::string>{"https://hearts.example.org/ad-partners"});
    // Refusing the second question stores -2, unlike the 0 of the first, and that ends the asking.
    eng::testing::pressBack();
    EXPECT_EQ(stored("PRIVACY_POLICY_ACCEPTED"), -2);
    // The win stays recorded, so the silence on the next visit comes from the -2 and not from a
    // condition that is no longer met.
    EXPECT_EQ(stored("FIRST_WON"), 1);
    EXPECT_NE(lastEvent("PRIVACY_POLICY_DENIED2"), nullptr);
    open("menu");
    EXPECT_EQ(prompt("admostUserConsentPopup"), nullptr);
    EXPECT_EQ(prompt("privacyPolicyPopup"), nullptr);

    // An acceptance of either question ends them too.
    for (int from : {-1, 0}) {
        kv()->setIntegerForKey("PRIVACY_POLICY_ACCEPTED", from);
        open("menu");
        PopUp* asked = prompt(from == -1 ? "privacyPolicyPopup" : "admostUserConsentPopup");
        ASSERT_NE(asked, nullptr) << from;
        // Button 1 accepts, and both questions store the same 1, after which neither comes back.
        asked->buttonClicked(nullptr, 1);
        EXPECT_EQ(stored("PRIVACY_POLICY_ACCEPTED"), 1);
        EXPECT_NE(lastEvent(from == -1 ? "PRIVACY_POLICY_ACCEPTED" : "PRIVACY_POLICY_ACCEPTED2"), nullptr);
        open("menu");
        EXPECT_EQ(prompt("privacyPolicyPopup"), nullptr);
        EXPECT_EQ(prompt("admostUserConsentPopup"), nullptr);
    }
}

TEST_F(PrivacyPromptTest, WithTheMissionPanelOpenTooOnlyTheQuestionIsBuiltAgain) {
    settings->level = 3;
    kv()->setIntegerForKey("PRIVACY_POLICY_ACCEPTED", -1);
    open("menu");
    menu()->missionPopupButtonClicked(5);  // an unknown index changes nothing
    auto* question = prompt("privacyPolicyPopup");
    ASSERT_NE(question, nullptr);
    // The question takes every touch, so the panel is put there as the missions tile would.
    MissionInfo* panel = MissionInfo::create();
    // The callback does nothing, as this test presses no button on the panel.
    panel->initGUI(true, [](int) {});
    // Added under the name that the menu looks for, and with the highest z-order so that it lies
    // in front.
    menu()->addChild(panel, INT_MAX, "missionToPlay");
    menu()->applicationHasNewRotation();
    // A different popup object shows that the question was replaced, while the panel must still be
    // the very object added above. Without a question open, a rotation does rebuild the panel, as
    // the missions test checks.
    EXPECT_NE(prompt("privacyPolicyPopup"), question);
    EXPECT_EQ(child("missionToPlay"), panel);
}

}  // namespace
