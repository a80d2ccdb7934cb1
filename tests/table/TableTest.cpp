/*
 * Checks the table's rules and its behaviour on a running scene. The TableRules tests call static
 * functions or read the room list and need no table; the TableTest ones open a real table through
 * TableScene and then tap it, call its methods or write straight into its Game to reach a state.
 * Several put a sink on ThirdPartyManager or a recording audio backend in place to see what the
 * table reports and plays, and take them off again before they end. A new openTable stands for a
 * new match, so settings and stored values are written before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "TableScene.h"
#include "app/Localization.h"
#include "app/Mission.h"
#include "app/Room.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "table/GameSceneVexo.h"
#include "widgets/ScoreLayer.h"

namespace {

TEST(TableRules, GameSpeedTable) {
    struct Row {
        int speed;
        float base, delay, fade, throwTime;
    };
    for (const Row& row : {Row{3, 0.4f, 1.366f, 0.166f, 0.4f}, Row{4, 0.3f, 1.366f, 0.166f, 0.33f},
                           Row{5, 0.1f, 0.683f, 0.083f, 0.35f}, Row{6, 0.4f, 0.5464f, 0.0664f, 0.45f},
                           Row{7, 0.4f, 0.4553333f, 0.0553333f, 0.4f}, Row{0, 0.4f, 1.366f, 0.166f, 0.4f},
                           Row{12, 0.4f, 1.366f, 0.166f, 0.4f}}) {
        const GameSceneVexo::Speed speed = GameSceneVexo::speedFor(row.speed);
        EXPECT_FLOAT_EQ(speed.base, row.base) << row.speed;
        EXPECT_FLOAT_EQ(speed.delay, row.delay) << row.speed;
        EXPECT_FLOAT_EQ(speed.fade, row.fade) << row.speed;
        EXPECT_FLOAT_EQ(GameSceneVexo::throwTime(row.speed), row.throwTime) << row.speed;
    }
}

// The first two rows show that `network` and `flag` must both hold for a category. With one play,
// no passing gives the NO_PASS name at direction 0 but the plain one at direction 3. Two plays
// choose between the moon shot names by `newNet`, three between the defensive names by
// `defensive`, and four give none.
TEST(TableRules, NetworkStatisticsCategory) {
    struct Row {
        bool network, flag, pass;
        int direction, plays;
        bool newNet, defensive;
        const char* category;
    };
    for (const Row& r : {Row{false, true, true, 0, 1, true, true, ""}, Row{true, false, true, 0, 1, true, true, ""},
                         Row{true, true, false, 0, 1, true, true, "AI_GAME_EVENT_NO_PASS"},
                         Row{true, true, false, 3, 1, true, true, "AI_GAME_EVENT"},
                         Row{true, true, true, 1, 2, true, true, "AI_GAME_EVENT_MOON_SHOT_NEW"},
                         Row{true, true, true, 1, 2, false, true, "AI_GAME_EVENT_MOON_SHOT"},
                         Row{true, true, true, 1, 3, true, true, "AI_GAME_EVENT_DEFENSIVE"},
                         Row{true, true, true, 1, 3, true, false, "AI_GAME_EVENT_DEFENSIVE_NO_SUPERVISED"},
                         Row{true, true, true, 1, 4, true, true, ""}}) {
        EXPECT_EQ(GameSceneVexo::networkCategory(r.network, r.flag, r.pass, r.direction, r.plays, r.newNet, r.defensive),
                  r.category);
    }
}

TEST(TableRules, RoomsRiseInLevelAndStepEvenly) {
    ASSERT_EQ(rooms.size(), 24u);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const Room& r = rooms[i];
        // Room 0 has no room before it to compare with.
        if (i > 0) {
            EXPECT_GT(r.minLevel, rooms[i - 1].minLevel) << i;
        }
        EXPECT_EQ(r.minBid % r.bidStep, 0) << i;
        // The stakes from lowest to highest are a whole number of steps apart, which makes the
        // count (max - min) / step + 1 used below exact: (50 - 10) / 10 + 1 = 5 stakes in room 0.
        EXPECT_EQ((r.maxBid - r.minBid) % r.bidStep, 0) << i;
        EXPECT_LE(r.minBid, r.maxBid) << i;
    }
    EXPECT_EQ(rooms[0].minLevel, 1);
    EXPECT_EQ((rooms[0].maxBid - rooms[0].minBid) / rooms[0].bidStep + 1, 5);  // 10..50
    EXPECT_EQ(rooms[23].minLevel, 101);
    EXPECT_EQ((rooms[23].maxBid - rooms[23].minBid) / rooms[23].bidStep + 1, 16);
    // The last three rooms share their lowest stake, so only the level has to rise from room to
    // room.
    for (std::size_t i : {21u, 22u}) EXPECT_EQ(rooms[i].minBid, rooms[23].minBid);
}

// Names run from index 0 to 32, so 33 pictures less the player's own leave 32 for the computers.
// The lowest one left is 0, unless the player has picture 0 himself; then it is 1.
TEST(TableRules, ComputerPicturesLeaveOutThePlayersAndAreAllDistinct) {
    for (int own : {0, 5, 32}) {
        const std::vector<int> pictures = GameSceneVexo::shuffledBotPictures(own, 99);
        ASSERT_EQ(pictures.size(), 32u);
        const std::set<int> distinct(pictures.begin(), pictures.end());
        EXPECT_EQ(distinct.size(), 32u);
        EXPECT_EQ(distinct.count(own), 0u);
        EXPECT_EQ(*distinct.begin(), own == 0 ? 1 : 0);
    }
    EXPECT_STREQ(GameSceneVexo::computerNames()[0], "Amelia");
    EXPECT_STREQ(GameSceneVexo::computerNames()[32], "Thomas");
}

class TableTest : public TableScene {};

// A parameter of 0 switches its option on, 1 switches it off, and PARAM_FREE leaves it as the
// player had it. Passing has a twist: the last two rows set passCardsParam to 1, yet a direction
// that is not free, right in one and over in the other, turns passing on.
TEST_F(TableTest, MissionParametersOverrideTheOptionsInMemory) {
    struct Row {
        int jack, queen, firstRound, shooter, pass, right, left, over;
        bool jackOn, queenOn, firstRoundOn, adds, passOn;
    };
    const int F = Mission::PARAM_FREE;
    for (const Row& r : {Row{0, 0, 0, Mission::SHTCH_A, 0, F, F, F, true, true, true, true, true},
                         Row{1, 1, 1, Mission::SHTCH_S, 1, F, F, F, false, false, false, false, false},
                         Row{F, F, F, F, 1, 0, F, F, false, false, false, true, true},
                         Row{F, F, F, F, 1, F, F, 2, false, false, false, true, true}}) {
        // applyMissionRules writes into the shared settings, so each row starts again from the
        // same values. The options start off and the moon shot choice starts on, so a free
        // parameter shows as "false" for the former and "true" for the latter.
        settings->jackOfDiamonds = settings->queenOfSpades = settings->firstRoundHearts = false;
        settings->moonShotAddsToOpponents = true;
        settings->passCards = false;
        Mission m(1, 1, 3, Mission::MAX_POINTS_TO_GET, 10);
        m.jackOfDiamondsParam = r.jack;
        m.queenOfSpadesParam = r.queen;
        m.firstRoundHeartsParam = r.firstRound;
        m.shootersChoiceParam = r.shooter;
        m.passCardsParam = r.pass;
        m.passRightParam = r.right;
        m.passLeftParam = r.left;
        m.passOverParam = r.over;
        GameSceneVexo::applyMissionRules(m);
        EXPECT_EQ(settings->jackOfDiamonds, r.jackOn);
        EXPECT_EQ(settings->queenOfSpades, r.queenOn);
        EXPECT_EQ(settings->firstRoundHearts, r.firstRoundOn);
        EXPECT_EQ(settings->moonShotAddsToOpponents, r.adds);
        EXPECT_EQ(settings->passCards, r.passOn);
    }
}

// The two indexes are mended in different ways. A room outside 0 to 23 becomes room 1, whether it
// was too low or too high, and 24 is the first value past the end. A mission index that is too
// high becomes the last mission, and the mended value is written back to the settings.
TEST_F(TableTest, StoredRoomAndMissionIndexOutsideTheirTablesAreMended) {
    for (int stored : {-3, 24, 1000}) {
        eng::KeyValueStore::getInstance()->setIntegerForKey("selectedroom", stored);
        ASSERT_NE(openTable(), nullptr);
        EXPECT_EQ(table->room, 1) << stored;
    }
    settings->missionMode = true;
    settings->missionIndex = 150;
    ASSERT_NE(openTable(), nullptr);
    EXPECT_EQ(settings->missionIndex, Mission::kMissionCount - 1);
    EXPECT_EQ(table->mission, missions.back());
    settings->missionMode = false;
}

// With picture 5 taken by the player, no computer seat may have it, and each computer's name must
// be the one at its picture's index.
TEST_F(TableTest, ComputerSeatsAreNamedAfterTheirPicturesAndTheMatchStartsOnce) {
    settings->profileIndex = 5;
    std::vector<std::string> events;
    ThirdPartyManager::getInstance()->setSink(
        [&events](const ThirdPartyManager::Event& e) { events.push_back(e.action); });
    ASSERT_NE(openTable(), nullptr);
    const Game* match = table->hearts->game;
    // 150 frames are 5 s of game time, enough for a second start to show up as another Game, a
    // second deal or a second ROUND_STARTED.
    step(150, 1.f / 30.f);
    // The sink writes into the local `events`, so it is taken off before that goes out of scope.
    ThirdPartyManager::getInstance()->setSink(nullptr);
    EXPECT_EQ(table->hearts->game, match);
    EXPECT_EQ(match->handsDealt, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ROUND_STARTED"), 1);
    EXPECT_EQ(std::count(table->botPictureIndexes.begin(), table->botPictureIndexes.end(), 5), 0);
    // Seats 0 to 2 are the computers; seat 3 is the human.
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(table->hearts->game->players[static_cast<std::size_t>(seat)]->getName(),
                  GameSceneVexo::computerNames()[static_cast<std::size_t>(table->botPictureIndexes[static_cast<std::size_t>(seat)])]);
    for (int tag = 0; tag < 4; ++tag) EXPECT_NE(table->getChildByTag(tag), nullptr) << tag;
}

// Box positions are listed by seat: left, top, right, then the human at the bottom. The buttons
// change place with the orientation: in landscape they stand low on the screen, at heights from 18
// to 97, and in portrait higher up, at about 383 to 402.
TEST_F(TableTest, LayoutGoldenRowsInBothOrientations) {
    struct Row {
        float w, h;
        eng::Vec2 boxes[4], exit, settings, review, scorePart;
    };
    for (const Row& r : {Row{960, 540, {{10, 280}, {390, 446}, {770, 280}, {390, 115}}, {40, 32}, {40, 97}, {920, 18}, {72.5f, 475}},
                         Row{540, 960, {{2, 587}, {225, 786}, {443, 587}, {225, 360}}, {47.5f, 383.2f}, {122.5f, 402.2f},
                             {417.5f, 401.2f}, {72.5f, 885}}}) {
        ASSERT_NE(openTable(r.w, r.h), nullptr);
        step(10, 1.f / 30.f);  // the 0.2 s glides end
        ASSERT_EQ(table->playerBoxPositions.size(), 4u);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_NEAR(table->playerBoxPositions[static_cast<std::size_t>(seat)].x, r.boxes[seat].x, 0.01) << r.w << " " << seat;
            EXPECT_NEAR(table->playerBoxPositions[static_cast<std::size_t>(seat)].y, r.boxes[seat].y, 0.01) << r.w << " " << seat;
        }
        // The assertion inside leaves only this lambda, so a missing node is reported and the
        // other nodes are still checked.
        auto at = [](const eng::Node* node, eng::Vec2 want, const char* what) {
            ASSERT_NE(node, nullptr) << what;
            EXPECT_NEAR(node->getPositionX(), want.x, 0.01) << what;
            EXPECT_NEAR(node->getPositionY(), want.y, 0.01) << what;
        };
        at(table->exitItem, r.exit, "exit");
        at(table->settingsItem, r.settings, "settings");
        at(table->reviewItem, r.review, "review");
        at(table->getChildByName("lblScorePart"), r.scorePart, "score");
        EXPECT_EQ(table->landscape, r.w > r.h);
        // The stake corner exists; bet mode shows it.
        EXPECT_TRUE(table->getChildByName("lblBetPart")->isVisible());
    }
}

// An empty folder becomes the resource root only after SetUp has loaded the sheets. The table must
// then report the background once, make neither the background node nor its layer, and still deal
// 13 cards.
TEST_F(TableTest, AMissingBackgroundIsReportedOnceAndTheTablePlaysWithoutIt) {
    std::vector<std::string> events;
    ThirdPartyManager::getInstance()->setSink(
        [&events](const ThirdPartyManager::Event& e) { events.push_back(e.action); });
    const std::string empty = dataDir() + "no-art/";
    std::filesystem::create_directories(empty);
    eng::FileUtils::getInstance()->setResourceRoot(empty);
    ASSERT_NE(openTable(), nullptr);
    ThirdPartyManager::getInstance()->setSink(nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "BACKGROUND_LOAD_ERROR"), 1);
    EXPECT_EQ(table->getChildByName("background"), nullptr);
    EXPECT_EQ(table->backgroundLayer, nullptr);
    EXPECT_EQ(table->handCards.size(), 13u);
}

TEST_F(TableTest, ACancelledDragPutsTheCardBackAndTheHumanCanPlayAgain) {
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return humanToPlay(); }));
    std::vector<eng::Node*> white = whiteHandCards();
    ASSERT_FALSE(white.empty());
    eng::Node* card = white.front();
    const eng::Vec2 home = card->getPosition();
    const eng::Vec2 at = visiblePointOf(card);
    // A drag sets throwMode to 0 while it runs, so the player's own value is kept here to see that
    // the cancel brings it back.
    const int mode = settings->throwMode;
    eng::testing::touchDown(at);
    eng::testing::touchMove(at + eng::Vec2(0, 30));
    eng::testing::touchMove(at + eng::Vec2(0, 60));
    EXPECT_EQ(settings->throwMode, 0);  // a drag runs
    eng::testing::touchCancel(at + eng::Vec2(0, 60));
    step(5, 1.f / 30.f);
    EXPECT_EQ(settings->throwMode, mode);
    EXPECT_FALSE(table->phase().touchActive());
    EXPECT_EQ(table->phase().raisedCard(), nullptr);
    // Compared exactly, not within a tolerance: the card returns to the very place it left.
    EXPECT_EQ(card->getPosition(), home);
    const std::size_t hand = table->hearts->game->players[3]->hand.size();
    // These 10 frames and the 5 before make 0.5 s since the cancel, more than the 0.34 s guard.
    step(10, 1.f / 30.f);  // past the tap guard
    eng::testing::tap(visiblePointOf(card));
    // No frame is stepped after the tap, so the card has to leave the hand as the touch ends.
    EXPECT_EQ(table->hearts->game->players[3]->hand.size(), hand - 1);
}

// Sets the pending flags by hand and calls spriteMoveFinished as if a card had just landed, then
// compares the effect nodes and sounds with the row. Sounds do not depend on the animations
// setting, while nodes do: with animations off the sound still plays and no node appears. When a
// queen breaks hearts both nodes come, but only the hearts sound. When hearts and jack are both
// raised, one landing shows only the hearts, and the jack stays pending.
TEST_F(TableTest, SpecialCardsShowTheirEffectsAndSounds) {
    eng::RecordingAudioBackend* audio = eng::RecordingAudioBackend::install();
    SoundManager::preloadSounds();
    struct Row {
        const char* name;
        bool hearts, jack, queenLast, queenRule, animations;
        std::vector<const char*> nodes;
        std::vector<SoundNames> sounds;
    };
    const std::vector<Row> rows = {
        {"hearts broken", true, false, false, false, true, {"heartsBroken"}, {SoundNames::Special0}},
        {"jack of diamonds", false, true, false, false, true, {"jackOfDiamonds"}, {SoundNames::Special1}},
        {"queen of spades", false, false, true, false, true, {"spadesqueen"}, {SoundNames::QueenSpades}},
        {"queen breaks hearts", true, false, true, true, true, {"heartsBroken", "spadesqueen"}, {SoundNames::Special0}},
        {"both raised: hearts first", true, true, false, false, true, {"heartsBroken"}, {SoundNames::Special0}},
        {"hearts, animations off", true, false, false, false, false, {}, {SoundNames::Special0}},
        {"jack, animations off", false, true, false, false, false, {}, {SoundNames::Special1}},
    };
    for (const Row& row : rows) {
        ASSERT_NE(openTable(), nullptr) << row.name;
        ASSERT_TRUE(stepUntil([this] { return humanToPlay(); })) << row.name;
        settings->showAnimations = row.animations;
        Game& game = *table->hearts->game;
        // The effect follows the rule the deal is played under, not the settings' current one.
        game.rules.queenOfSpades = row.queenRule;
        // The setting is given the opposite value, so an effect that followed it instead of the
        // deal's rule would fail the row.
        settings->queenOfSpades = !row.queenRule;
        // Lives on the stack for one row while the trick holds its address, so it is taken out of
        // the trick again at the end of the row.
        Card queen(Suit::Spades, CardValue::Queen);
        if (row.queenLast) game.trick.push_back(&queen);
        table->heartsBrokenPending = row.hearts;
        table->jackOfDiamondsPending = row.jack;
        // Forgets what opening the table and dealing played, leaving only the sounds of this
        // landing.
        audio->clear();
        table->spriteMoveFinished(nullptr);
        for (const char* name : {"heartsBroken", "spadesqueen", "jackOfDiamonds"}) {
            const bool expected = std::find_if(row.nodes.begin(), row.nodes.end(),
                                               [&](const char* n) { return std::string(n) == name; }) != row.nodes.end();
            EXPECT_EQ(table->getChildByName(name) != nullptr, expected) << row.name << ": " << name;
        }
        std::vector<std::string> effectSounds;
        // Looks only for the three effect sounds and keeps them in the order they were played;
        // other sounds do not disturb the comparison.
        for (const auto& call : audio->callsOf("play"))
            for (SoundNames s : {SoundNames::Special0, SoundNames::Special1, SoundNames::QueenSpades})
                if (call.path == SoundManager::soundTable()[static_cast<std::size_t>(s)]) effectSounds.push_back(call.path);
        std::vector<std::string> wanted;
        for (SoundNames s : row.sounds) wanted.push_back(SoundManager::soundTable()[static_cast<std::size_t>(s)]);
        EXPECT_EQ(effectSounds, wanted) << row.name;
        if (row.hearts && row.jack) {
            EXPECT_TRUE(table->jackOfDiamondsPending) << "the jack waits for the next landing";
        }
        // The landing may have left a timed removal and running actions behind; they are stopped
        // so that they do not go on when frames are stepped for the next row.
        table->unschedule("removeAnimation");
        table->stopAllActions();
        if (row.queenLast) game.trick.pop_back();
    }
    eng::AudioEngine::setBackend(nullptr);
}

// Copies the names first, then lets an empty scene replace the table and steps three frames to
// carry the change through. The score data built before must still hold the same names and be able
// to build its view with no table there.
TEST_F(TableTest, TheResultOwnsTheNamesItShowsAfterTheTableHasGone) {
    ASSERT_NE(openTable(), nullptr);
    std::array<std::string, 4> names;
    for (std::size_t seat = 0; seat < 4; ++seat) names[seat] = table->hearts->game->players[seat]->getName();
    std::unique_ptr<ScoreLayer> scores = table->buildScoreData();
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    step(3);
    table = nullptr;
    EXPECT_EQ(scores->players, names);
    EXPECT_NE(scores->showScore(true), nullptr);
}

// The nodes a reviewer looks for on the table, by room and orientation.
TEST_F(TableTest, TheTableShowsItsNamedNodesInEveryRoomAndOrientation) {
    struct Row {
        int room;
        float w, h;
        const char* background;
    };
    // Room indexes count from 0 and picture files from 1, so room 0 shows roombg1 and room 23
    // roombg24.
    for (const Row& r : {Row{0, 960, 540, "backgrounds/roombg1.jpg"}, Row{23, 960, 540, "backgrounds/roombg24.jpg"},
                         Row{0, 540, 960, "backgrounds/roombg1.jpg"}, Row{23, 540, 960, "backgrounds/roombg24.jpg"}}) {
        eng::KeyValueStore::getInstance()->setIntegerForKey("selectedroom", r.room);
        ASSERT_NE(openTable(r.w, r.h), nullptr);
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        EXPECT_EQ(eng::testing::SceneQuery::find(scene, "GameSceneVexo"), table);
        ASSERT_NE(table->getChildByName("background"), nullptr);
        // Searches the node's description for the path, so the rest of that text may change
        // freely.
        EXPECT_NE(table->getChildByName("background")->describe().find(r.background), std::string::npos)
            << table->getChildByName("background")->describe();
        for (const char* name : {"backgroundLayer", "backgroundFront", "backgroundAltSprite", "imgPanel",
                                 "lblScorePartCaption", "imgScorePart", "lblScorePart", "lblRound", "lblBetPartCaption",
                                 "imgBetPart", "lblBetPart", "imgCoin"})
            EXPECT_NE(table->getChildByName(name), nullptr) << name;
        // The boxes carry their seat number, 0 to 3, as tag.
        for (int tag = 0; tag < 4; ++tag) {
            eng::Node* box = table->getChildByTag(tag);
            ASSERT_NE(box, nullptr) << tag;
            for (const char* part : {"pbx_imgProfileBackground", "pbx_sprite", "pbx_imgScore", "pbx_lblName", "pbx_lblCoin"})
                EXPECT_NE(box->getChildByName(part), nullptr) << tag << " " << part;
        }
    }
}

// The score button: its click and events, the table over the paused deal, and Cancel back into
// that same deal.
TEST_F(TableTest, TheScoreButtonShowsTheTableOverTheDealAndClosesBackIntoIt) {
    // A deal hands out 26 points, far below 100, so the match cannot end while this test looks at
    // its first deal.
    settings->losingScore = 100;
    eng::RecordingAudioBackend* audio = eng::RecordingAudioBackend::install();
    SoundManager::preloadSounds();
    std::vector<std::string> events;
    ThirdPartyManager::getInstance()->setSink([&](const ThirdPartyManager::Event& e) { events.push_back(e.action); });
    auto clicks = [audio] {
        int n = 0;
        for (const auto& call : audio->callsOf("play"))
            n += call.path == SoundManager::soundTable()[static_cast<std::size_t>(SoundNames::Click)];
        return n;
    };
    ASSERT_NE(openTable(), nullptr);
    // Two finished tricks with a card on the table put the deal in the middle of a trick, where a
    // lost or restarted deal would show.
    ASSERT_TRUE(playUntil([this] { return table->hearts->game->rounds.size() >= 2 && !table->tableCards.empty(); }, 60));
    Game& game = *table->hearts->game;
    const int dealt = game.handsDealt;
    const std::size_t tricks = game.rounds.size();
    // Copies, not references: they keep the hand and the trick as they were before the button was
    // pressed.
    const std::vector<Card*> hand = game.players[3]->hand;
    const std::vector<Card*> trick = game.trick;
    // Drops the events of opening and playing, so the two that follow belong to the button alone.
    events.clear();
    eng::testing::tap(eng::testing::SceneQuery::centreOf(table->scoreItem));
    ASSERT_NE(table->scoreTableLayer, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"SHOWSCORE_BUTTON_CLICK", "SHOWSCORE_BUTTON_CLICK_ENDED"}));
    // The audio record is not cleared before, so a count of 1 also says that none of the earlier
    // card taps made the click.
    EXPECT_EQ(clicks(), 1);
    auto* title = dynamic_cast<eng::Label*>(eng::testing::SceneQuery::find(table->scoreTableLayer, "lblScore"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), Localization::localize("BT_SCORE"));
    // 3 s pass with the table open, time in which a running deal would have moved on.
    step(static_cast<int>(3.f / frameTime), frameTime);
    EXPECT_EQ(game.trick, trick) << "the deal waits under the table";
    // The same button that starts the next deal after a deal's end only closes the table here,
    // since the score button opened it in the middle of a deal.
    eng::testing::tap(eng::testing::SceneQuery::centreOf(eng::testing::SceneQuery::find(table->scoreTableLayer, "btnContinue")));
    EXPECT_EQ(table->scoreTableLayer, nullptr);
    EXPECT_EQ(table->hearts->game, &game);
    EXPECT_EQ(game.handsDealt, dealt) << "the same deal, not the next";
    EXPECT_EQ(game.rounds.size(), tricks);
    EXPECT_EQ(game.players[3]->hand, hand);
    EXPECT_TRUE(playUntil([&] { return game.rounds.size() > tricks; }, 30)) << "and it plays on";
    ThirdPartyManager::getInstance()->setSink(nullptr);
    eng::AudioEngine::setBackend(nullptr);
}

// Writes three deals into the history and reads the table's cells back. History rows are ordered
// by seat with the human last, but the table puts the human first and shows running totals. In the
// second deal seat 1 goes from 8 to 8 + 26 = 34, so the row reads 0, 5, 34, 13; in the third the
// human gets 0 + 10 = 10.
TEST_F(TableTest, TheScoreTableRowsRunTheTotalsHumanFirst) {
    ASSERT_NE(openTable(), nullptr);
    Game& game = *table->hearts->game;
    game.handHistory = {{5, 8, 13, 0}, {0, 26, 0, 0}, {3, 3, 10, 10}};
    // One entry for each deal, where -1 means that nobody shot the moon; so only the second row
    // has a moon mark.
    game.moonShooters = {-1, 3, -1};
    table->showScore(false, 0);
    ASSERT_NE(table->scoreTableLayer, nullptr);
    // A missing node gives "(none)", so a failed comparison says so instead of stopping on a null
    // pointer.
    auto text = [this](const std::string& name) {
        eng::Node* node = eng::testing::SceneQuery::find(table->scoreTableLayer, name);
        return node ? node->describe() : std::string("(none)");
    };
    const std::vector<std::vector<std::string>> rows = {{"0", "5", "8", "13"}, {"0", "5", "34", "13"}, {"10", "8", "37", "23"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(text("l0" + std::to_string(i)), std::to_string(i + 1));
        // A cell's name is its column, then its row: l31 is column 3 in the second deal, which
        // holds 34.
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(text("l" + std::to_string(k + 1) + std::to_string(i)), rows[i][k]) << i << k;
    }
    EXPECT_EQ(text("lblmoonS0"), "(none)");
    EXPECT_NE(text("lblmoonS1"), "(none)");
    // The boxes show each computer seat's strength as dots, as at the table; the human has none.
    for (std::size_t seat = 0; seat < 4; ++seat) {
        eng::Node* box = eng::testing::SceneQuery::find(table->scoreTableLayer, "layerBoxP" + std::to_string(seat + 1));
        ASSERT_NE(box, nullptr);
        const int strength = game.players[seat]->strength;
        // Both sides are brought to 0 or 1: a computer must have some strength and the human none.
        EXPECT_EQ(seat == 3 ? 0 : 1, strength > 0 ? 1 : 0) << seat;
        // A strength of 3 gives player_level1 to player_level3 and no fourth or fifth dot.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(box->getChildByName("player_level" + std::to_string(k)) != nullptr, k <= strength) << seat << " dot " << k;
    }
    // Continue starts the next deal.
    const int dealt = game.handsDealt;
    table->gameChoice(true);
    EXPECT_EQ(table->scoreTableLayer, nullptr);
    EXPECT_EQ(table->hearts->game->handsDealt, dealt + 1);
    EXPECT_FALSE(table->layerOpen);
}

// A moon shot's wait runs on under the score button's table, so the deal's end can come over it:
// the deal's own table takes its place, and its continue leaves nothing over the table.
TEST_F(TableTest, TheDealsEndOverTheScoreButtonsTableTakesItsPlace) {
    settings->losingScore = 100;
    ASSERT_NE(openTable(), nullptr);
    Game& game = *table->hearts->game;
    eng::Scene* scene = table->getScene();
    // Counts on the scene itself, because `scoreTableLayer` points to one table at most and would
    // not show a second one left underneath.
    auto scoreTables = [scene] {
        int open = 0;
        for (eng::Node* child : scene->getChildren()) open += child->getChildByName("scorelayermenu") != nullptr;
        return open;
    };
    table->scoreStatistic(nullptr);
    // No deal is played out here: the history gets one made-up deal of 5 + 8 + 13 = 26 points, and
    // handPoints is made to agree with it before gameEnded is called.
    game.handHistory = {{5, 8, 13, 0}};
    game.handPoints = game.handHistory.back();
    table->gameEnded(0);
    EXPECT_EQ(scoreTables(), 1);
    const int dealt = game.handsDealt;
    table->gameChoice(true);
    EXPECT_EQ(scoreTables(), 0);
    // Continue on the score button's table would keep the deal count as it was; one more deal
    // shows that the deal's end table took the press.
    EXPECT_EQ(table->hearts->game->handsDealt, dealt + 1) << "the deal's end table starts the next deal";
    EXPECT_FALSE(table->layerOpen);
}

}  // namespace
