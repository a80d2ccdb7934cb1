/*
 * Drives the room list through taps, keys and turns and checks what it draws, where it leads and
 * what it stores. A test opens the list with a given level and chip count, brings a tile into
 * view, taps it and runs a few frames, since a change of screen shows only after stepping. Results
 * are read from the running scene, the key-value store and the recorded events, sounds and ad
 * calls. A screen pointer is fetched again from openAt after each opening, because the earlier
 * layer goes with its scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Common/Operations.h"
#include "LobbyTest.h"
#include "app/Room.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "lobby/GameRoomsScene.h"
#include "widgets/PlayerInfoLayer.h"

namespace {

const char* const kClick = "sounds/click.mp3";
const char* const kError = "sounds/error.mp3";

class GameRoomsSceneTest : public LobbyTest {
protected:
    static eng::KeyValueStore* kv() { return eng::KeyValueStore::getInstance(); }
    // Level and chips are set before the screen opens, so its tiles are built for them. The result
    // is null if the rooms layer is not in the running scene, which callers may assert.
    GameRoomsScene* openAt(int level, double chips, float w = 960, float h = 540) {
        settings->level = level;
        settings->storeCoin(chips);
        open("rooms", w, h);
        return list();
    }
    static GameRoomsScene* list() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName<GameRoomsScene>("GameRoomsScene") : nullptr;
    }
    // Size on screen after the node's own scale; the scales of its parents are not counted.
    static eng::Size shown(const eng::Node* node) {
        return eng::Size(node->getContentSize().width * node->getScaleX(),
                         node->getContentSize().height * node->getScaleY());
    }
    // Brings a tile into the view and taps it.
    static void tapRoom(GameRoomsScene* screen, int room) {
        eng::ui::Widget* tile = screen->roomTiles[static_cast<std::size_t>(room)];
        // The integer division comes first and gives the pair, 0 to 11, because two rooms share a
        // column or row. Room 7 is in pair 3, so the list jumps to 3 / 11 = 27.3 percent; room 23
        // is in pair 11 and gives 100.
        const float share = room / 2 / 11.f * 100.f;
        if (screen->landscape)
            screen->scrollView->jumpToPercentHorizontal(share);
        else
            screen->scrollView->jumpToPercentVertical(share);
        tapOn(tile);
    }
    int count(const std::string& action) const {
        int n = 0;
        // Only the exact action name counts, so "MESSAGE_CLICKED_BACKBUTTON" does not add to
        // "MESSAGE_CLICKED".
        for (const auto& e : events) n += e.action == action;
        return n;
    }
};

TEST_F(GameRoomsSceneTest, TilesAndScrollLengthInBothOrientations) {
    const struct Case {
        float w, h;
        float scale, tw, th;
        float pitchX, pitchY;  // from tile 0 to tile 2 (the next pair)
        // Compared in portrait only; -1 marks the landscape rows, whose length is worked out below
        // from the gap.
        int scrollLength;
    } cases[] = {
        // V = 380: the landscape tiles (180 high at full size) shrink to 160 so that the two rows
        // keep gaps of (380 - 2 x 160) / 3 = 20 and clear the bottom bar; column centres TW + 2 gap
        // apart.
        {960, 540, 160.f / 166.f, 250.f * 160.f / 166.f, 160.f, 250.f * 160.f / 166.f + 2 * 20.f, 0, -1},
        {540, 960, 1.f, 250.f, 166.f, 0, -(166.f + 2 * 40.f / 3), 2312},
        {1244, 700, 1.f, 300.f, 199.2f, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)));
        GameRoomsScene* screen = openAt(30, 1000, c.w, c.h);
        ASSERT_NE(screen, nullptr);
        const eng::ui::Widget* first = screen->roomTiles[0];
        // Only the unscaled tile size is checked for this window: 250 x 166 enlarged by 1.2 gives
        // 300 x 199.2. The zeros in its row are never compared.
        if (c.w == 1244) {
            // A short side of 700 points: larger tiles, before the landscape factor.
            EXPECT_NEAR(first->getContentSize().width, c.tw, 0.01);
            EXPECT_NEAR(first->getContentSize().height, c.th, 0.01);
            continue;
        }
        EXPECT_NEAR(screen->tileScale, c.scale, 1e-4);
        EXPECT_NEAR(shown(first).width, c.tw, 0.01);
        EXPECT_NEAR(shown(first).height, c.th, 0.01);
        // Tile 1 shares a column or row with tile 0, so tile 2 is the first of the next pair. In
        // portrait the pitch is negative because y grows upwards and later rows lie lower: 166
        // plus two gaps of 13.33 makes -192.67.
        const eng::Vec2 pitch = screen->roomTiles[2]->getPosition() - first->getPosition();
        EXPECT_NEAR(pitch.x, c.pitchX, 0.01);
        EXPECT_NEAR(pitch.y, c.pitchY, 0.01);
        if (screen->landscape) {
            // The 50 and 110 points taken off the height leave 380 for two rows and three gaps, so
            // the gap is 20. Twelve columns of 240.96 + 40 make a list about 3372 long.
            const float gap = (540.f - 50.f - 110.f - 2.f * c.th) / 3.f;
            EXPECT_NEAR(screen->scrollLength, 12 * (2 * gap + c.tw), 1.0);
            EXPECT_EQ(screen->roomTiles[1]->getPositionX(), first->getPositionX()) << "a pair stands in a column";
        } else {
            // Twelve rows of 192.67 points make exactly 2312.
            EXPECT_EQ(screen->scrollLength, c.scrollLength);
            EXPECT_EQ(screen->roomTiles[1]->getPositionY(), first->getPositionY()) << "a pair stands in a row";
        }
    }
}

TEST_F(GameRoomsSceneTest, TilesShowTheStakeRangeAndLockRoomsAboveTheLevel) {
    GameRoomsScene* screen = openAt(11, 1e6);
    // Both sides of the limit at level 11, rooms 7 and 8, and both ends of the list. The tag must
    // equal the room's index.
    for (int room : {0, 7, 8, 23}) {
        eng::Node* tile = screen->roomTiles[static_cast<std::size_t>(room)];
        EXPECT_EQ(tile->getTag(), room);
        const bool locked = room >= 8;
        EXPECT_EQ(tile->getChildByName("lockImage") != nullptr, locked) << room;
        if (locked) {
            auto* text = static_cast<eng::Label*>(tile->getChildByName("lockLabel"));
            EXPECT_EQ(text->getString(), "Level " + std::to_string(rooms[static_cast<std::size_t>(room)].minLevel))
                << room;
        }
    }
    std::vector<std::string> texts;
    // The range label is looked up by its text among all the children; the cast skips those that
    // are not labels. Room 23 is locked here, so the range must show on locked tiles too.
    for (eng::Node* child : screen->roomTiles[23]->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child)) texts.push_back(label->getString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "500K - 2M"), texts.end());
}

// The level is checked before the chips: a player short of both sees the lock shake and gets no
// message box. Both limits are inclusive, so level 11 with 200 chips enters room 7.
TEST_F(GameRoomsSceneTest, EntryRuleAtTheEdgesOfLevelAndChips) {
    const struct Case {
        const char* what;
        int level;
        double chips;
        int room;
        bool opens, box, shakes;
    } cases[] = {
        {"level and chips exactly enough", 11, 200, 7, true, false, false},
        {"half a chip short", 11, 199.5, 7, false, true, false},
        {"a level short", 10, 1e6, 7, false, false, true},
        {"a level and chips short", 10, 5, 7, false, false, true},
        {"room 23 stays locked at level 100", 100, 1e7, 23, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No room has the number 99, so finding it afterwards proves that a refused tap stored
        // nothing.
        kv()->setIntegerForKey("selectedroom", 99);
        GameRoomsScene* screen = openAt(c.level, c.chips);
        // Opening the screen may record events and sounds of its own; they are dropped so that the
        // counts below belong to the tap alone.
        events.clear();
        audio->clear();
        tapRoom(screen, c.room);
        step(2);
        EXPECT_EQ(runningScreen(), c.opens ? "BetScene" : "GameRoomsScene");
        EXPECT_EQ(sounds(kClick), c.opens ? 1 : 0);
        EXPECT_EQ(sounds(kError), c.opens ? 0 : 1);
        EXPECT_EQ(count("SELECTROOM_BUTTON_CLICK"), c.opens ? 1 : 0);
        EXPECT_EQ(count("COIN_NOT_ENOUGH"), c.box ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(stored("selectedroom"), c.room);
            EXPECT_EQ(stored("betScreen"), 0);
            EXPECT_EQ(stored("profileScreen"), 1);
            EXPECT_EQ(lastEvent("SELECTROOM_BUTTON_CLICK")->label, "11") << "the room's level, not its number";
            // The rooms layer has been replaced by now, so the checks below, which read it, must
            // not run.
            continue;
        }
        EXPECT_EQ(stored("selectedroom"), 99);
        EXPECT_EQ(screen->messageLayer != nullptr, c.box);
        if (c.box) {
            // The label counts rooms from one and pads to four digits, so index 7 becomes 0008.
            EXPECT_EQ(lastEvent("COIN_NOT_ENOUGH")->label, "_ROOM_0008");
            // 199.5 is cut down, not rounded: rounding would report 200, which is enough to enter.
            EXPECT_EQ(lastEvent("COIN_NOT_ENOUGH")->value, 199) << "whole chips";
        }
        // Null in the row that is only short of chips, because room 7 carries no lock at level 11.
        // It is used only where the lock shakes.
        eng::Node* lock = screen->roomTiles[static_cast<std::size_t>(c.room)]->getChildByName("lockImage");
        if (c.shakes) {
            float widest = 0;
            // The widest scale is collected frame by frame, since the peak may fall between two
            // frames; hence the 2 percent tolerance. After the 40 frames the lock must be back at
            // its resting scale, or repeated taps could make it drift.
            for (int frame = 0; frame < 40; ++frame) {
                step();
                widest = std::max(widest, lock->getScaleX());
            }
            EXPECT_NEAR(widest, 1.25f * screen->lockScale.x, 0.02f * screen->lockScale.x);
            EXPECT_FLOAT_EQ(lock->getScaleX(), screen->lockScale.x);
        }
    }
}

TEST_F(GameRoomsSceneTest, MessageBoxHoldsTheScreenUntilClosed) {
    videoAvailable(false);
    // Level 11 is enough for room 7 but 150 chips are short of its 200, so the tap brings up the
    // message box.
    GameRoomsScene* screen = openAt(11, 150);
    tapRoom(screen, 7);
    ASSERT_NE(screen->messageLayer, nullptr);
    EXPECT_EQ(screen->messageLayer->getName(), "backgroundLayerMessage");
    EXPECT_EQ(eng::testing::SceneQuery::find(screen, "backgroundLayerMessage/btnMessageWatch"), nullptr)
        << "no video, OK alone";
    auto* ok = eng::testing::SceneQuery::find(screen->messagePanel, "btnMessageOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->getPositionX(), screen->messagePanel->getContentSize().width / 2);

    // While it is open nothing below it acts.
    tapRoom(screen, 0);
    // These three would each leave the screen if the tap got through the box.
    tapOn(screen->closeButton);
    tapOn(screen->profileButton);
    tapOn(PlayerInfoLayer::profileImage(screen));
    step(2);
    EXPECT_EQ(runningScreen(), "GameRoomsScene");
    // The back key closes it; the next one leaves.
    eng::testing::pressBack();
    EXPECT_EQ(screen->messageLayer, nullptr);
    EXPECT_EQ(count("MESSAGE_CLICKED_BACKBUTTON"), 1);
    eng::testing::pressBack();
    step();
    EXPECT_EQ(runningScreen(), "MainMenuScene");

    screen = openAt(11, 150);
    tapRoom(screen, 7);
    tapOn(eng::testing::SceneQuery::find(screen->messagePanel, "btnMessageOk"));
    EXPECT_EQ(screen->messageLayer, nullptr);
    // The box closed by the back key earlier recorded a different action, so this is the first.
    EXPECT_EQ(count("MESSAGE_CLICKED"), 1);
}

TEST_F(GameRoomsSceneTest, WatchingAVideoCreditsTheFreeChipsOnce) {
    // Must come before the tap, because the amount is drawn and stored before the video is asked
    // for.
    scriptDraws();  // level 11 at its lowest draw: 7 x 100
    videoAvailable(true);
    GameRoomsScene* screen = openAt(11, 150);
    tapRoom(screen, 7);
    auto* watch = eng::testing::SceneQuery::find(screen->messagePanel, "btnMessageWatch");
    ASSERT_NE(watch, nullptr);
    tapOn(watch);
    EXPECT_EQ(screen->messageLayer, nullptr);
    EXPECT_EQ(stored("increasecoin"), 700);
    EXPECT_EQ(stored("increasecoinextra"), 0);
    EXPECT_EQ(ads->callsOf("showRewardedAd").size(), 1u);
    // The reward is reported twice on purpose: 150 + 700 = 850 shows that only the first report
    // was credited.
    raise({"rewardedOnReward", "rewardedOnReward", "rewardedOnDismiss"});
    step(3);
    EXPECT_EQ(settings->coin, 850);
    EXPECT_EQ(storedCoin(), 850);
    EXPECT_EQ(count("COIN_NOT_ENOUGH_WATCHAD_COMPLETED"), 1);
    EXPECT_NE(screen->getChildByName("RewardCoinView"), nullptr);
    eng::testing::pressBack();  // the popup's OK: already credited
    EXPECT_EQ(settings->coin, 850);
    // Now the room opens.
    tapRoom(screen, 7);
    step();
    EXPECT_EQ(runningScreen(), "BetScene");

    // The video gone between the box and the button: the box closes, nothing is shown.
    screen = openAt(11, 150);
    tapRoom(screen, 7);
    // The box was built while a video was available, so its watch button exists; availability has
    // to be asked again when it is pressed.
    videoAvailable(false);
    tapOn(eng::testing::SceneQuery::find(screen->messagePanel, "btnMessageWatch"));
    EXPECT_EQ(screen->messageLayer, nullptr);
    EXPECT_EQ(count("COIN_NOT_ENOUGH_WATCHAD_NOREWARDEDAD"), 1);
}

TEST_F(GameRoomsSceneTest, EveryWayOutActsOnceForTwoTapsInOneFrame) {
    const struct Case {
        const char* what;
        std::function<eng::Node*(GameRoomsScene*)> target;
        const char* screen;
        std::vector<std::pair<const char*, int>> keys;
    } cases[] = {
        {"close button", [](GameRoomsScene* s) { return s->closeButton; }, "MainMenuScene", {}},
        {"profile button", [](GameRoomsScene* s) { return s->profileButton; }, "ProfileScene", {{"profileScreen", 5}}},
        {"avatar",
         [](GameRoomsScene* s) { return PlayerInfoLayer::profileImage(s); },
         "ProfileScene",
         {{"profileScreen", 5}}},
        {"options button",
         [](GameRoomsScene* s) { return s->settingsButton; },
         "SettingsScene",
         {{"settingsScreen", 5}}},
        {"room 0", [](GameRoomsScene* s) { return s->roomTiles[0]; }, "BetScene", {{"selectedroom", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRoomsScene* screen = openAt(5, 1000);
        screen->scrollView->jumpToLeft();
        audio->clear();
        // Both taps are queued before any frame runs, so they arrive together while the old screen
        // still stands. The second must neither play another click nor start a second change of
        // screen.
        queueTapOn(c.target(screen));
        queueTapOn(c.target(screen));
        step(2);
        EXPECT_EQ(runningScreen(), c.screen);
        EXPECT_EQ(sounds(kClick), 1);
        for (const auto& [key, value] : c.keys) EXPECT_EQ(stored(key), value) << key;
    }
    // Ways out that reach the screen in one callback, before its replacement, act once too.
    GameRoomsScene* screen = openAt(5, 1000);
    audio->clear();
    // The first call wins: the later ones must not change the destination, overwrite the stored
    // room 0 with 1 or click again.
    screen->GoToBetScene(0);
    screen->GoToMainMenuScene();
    screen->GoToBetScene(1);
    step();
    EXPECT_EQ(runningScreen(), "BetScene");
    EXPECT_EQ(stored("selectedroom"), 0);
    EXPECT_EQ(sounds(kClick), 1);
}

TEST_F(GameRoomsSceneTest, ArrowsScrollTheListAndShowWhereItStands) {
    GameRoomsScene* screen = openAt(5, 1000);
    EXPECT_EQ(screen->leftArrow->getOpacity(), 75);
    EXPECT_EQ(screen->rightArrow->getOpacity(), 255);
    // Each tap moves the list by a quarter. The fifth is made at the end and must leave it at 100;
    // forty frames let each scroll finish before it is read.
    for (float expected : {25.f, 50.f, 75.f, 100.f, 100.f}) {
        tapOn(screen->rightArrow);
        step(40);
        EXPECT_NEAR(screen->scrollView->getScrolledPercentHorizontal(), expected, 0.01);
    }
    EXPECT_EQ(screen->leftArrow->getOpacity(), 255);
    EXPECT_EQ(screen->rightArrow->getOpacity(), 75);
    tapOn(screen->leftArrow);
    step(40);
    EXPECT_NEAR(screen->scrollView->getScrolledPercentHorizontal(), 75.f, 0.01);

    // A turn to portrait hides the arrows and scrolls down instead; back in landscape they
    // stand at the list's middle again, their opacity matching the kept position.
    eng::Director* director = eng::Director::getInstance();
    // Frame and design size change first, and only then is the screen told of the turn, so that it
    // lays itself out for the new size.
    director->setFrameSize(eng::Size(540, 960));
    director->setDesignResolutionSize(540, 960);
    screen->applicationHasNewRotation();
    step(20);
    EXPECT_FALSE(screen->rightArrow->isVisible());
    EXPECT_EQ(screen->scrollView->getDirection(), eng::ui::ScrollView::Direction::VERTICAL);
    EXPECT_NEAR(screen->scrollView->getScrolledPercentVertical(), 75.f, 0.5);
    director->setFrameSize(eng::Size(960, 540));
    director->setDesignResolutionSize(960, 540);
    screen->applicationHasNewRotation();
    step(20);
    EXPECT_TRUE(screen->rightArrow->isVisible());
    // The middle of the area between the 110 points below and the 50 above: 110 + 380 / 2 = 300.
    EXPECT_FLOAT_EQ(screen->rightArrow->getPositionY(), 110 + (540 - 110 - 50) / 2.f);
    // At 75 percent the list can move either way, so neither arrow is dimmed.
    EXPECT_EQ(screen->leftArrow->getOpacity(), 255);
    EXPECT_EQ(screen->rightArrow->getOpacity(), 255);
}

}  // namespace
