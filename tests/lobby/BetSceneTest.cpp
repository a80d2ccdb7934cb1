/*
 * Drives the stake screen through its own widgets and handlers, then reads the result in three
 * places: the screen's fields, the settings object and the key-value store. Room, balance and
 * stake mode go into the store and settings before the screen opens, because it works out its
 * stake range and layout from them on entry. Slider events then change the stake, and a start
 * takes it from the balance and moves on to the match. The later fixture reaches the same screen
 * through the menu and the room list, checking the balance after each step. Animations advance by
 * stepped frames, so the number of steps before a check matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "LobbyTest.h"
#include "app/Localization.h"
#include "app/Room.h"
#include "app/ScreenCatalogue.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "lobby/BetScene.h"
#include "lobby/GameRoomsScene.h"
#include "lobby/MainMenuScene.h"
#include "widgets/PlayerInfoLayer.h"

namespace {

const char* const kClick = "sounds/click.mp3";
const char* const kGold = "sounds/gold.mp3";

class BetSceneTest : public LobbyTest {
protected:
    static eng::KeyValueStore* kv() { return eng::KeyValueStore::getInstance(); }
    // Opens the stake screen for a room and a balance, as a staked match unless told otherwise.
    BetScene* openFor(int room, double chips, bool staked = true, float w = 960, float h = 540) {
        // All three inputs have to be in place before the screen opens: the room index and the
        // balance set the stake range, and betMode decides whether there is a stake at all.
        kv()->setIntegerForKey("selectedroom", room);
        settings->storeCoin(chips);
        settings->betMode = staked;
        open("stake", w, h);
        step(30);  // the panels slide in one after the other
        return bet();
    }
    // Turns the device and lets the new layout's 0.2 s moves end.
    static void turn(float w, float h, bool settle = true) {
        // Frame size and design resolution change together before the screen is told, so its new
        // layout measures the turned size. Without settling, a caller can look at the screen
        // before a frame has passed.
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(eng::Size(w, h));
        director->setDesignResolutionSize(w, h);
        bet()->applicationHasNewRotation();
        if (settle) step(20);
    }
    static BetScene* bet() {
        // The lookup goes through the running scene by name, so it gives null once another screen
        // has replaced this one. Pointers from an earlier openFor belong to the earlier screen.
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName<BetScene>("BetScene") : nullptr;
    }
    // The ball moved to a position, as the slider reports it.
    static void slideTo(BetScene* screen, int percent) {
        // Setting the percent alone leaves the stake as it was; the handler called below changes
        // it. Position p gives min + p * (max - min) / positions, so with a range of 10 to 47 and
        // 3 positions, position 1 is 10 + 37 / 3 = 22.33.
        screen->bidSlider->setPercent(percent);
        const Room& room = rooms[static_cast<std::size_t>(screen->roomIndex)];
        screen->bidSliderEvent(screen->bidSlider, eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED, room.minBid,
                               screen->maxStake);
    }
    static void queueBack() {
        // Press and release are both queued, and nothing reaches the screen until the next step.
        // Two calls in a row therefore put two complete key strokes into one frame.
        eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
        input->queueKey(eng::KeyCode::BACK, true);
        input->queueKey(eng::KeyCode::BACK, false);
    }
    // Counts the recorded events with this action. Tests clear the list first, or events from
    // opening the screen and from earlier cases would be counted too.
    int count(const std::string& action) const {
        int n = 0;
        for (const auto& e : events) n += e.action == action;
        return n;
    }
};

TEST_F(BetSceneTest, StakeRangeFromTheRoomAndTheBalance) {
    // The upper end is the room's limit or the whole chips of the balance, whichever is lower:
    // 1000 chips in room 0 stop at 50, 47.6 chips at 47. Positions are the whole steps that fit,
    // so (47 - 10) / 10 gives 3. With 15 chips no step fits, yet the slider stays visible because
    // 15 is above 10; it hides when both ends are equal.
    const struct Case {
        const char* what;
        int room;
        double chips;
        int maxStake;
        int positions;
        std::vector<double> stakes;       // at each position
        std::vector<std::string> labels;  // rounded to the chip
        bool sliderShown;
    } cases[] = {
        {"room 0, rich", 0, 1000, 50, 4, {10, 20, 30, 40, 50}, {"10", "20", "30", "40", "50"}, true},
        {"room 0, 47.6 chips", 0, 47.6, 47, 3, {10, 10 + 37.0 / 3, 10 + 74.0 / 3, 47}, {"10", "22", "35", "47"}, true},
        {"room 0, exactly its smallest stake", 0, 10, 10, 0, {10}, {"10"}, false},
        {"room 0, less than a step above", 0, 15, 15, 0, {10}, {"10"}, true},
        {"room 23, two million", 23, 2e6, 2000000, 15, {500000}, {"500,000"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BetScene* screen = openFor(c.room, c.chips);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->maxStake, c.maxStake);
        EXPECT_EQ(screen->bidSlider->getMaxPercent(), c.positions);
        EXPECT_EQ(screen->bidSlider->isVisible(), c.sliderShown);
        EXPECT_EQ(screen->maxValueLabel->isVisible(), c.sliderShown);
        // Read before the loop moves the slider, so this is the value written on entry.
        EXPECT_EQ(stored("bid"), rooms[static_cast<std::size_t>(c.room)].minBid) << "the smallest stake at entry";
        for (std::size_t p = 0; p < c.stakes.size(); ++p) {
            slideTo(screen, static_cast<int>(p));
            // Stakes between the ends can be thirds of a chip, hence a tolerance here and a
            // separate check of the rounded label.
            EXPECT_NEAR(screen->stake, c.stakes[p], 1e-9) << p;
            EXPECT_EQ(screen->amountLabel->getString(), c.labels[p]) << p;
        }
    }
}

// The label rounds the stake while "bid" and the charge truncate it: 34.67 reads 35, takes 34.
TEST_F(BetSceneTest, StartTakesTheTruncatedStakeOnceForTwoTapsInOneFrame) {
    BetScene* screen = openFor(0, 47.6);
    // With 0 here the start is reported as START_GAME_FROM_TABLE; the match without stake sets 1
    // and is reported as START_GAME_FROM_PLAYNOW.
    kv()->setIntegerForKey("betScreen", 0);
    slideTo(screen, 2);
    EXPECT_EQ(screen->amountLabel->getString(), "35");
    audio->clear();
    events.clear();
    // Both taps are queued before any frame runs. If each took the stake, the balance would lose
    // 68 chips instead of 34.
    queueTapOn(screen->startButton);
    queueTapOn(screen->startButton);
    step(2);
    EXPECT_EQ(runningScreen(), "GameSceneVexo");
    EXPECT_EQ(stored("bid"), 34);
    EXPECT_EQ(settings->bid, 34);
    // 47.6 - 34 leaves 13.6, which has no exact binary form, so the profile and the store are
    // compared with a tolerance.
    EXPECT_NEAR(settings->coin, 13.6, 1e-9);
    EXPECT_NEAR(storedCoin(), 13.6, 1e-9);
    EXPECT_EQ(count("START_GAME_FROM_TABLE"), 1);
    EXPECT_EQ(lastEvent("START_GAME_FROM_TABLE")->label, "WITH_BET");
    // Starting a match also exchanges the sprite sheets: the table's is loaded and the stake
    // screen's is released.
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("game-1.plist"));
    EXPECT_FALSE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("bet.plist"));

    // Two starts that reach the screen before its replacement (the input queue drops the second
    // of one frame, a button and a key do not wait for each other) still take one stake.
    screen = openFor(0, 1000);
    slideTo(screen, 4);
    // The handlers are called directly, past the input queue, so the screen itself must ignore
    // what follows the first start. Position 4 is 50 chips, and 1000 - 50 = 950 shows one charge.
    // The late request for the room list must not replace the match either.
    screen->GoToGameScene(nullptr);
    screen->GoToGameScene(nullptr);
    screen->GoToGameRooms();
    step();
    EXPECT_EQ(runningScreen(), "GameSceneVexo");
    EXPECT_EQ(settings->coin, 950);
    EXPECT_EQ(storedCoin(), 950);
}

TEST_F(BetSceneTest, MatchWithoutStakeTakesNothing) {
    kv()->setIntegerForKey("betScreen", 1);
    // With betMode off the stake is 0 whatever the room asks for, the stake panel is hidden and
    // the title changes. The zero is stored as well, so no earlier "bid" is left behind for the
    // match.
    BetScene* screen = openFor(17, 250, false);
    EXPECT_EQ(screen->stake, 0);
    EXPECT_EQ(stored("bid"), 0);
    EXPECT_FALSE(screen->betLayer->isVisible());
    EXPECT_EQ(screen->titleLabel->getString(), Localization::localize("PLAY_BET_FREE"));
    // The length panel stands 0.2 h higher, the buttons 10 points.
    EXPECT_FLOAT_EQ(screen->scoreLayer->getPositionY(), 110 - 20 + 0.2f * 540);
    EXPECT_FLOAT_EQ(screen->buttonLayer->getPositionY(), 110 + 10);
    tapOn(screen->startButton);
    step();
    EXPECT_EQ(runningScreen(), "GameSceneVexo");
    EXPECT_EQ(settings->coin, 250);
    EXPECT_EQ(storedCoin(), 250);
    EXPECT_EQ(lastEvent("START_GAME_FROM_PLAYNOW")->label, "NO_BET");
}

// Opened straight on a room the balance cannot pay (no screen of the game does this), the start
// refuses rather than leave the balance below zero.
TEST_F(BetSceneTest, StartRefusesABalanceBelowTheSmallestStake) {
    // Room 23 starts at 500,000, far above 200 chips. The refusal keeps the screen open, plays the
    // error sound and leaves the balance alone, and there is no range for a slider to show.
    BetScene* screen = openFor(23, 200);
    audio->clear();
    tapOn(screen->startButton);
    step();
    EXPECT_EQ(runningScreen(), "BetScene");
    EXPECT_EQ(settings->coin, 200);
    EXPECT_EQ(sounds("sounds/error.mp3"), 1);
    EXPECT_FALSE(screen->bidSlider->isVisible());
}

TEST_F(BetSceneTest, SliderSoundsOnlyWhenTheWholeStakeChanges) {
    BetScene* screen = openFor(0, 15);  // no positions: the ball changes nothing
    audio->clear();
    // Positions beyond the end are tried as well. With zero positions there is nothing to divide
    // the range by, so the stake has to stay at the minimum of 10.
    for (int p : {0, 1, 5}) slideTo(screen, p);
    EXPECT_EQ(sounds(kGold), 0);
    EXPECT_EQ(screen->stake, 10);

    screen = openFor(0, 1000);
    audio->clear();
    // The stake goes 10 to 40, stays at 40, then returns to 10. That is two changes for three
    // events, so the sound plays twice.
    slideTo(screen, 3);
    slideTo(screen, 3);
    slideTo(screen, 0);
    EXPECT_EQ(sounds(kGold), 2);
    EXPECT_EQ(screen->stake, 10);
    // Pressing or releasing the ball is no change.
    screen->bidSlider->setPercent(4);
    // Position 4 would make the stake 50 if this event type counted; it stays at 10 although the
    // ball has moved.
    screen->bidSliderEvent(screen->bidSlider, eng::ui::Slider::EventType::ON_SLIDEBALL_UP, 10, 50);
    EXPECT_EQ(screen->stake, 10);
}

TEST_F(BetSceneTest, LengthChoiceStoresAndShowsTheLength) {
    // The invalid length goes into both the store and the settings, so neither can supply a usable
    // one. The screen falls back to 1, the single game, and writes that back.
    kv()->setIntegerForKey("losing_score", 75);
    settings->losingScore = 75;
    BetScene* screen = openFor(1, 500);
    EXPECT_EQ(stored("losing_score"), 1) << "a stored 75 is no length";
    EXPECT_EQ(screen->descriptionLabel->getString(), Localization::localize("MM_SINGLE_GAME_DESC"));

    // Starting from length 1, the order 100, 50, 150, 1 makes each press a real change. The button
    // index follows the row on the screen, not the order of this table.
    const struct {
        std::function<void(BetScene*)> press;
        int length;
        std::size_t button;
        const char* description;
    } cases[] = {
        {[](BetScene* s) { s->HundredPointGame(nullptr); }, 100, 2, "MM_100_GAME_DESC"},
        {[](BetScene* s) { s->FiftyPointGame(nullptr); }, 50, 1, "MM_50_GAME_DESC"},
        {[](BetScene* s) { s->HundredFiftyPointGame(nullptr); }, 150, 3, "MM_150_GAME_DESC"},
        {[](BetScene* s) { s->SingleGame(nullptr); }, 1, 0, "MM_SINGLE_GAME_DESC"},
    };
    for (const auto& c : cases) {
        audio->clear();
        c.press(screen);
        EXPECT_EQ(sounds(kClick), 1);
        EXPECT_EQ(stored("losing_score"), c.length);
        EXPECT_EQ(settings->losingScore, c.length);
        EXPECT_EQ(screen->descriptionLabel->getString(), Localization::localize(c.description));
        // Looking at all four buttons also proves that the one chosen before has shrunk back to 80
        // and regained its light number. No frame is stepped after the press, so the change has to
        // be immediate.
        for (std::size_t k = 0; k < 4; ++k) {
            const float side = k == c.button ? 90.f : 80.f;
            EXPECT_NEAR(screen->lengthButtons[k]->getBoundingBox().size.width, side, 0.01) << c.length << " " << k;
            EXPECT_EQ(screen->lengthNumbers[k]->getColor(),
                      k == c.button ? eng::Color3B(79, 39, 30) : eng::Color3B(234, 254, 255));
        }
    }
    // The next visit starts from the stored length; the stake again from the room's smallest.
    screen->HundredPointGame(nullptr);
    screen = openFor(1, 500);
    EXPECT_EQ(settings->losingScore, 100);
    EXPECT_EQ(screen->stake, 20);
}

TEST_F(BetSceneTest, NoStoredRoomShowsRoomOne) {
    // openFor is avoided here because it would store a room. The title counts from one, so index 1
    // reads as table 2.
    settings->storeCoin(500);
    open("stake");
    EXPECT_EQ(bet()->roomIndex, 1);
    EXPECT_EQ(bet()->titleLabel->getString(), Localization::localize("TABLE") + "2");
    EXPECT_EQ(bet()->bidSlider->getMaxPercent(), 8);  // 20 to 100 in steps of 10
}

TEST_F(BetSceneTest, EveryWayOutActsOnceAndBackFollowsTheOpener) {
    // betScreen records the opener and decides where back leads: 1 to the main menu, 0 to the room
    // list. The last field lists the keys that a detour to the profile or the options must leave
    // in the store.
    const struct Case {
        const char* what;
        int betScreen;
        std::function<void(BetScene*)> leave;
        const char* screen;
        std::vector<std::pair<const char*, int>> keys;
    } cases[] = {
        {"back button from the menu", 1, [](BetScene* s) { queueTapOn(s->backButton); }, "MainMenuScene", {}},
        {"back button from the rooms", 0, [](BetScene* s) { queueTapOn(s->backButton); }, "GameRoomsScene", {}},
        {"back key", 0, [](BetScene*) { queueBack(); }, "GameRoomsScene", {}},
        {"profile button",
         0,
         [](BetScene* s) { queueTapOn(s->profileButton); },
         "ProfileScene",
         {{"profileScreen", 2}}},
        {"avatar",
         1,
         [](BetScene* s) { queueTapOn(PlayerInfoLayer::profileImage(s)); },
         "ProfileScene",
         {{"profileScreen", 2}}},
        {"options button",
         1,
         [](BetScene* s) { queueTapOn(s->settingsButton); },
         "SettingsScene",
         {{"settingsScreen", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kv()->setIntegerForKey("betScreen", c.betScreen);
        BetScene* screen = openFor(2, 1000);
        audio->clear();
        events.clear();
        // Leaving twice within one frame must count once, which the single click sound below
        // shows. A second pass would repeat the sound or act on a screen that is already being
        // replaced.
        c.leave(screen);
        c.leave(screen);
        step(2);
        EXPECT_EQ(runningScreen(), c.screen);
        EXPECT_EQ(sounds(kClick), 1);
        // Leaving is free: the stake is taken by a start, not by choosing it or by opening the
        // screen.
        EXPECT_EQ(settings->coin, 1000);
        EXPECT_EQ(stored("betScreen"), c.betScreen) << "a detour keeps where the screen was opened from";
        for (const auto& [key, value] : c.keys) EXPECT_EQ(stored(key), value) << key;
        EXPECT_EQ(count("START_GAME_FROM_TABLE") + count("START_GAME_FROM_PLAYNOW"), 0);
    }
}

TEST_F(BetSceneTest, LayoutInBothOrientationsAndATurnKeepsTheStake) {
    BetScene* screen = openFor(4, 100000);
    const float w = 960, h = 540, cx = w / 2;
    EXPECT_FLOAT_EQ(screen->titleLabel->getPositionY(), h + 110) << "above the visible area in landscape";
    // With 0.2 * 540 = 108 the start button stands at 613 and the back button at 347, both 133
    // from the centre line at 480.
    EXPECT_FLOAT_EQ(screen->startButton->getPositionX(), cx + 30 + 0.2f * h - 5);
    EXPECT_FLOAT_EQ(screen->backButton->getPositionX(), cx - 30 - 0.2f * h + 5);
    EXPECT_FLOAT_EQ(screen->betLayer->getPositionY(), 90);
    // The slider takes 0.8 of the shorter side, which is 432 here and again after the turn to
    // portrait.
    EXPECT_NEAR(screen->bidSlider->getBoundingBox().size.width, 0.8f * h, 0.01);

    // Room 4 runs from 100 to 500 in steps of 50, so position 5 is 100 + 250 = 350. The turn lays
    // the screen out again and must not reset this to the smallest stake.
    slideTo(screen, 5);
    EXPECT_EQ(screen->stake, 350);
    turn(540, 960);
    EXPECT_EQ(screen->stake, 350);
    EXPECT_EQ(stored("bid"), 350);
    EXPECT_FALSE(screen->landscape);
    EXPECT_FLOAT_EQ(screen->startButton->getPositionY(), 0.18f * 960);
    EXPECT_FLOAT_EQ(screen->startButton->getPositionX(), 270);
    EXPECT_FLOAT_EQ(screen->maxValueLabel->getPositionX(), 270 + 190) << "500 has three digits";
    EXPECT_NEAR(screen->bidSlider->getBoundingBox().size.width, 0.8f * 540, 0.01);
    // Together with the 20 frames inside turn this makes 50 frames, about 0.83 s, enough for the
    // 0.7 s fade to end.
    step(30);
    EXPECT_EQ(screen->titleLabel->getOpacity(), 255) << "faded in over 0.7 s on the turn to portrait";
    turn(960, 540);
    // Left unsettled on purpose: a fade starting over would show at once as an opacity below 255,
    // while after the settling frames it could be partly hidden.
    turn(540, 960, false);
    EXPECT_EQ(screen->titleLabel->getOpacity(), 255) << "no second fade";
}

TEST_F(BetSceneTest, PortraitEntranceFadesTheTitleAndSlidesThePanelsInTurn) {
    kv()->setIntegerForKey("selectedroom", 0);
    settings->storeCoin(2000000);
    // The screen is opened by hand because openFor runs 30 frames before returning, and by then
    // the start of the entrance is over. The portrait size comes first so that the first layout
    // already uses it.
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(540, 960));
    director->setDesignResolutionSize(540, 960);
    ASSERT_TRUE(ScreenCatalogue::open("stake"));
    step(1);
    BetScene* screen = bet();
    ASSERT_NE(screen, nullptr);
    EXPECT_LT(screen->titleLabel->getOpacity(), 255);
    step(27);  // 0.45 s: the stake panel is in, the buttons on their way
    EXPECT_FLOAT_EQ(screen->betLayer->getPositionX(), 0);
    // The buttons come up from below, so being under 110 means they are still moving. The panels
    // arrive one after the other, and this check falls between two arrivals.
    EXPECT_LT(screen->buttonLayer->getPositionY(), 110);
    step(30);
    EXPECT_FLOAT_EQ(screen->buttonLayer->getPositionY(), 110);
    EXPECT_FLOAT_EQ(screen->scoreLayer->getPositionY(), 130);
    EXPECT_EQ(screen->titleLabel->getOpacity(), 255);
    EXPECT_FLOAT_EQ(screen->maxValueLabel->getPositionX(), 270 + 190) << "50 has two digits";
}

}  // namespace

namespace {

// The road to a match through the real screens, with the balance checked in the profile and in
// the store at each step.
class RoadToMatchTest : public BetSceneTest {
protected:
    // The base set-up runs first, then these keys are written, before any test opens the menu that
    // starts the journey.
    void SetUp() override {
        BetSceneTest::SetUp();
        kv()->setIntegerForKey("USED_BEFORE", 0);
        kv()->setIntegerForKey("mission_m", 0);
    }
    static MainMenuScene* menu() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName<MainMenuScene>("MainMenuScene") : nullptr;
    }
    static GameRoomsScene* list() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName<GameRoomsScene>("GameRoomsScene") : nullptr;
    }
    void expectChips(double chips, const char* after) {
        // Profile and store are checked separately, since a charge written to one of them alone
        // would come back or vanish at the next load.
        EXPECT_DOUBLE_EQ(settings->coin, chips) << after;
        EXPECT_DOUBLE_EQ(storedCoin(), chips) << after;
    }
    // Whatever led to the stake screen, a staked match there must be payable.
    static void expectPayable(const char* opener) {
        BetScene* screen = bet();
        // Passes silently when another screen is running or the match is free, so callers also
        // check which screen they reached.
        if (!screen || !settings->betMode) return;
        EXPECT_TRUE(rooms[static_cast<std::size_t>(screen->roomIndex)].coveredBy(settings->coin))
            << opener << ": room " << screen->roomIndex << " with " << settings->coin << " chips";
    }
};

TEST_F(RoadToMatchTest, MenuRoomListStakeScreenTableTakesTheStakeOnce) {
    // The level has to be set before the list opens, because room 4 asks for level 5. The balance
    // of 1000 covers its highest stake of 500.
    settings->level = 5;
    settings->storeCoin(1000);
    open("menu");
    tapOn(menu()->tablesTile);
    step(15);
    ASSERT_NE(list(), nullptr);
    // Scrolled to the start so that the tile lies within the visible part of the list, where a tap
    // can reach it.
    list()->scrollView->jumpToLeft();
    tapOn(list()->roomTiles[4]);  // level 5, stakes 100 to 500 in steps of 50
    step(30);
    ASSERT_NE(bet(), nullptr);
    expectChips(1000, "the stake screen shown");
    EXPECT_EQ(bet()->roomIndex, 4);
    // Position 3 is 100 + 3 * 50 = 250, so one charge leaves 750 and a second would leave 500.
    slideTo(bet(), 3);
    events.clear();
    queueTapOn(bet()->startButton);
    queueTapOn(bet()->startButton);
    step(3);
    EXPECT_EQ(runningScreen(), "GameSceneVexo");
    expectChips(750, "the match started");
    EXPECT_EQ(settings->bid, 250);
    EXPECT_EQ(stored("bid"), 250);
    EXPECT_EQ(count("START_GAME_FROM_TABLE"), 1);
    // The match screen has now been running for a while, which would reveal a second charge made
    // by the table rather than by the start.
    step(60);
    expectChips(750, "a second at the table");
}

TEST_F(RoadToMatchTest, MatchWithoutStakeFromTheMenuTakesNothing) {
    settings->storeCoin(3);  // too poor for any stake, and still free to play
    open("menu");
    eng::testing::pressBack();  // the top-up's OK
    expectChips(10, "the top-up");
    // The top-up has just raised the balance to 10, which would pay for room 0. Putting it back to
    // 3 makes sure that the free match is opened by a player who cannot stake.
    settings->storeCoin(3);
    tapOn(menu()->freeBetTile);
    step(30);
    ASSERT_NE(bet(), nullptr);
    EXPECT_FALSE(settings->betMode);
    tapOn(bet()->startButton);
    step(2);
    EXPECT_EQ(runningScreen(), "GameSceneVexo");
    expectChips(3, "a match without stake");
    EXPECT_EQ(stored("bid"), 0);
}

TEST_F(RoadToMatchTest, NoOpenerOpensAStakeTheBalanceCannotPay) {
    // The room list, each room at its smallest stake and half a chip below it.
    settings->level = 101;
    for (int room = 0; room < static_cast<int>(rooms.size()); ++room) {
        for (double shortBy : {0.0, 0.5}) {
            // Half a chip short must count as short: 9.5 chips do not pay a stake of 10, even
            // though they would round to it.
            settings->storeCoin(rooms[static_cast<std::size_t>(room)].minBid - shortBy);
            open("rooms");
            GameRoomsScene* screen = list();
            // The integer division comes first, so two neighbouring rooms share a scroll position:
            // rooms 4 and 5 both give 2 / 11, about 18 percent, and rooms 22 and 23 give 100. The
            // tile must be in view before it is tapped.
            screen->scrollView->jumpToPercentHorizontal(room / 2 / 11.f * 100.f);
            tapOn(screen->roomTiles[static_cast<std::size_t>(room)]);
            step(2);
            EXPECT_EQ(runningScreen(), shortBy == 0 ? "BetScene" : "GameRoomsScene") << room << " " << shortBy;
            expectPayable("room list");
        }
    }
    // Quick start, with the balance the menu opened with and one that fell after it (a top-up
    // of nothing used to leave 9.5 chips, and room 0 wants 10).
    const struct {
        double atOpen, atTap;
        bool stakeScreen;
    } cases[] = {{0, 0, true},         {9.5, 9.5, true},   {-0.5, -0.5, true}, {10, 10, true},
                 {19.99, 19.99, true}, {200, 9.99, false}, {200, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.atOpen) + " then " + std::to_string(c.atTap));
        settings->level = 1;
        settings->storeCoin(c.atOpen);
        open("menu");
        if (menu()->getChildByName("RewardCoinView")) eng::testing::pressBack();  // the top-up's OK
        EXPECT_GE(settings->coin, 10.0) << "the top-up lifts the balance to a stake";
        // Equal values mean that the balance did not change after the menu opened. Storing it
        // again would undo the top-up, for example putting 9.5 back after it had been raised to at
        // least 10.
        if (c.atTap != c.atOpen) settings->storeCoin(c.atTap);
        tapOn(menu()->playTile);
        step(2);
        EXPECT_EQ(runningScreen(), c.stakeScreen ? "BetScene" : "MainMenuScene");
        expectPayable("quick start");
        if (!c.stakeScreen) {
            // A balance that fell below 10 after the menu opened is caught at the tap: with 9.99
            // chips the player stays on the menu, gets the top-up popup, and has at least 10 after
            // closing it.
            EXPECT_NE(menu()->getChildByName("RewardCoinView"), nullptr) << "the top-up instead";
            eng::testing::pressBack();
            EXPECT_GE(settings->coin, 10.0);
        }
    }
}

}  // namespace
