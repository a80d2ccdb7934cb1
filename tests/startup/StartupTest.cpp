/*
 * Runs the application shell in-process against a recording host and a test profile, stepping
 * frames by hand and then looking at the running scene, the saved-match file and the key-value
 * store. The usual path is: prepare the stored state, launch, let the splash do its start-up work,
 * and check which screen follows. Later cases drive the shell's background, foreground and resize
 * entry points and watch what reaches the screen and the disk. The start-up flags, store,
 * settings, log sink and catalogue are shared across the process, so cases that start more than
 * once must reset that state first, before the launch that reads it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <sstream>

#include "Common/Operations.h"
#include "Common/SavedJson.h"
#include "app/AppShell.h"
#include "app/FileOperation.h"
#include "app/Screen.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenScene.h"
#include "app/ChipAmounts.h"
#include "app/Experience.h"
#include "app/Room.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "app/SplashScene.h"
#include "app/SpriteSheets.h"
#include "app/StorageNotices.h"
#include "app/ThirdPartyManager.h"
#include "app/rwfile.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/NodeFactory.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"
#include "lobby/BetScene.h"
#include "lobby/MainMenuScene.h"
#include "lobby/WheelScene.h"
#include "support/EngineTest.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "table/GameSceneVexo.h"

using ::testing::ElementsAre;

namespace {

const char* const kSave = "savedGameHearts.json";

// Parses the file anew at each call, so a caller may change its document freely without affecting
// the next one.
rapidjson::Document knownPosition() {
    std::ifstream in(std::string(HEARTS_SOURCE_DIR) + "/tests/save/data/known_position.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    return doc;
}

// A saved match as the table writes it: a match in its sixth trick, then the completeness
// marker; `refused` takes a card off the played pile, which the restore does not accept.
std::string savedMatch(bool marked = true, bool refused = false,
                       const std::function<void(rapidjson::Document&)>& hostile = nullptr) {
    // The order matters: the body is altered first and the end marker is added last, so a damaged
    // body can still carry a valid marker. That separates the cases refused for their content from
    // the one refused for the missing marker.
    rapidjson::Document doc = knownPosition();
    if (refused) doc["cardsPlayed"]["allCards"].PopBack();
    if (hostile) hostile(doc);
    if (marked) doc.AddMember("endendend202", 1, doc.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    // The conversion to std::string copies the text before the local buffer goes away.
    return buffer.GetString();
}

// XORs the text with a repeating key of six characters, so `key` must hold at least six: byte 7 is
// combined with key[1]. Applying the same key twice gives the text back. The text is taken by
// value, and the caller's copy stays as it was.
std::string scrambledWith(std::string text, const char* key) {
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ key[i % 6]);
    return text;
}

// A screen the shell knows only through the interface, under one of the names it looks for.
class FakeScreen : public eng::Node, public Screen {
public:
    // Each lifecycle call appends a word, so a test can check the order and the number of calls as
    // well as their arrival.
    void screenSizeChanged() override { calls.push_back("size"); }
    bool keepsSavedGame() const override { return keepsSave; }
    void enteredBackground() override { calls.push_back("background"); }
    void willEnterForeground() override { calls.push_back("foreground"); }

    // Read at the moment of going to the background: false lets the shell empty the saved match,
    // true makes it leave the file alone. Tests switch it between two such steps.
    bool keepsSave = false;
    std::vector<std::string> calls;
};

// Gives each test an in-memory profile, a host that records its calls, and a shell that has been
// built but not launched. Tests write their stored values and files first and then call launch(),
// since the start-up reads them there.
class Startup : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The store must be there before a launch and before any test body that writes its
        // starting values through KeyValueStore::getInstance().
        profile = std::make_unique<InMemoryProfile>();
        recording = std::make_shared<host::RecordingHost>();
        recording->provideAll();
        host::HostBridge::setHost(recording);
        // The start-up state belongs to the class and not to a scene, so it would otherwise carry
        // over from the test before.
        SplashScene::resetStartUp();
        eng::Director::getInstance()->setFrameSize(eng::Size(960, 540));
        // The sink captures this fixture, which is why TearDown removes it before anything else.
        // Events of other categories are dropped, so tests can compare gameEvents exactly.
        ThirdPartyManager::getInstance()->setSink([this](const ThirdPartyManager::Event& e) {
            if (e.category == "GAME_EVENT") gameEvents.push_back(e.action);
        });
    }
    void TearDown() override {
        ThirdPartyManager::getInstance()->setSink(nullptr);
        host::HostBridge::setHost(nullptr);
        // The shell goes while the store and the engine still exist; the base class is torn down
        // last, in the reverse order of SetUp.
        app.reset();
        profile.reset();
        EngineTest::TearDown();
    }
    // Launch, then long enough for the splash's start-up work and the next screen.
    void launch(int frames = 45) {
        // A failed ASSERT leaves this helper but not the test that called it, so tests check the
        // expected screen themselves afterwards. The default of 45 frames is one and a half
        // seconds at 30 frames a second.
        ASSERT_TRUE(app->applicationDidFinishLaunching());
        step(frames);
    }
    // Looks at the direct children of the running scene, where a screen's layer hangs under its
    // own name. Null means either that no scene runs or that another screen is showing.
    eng::Node* screen(const char* name) const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName(name) : nullptr;
    }
    // Reads through the decrypting path, so results compare with plain JSON; `{}` is what an
    // emptied save reads as.
    static std::string saved() { return FileOperation::readFromFile(kSave, true); }
    // The default of -1 stands for a key that was never written, which is how tests show that a
    // countdown was not stored.
    static int stored(const char* key) { return eng::KeyValueStore::getInstance()->getIntegerForKey(key, -1); }
    // Takes the last argument of each recorded call as the reminder's id, in call order. A call
    // whose last argument is not an int makes std::get throw and the test fail.
    std::vector<int> ids(const char* method) const {
        std::vector<int> out;
        for (const auto& c : recording->callsOf(method)) out.push_back(std::get<int>(c.args.back()));
        return out;
    }

    // The text of the message box on the running scene; empty when none is open.
    static std::string messageShown() {
        eng::Node* label = eng::testing::SceneQuery::find("ShowMessageView/lblMessage");
        return label ? eng::testing::SceneQuery::describe(label).content : "";
    }
    // Steps until a message box is open, for at most two seconds; its text.
    std::string awaitMessage() {
        // The text is checked before each step, so a box that is already open costs no frame and
        // none is stepped past. After 60 frames without a box the result is empty, and the
        // caller's comparison fails.
        for (int frame = 0; frame < 60 && messageShown().empty(); ++frame) step(1);
        return messageShown();
    }
    void closeMessage() {
        eng::Node* ok = eng::testing::SceneQuery::find("ShowMessageView/btnOk");
        ASSERT_NE(ok, nullptr);
        // The tap goes in as input at the button's centre, so the box closes by the same way as
        // for a player; the two frames let that take effect.
        eng::testing::tap(eng::testing::SceneQuery::centreOf(ok));
        step(2);
    }
    // The start-up reads the profile from the data directory instead of the test's memory.
    void profileOnDisk() {
        // The in-memory profile is given up before the store on disk is opened, so that its end
        // cannot come after the new store is in place.
        profile.reset();
        ASSERT_TRUE(eng::KeyValueStore::openAt(dataDir()));
    }

    std::unique_ptr<InMemoryProfile> profile;
    std::shared_ptr<host::RecordingHost> recording;
    // Built together with the fixture object, before SetUp runs; nothing starts until
    // applicationDidFinishLaunching.
    std::unique_ptr<AppShell> app = std::make_unique<AppShell>();
    std::vector<std::string> gameEvents;
};

}  // namespace

// The design area keeps one side at its minimum, 540 for the short side or 960 for the long one,
// and lets the other grow. 1080 x 2340 is halved to 540 x 1170. 1920 x 1200 would give only 864 x
// 540, so it is fitted to the long side instead: 960 x 600.
TEST_F(Startup, ViewSetupFollowsTheScreen) {
    struct Case {
        float w, h;
        eng::Size design;
        int resourceClass;
        float scale;
    };
    // In these rows the expected scale is 540, 810 or 1080, for resource class 0, 1 or 3, divided
    // by the design width: 810 / 540 = 1.5 for the 720 x 1280 screen.
    for (const Case& c : {Case{1080, 2340, {540, 1170}, 3, 2.f}, Case{2340, 1080, {1170, 540}, 1, 810.f / 1170.f},
                          Case{720, 1280, {540, 960}, 1, 1.5f}, Case{960, 540, {960, 540}, 0, 540.f / 960.f},
                          Case{1920, 1200, {960, 600}, 3, 1080.f / 960.f}}) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        const AppShell::ViewSetup s = AppShell::chooseViewSetup(eng::Size(c.w, c.h));
        EXPECT_NEAR(s.designSize.width, c.design.width, 0.05f);
        EXPECT_NEAR(s.designSize.height, c.design.height, 0.05f);
        EXPECT_EQ(s.resourceClass, c.resourceClass);
        EXPECT_NEAR(s.contentScaleFactor, c.scale, 1e-4f);
    }
    EXPECT_EQ(AppShell::searchPathsFor(3).front(), "3x/");
    EXPECT_DOUBLE_EQ(AppShell::frameInterval(60.f), 1.0 / 60.0);
    // A rate of zero or below has no usable interval, so it falls back to 30 frames a second
    // instead of dividing by zero or going negative.
    EXPECT_DOUBLE_EQ(AppShell::frameInterval(0.f), 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(AppShell::frameInterval(-4.f), 1.0 / 30.0);
}

TEST_F(Startup, WithoutASavedGameTheSplashLeadsToTheMainMenu) {
    // Stored before the launch, which reads it: a zero rate must come out as the 1/30 fallback and
    // not stop the animation.
    eng::KeyValueStore::getInstance()->setFloatForKey("animationInterval", 0.f);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_DOUBLE_EQ(eng::Director::getInstance()->getAnimationInterval(), 1.0 / 30.0);
    step(1);
    EXPECT_NE(screen("SplashScene"), nullptr);
    // With the single step above this makes the 45 frames of launch(); the split is there to see
    // the splash before it hands over.
    step(44);
    EXPECT_NE(screen("MainMenuScene"), nullptr);
    EXPECT_EQ(saved(), "{}");
    // The splash's daily reminders, then the menu's first run with the hourly one as well.
    EXPECT_THAT(ids("cancelLocalNotification"), ElementsAre(24, 48, 72, 168, 1, 24, 48, 72, 168));
    EXPECT_THAT(ids("showLocalNotification"), ElementsAre(24, 48, 72, 168, 1, 24, 48, 72, 168));
    // Index 3 is the splash's fourth reminder, the one with id 168: 168 hours of 3600 seconds are
    // 604800 seconds.
    EXPECT_EQ(std::get<int>(recording->callsOf("showLocalNotification")[3].args[1]), 604800);
    EXPECT_EQ(eng::KeyValueStore::getInstance()->getIntegerForKey("IR_NumberOfLaunch", 0), 1);
}

// With reminders on, the same start cancels nine times, four from the splash and five from the
// menu. Here only the splash's four appear, so the menu's first run must add neither a cancel nor
// a new reminder.
TEST_F(Startup, RemindersOffCancelsAllFour) {
    settings->notificationsOn = false;
    launch();
    EXPECT_THAT(ids("cancelLocalNotification"), ElementsAre(24, 48, 72, 168));
    EXPECT_TRUE(recording->callsOf("showLocalNotification").empty());
}

// Walks through files that are resumed, absent or damaged. The three cases that make no copy come
// first, so they prove that none appears; each later one must replace the copy left by the one
// before.
TEST_F(Startup, OnlyAMatchTheRestoreAcceptsIsResumedAndAnythingElseIsKeptAsDamaged) {
    enum class Outcome { Resumed, NothingSaved, Damaged };
    struct Case {
        const char* name;
        std::string bytes;  // the file as it lies on disk
        Outcome outcome;
    };
    const std::string match = savedMatch();
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(4000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const Case cases[] = {
        {"a saved match", rwfile::encryptDecrypt(match), Outcome::Resumed},
        {"no file", "", Outcome::NothingSaved},
        {"no match kept", rwfile::encryptDecrypt("{}"), Outcome::NothingSaved},
        {"truncated", rwfile::encryptDecrypt(match.substr(0, match.size() / 2)), Outcome::Damaged},
        {"random bytes", noise, Outcome::Damaged},
        {"plain JSON", match, Outcome::Damaged},
        {"another key", scrambledWith(match, "ZYXWVU"), Outcome::Damaged},
        {"no end marker", rwfile::encryptDecrypt(savedMatch(false)), Outcome::Damaged},
        {"an array", rwfile::encryptDecrypt("[" + match + "]"), Outcome::Damaged},
        {"marker with a refused body", rwfile::encryptDecrypt(savedMatch(true, true)), Outcome::Damaged},
        {"the two of clubs marked unplayed in the sixth trick",
         rwfile::encryptDecrypt(savedMatch(true, false, [](rapidjson::Document& d) { d["tcp"].SetBool(false); })),
         Outcome::Damaged},
        {"2 MiB of brackets", std::string(2 << 20, '['), Outcome::Damaged},
        {"a counter of the wrong type",
         rwfile::encryptDecrypt(savedMatch(true, false, [](rapidjson::Document& d) { d["rn"].SetString("six"); })),
         Outcome::Damaged},
        {"a card held twice", rwfile::encryptDecrypt(savedMatch(true, false, [](rapidjson::Document& d) {
             rapidjson::Value& hands = d["playerOrder"];
             // RapidJSON values cannot be copied by plain assignment, which moves its source. The
             // explicit copy through the document's allocator leaves the first seat's card in
             // place, so both hands really hold it.
             rapidjson::Value copy(hands[0]["hand"][0], d.GetAllocator());
             hands[1]["hand"][0] = copy;
         })),
         Outcome::Damaged},
        {"a seat out of range",
         rwfile::encryptDecrypt(savedMatch(true, false, [](rapidjson::Document& d) { d["fp"].SetInt(9); })),
         Outcome::Damaged},
        {"a hand position out of range", rwfile::encryptDecrypt(savedMatch(true, false, [](rapidjson::Document& d) {
             d["playerOrder"][0]["hand"][0]["i"].SetInt(40);
         })),
         Outcome::Damaged},
        {"the played cards nested 100000 deep", [&] {
             std::string text = savedMatch();
             const std::string key = "\"cardsPlayed\": ";
             const std::size_t at = text.find(key) + key.size();
             // Cuts from the value's start to the first closing brace after its first closing
             // bracket, that is, through the end of the played pile's object. The search key
             // relies on PrettyWriter's space after the colon. As many brackets close as open, so
             // the text is refused for its depth and not for being cut short.
             const std::size_t end = text.find('}', text.find(']', at)) + 1;
             text.replace(at, end - at, std::string(100000, '[') + std::string(100000, ']'));
             return rwfile::encryptDecrypt(text);
         }(),
         Outcome::Damaged},
    };
    std::vector<std::string> warnings;
    eng::Log::setSink([&](eng::Log::Level level, const std::string& line) {
        if (level == eng::Log::Level::Warn) warnings.push_back(line);
    });
    const std::string path = FileOperation::pathFor(kSave);
    const std::string copy = path + ".damaged";
    // Kept across the cases, because the copy on disk is too: the loop removes the saved file but
    // not the damaged copy.
    std::string lastCopy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the splash would count its start-up work as done after the first case and
        // would not look at the new file.
        SplashScene::resetStartUp();
        warnings.clear();
        std::filesystem::remove(path);
        if (c.name != std::string("no file")) {
            // Writes the bytes as they are. FileOperation::writeToFile with its last argument true
            // would scramble them, and the raw and wrongly keyed cases could not be made.
            ASSERT_TRUE(rwfile::writeFile(path, c.bytes));
        }

        ASSERT_TRUE(app->applicationDidFinishLaunching());
        bool tableSeen = false;
        for (int frame = 0; frame < 45; ++frame) {
            step(1);
            // Looked for at each frame and remembered, so the check does not depend on the frame
            // at which the table appears.
            tableSeen = tableSeen || screen("GameSceneVexo");
        }
        EXPECT_EQ(tableSeen, c.outcome == Outcome::Resumed);
        EXPECT_EQ(screen("MainMenuScene") != nullptr, c.outcome != Outcome::Resumed);
        // A resumed match clears the file as soon as the table has read it.
        EXPECT_EQ(rwfile::readFile(path), rwfile::encryptDecrypt("{}"));

        // One copy at most, the latest damaged file's, byte for byte, and a line naming it.
        if (c.outcome == Outcome::Damaged) lastCopy = c.bytes;
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
            if (entry.path().string().find(".damaged") != std::string::npos) copies.push_back(entry.path().string());
        if (lastCopy.empty()) {
            EXPECT_TRUE(copies.empty());
        } else {
            EXPECT_THAT(copies, ElementsAre(copy));
            EXPECT_EQ(rwfile::readFile(copy), lastCopy);
        }
        // The list was cleared for this case, so a warning that names the copy must come from this
        // start. Files that are resumed or hold no match must not cause one.
        const bool named = std::any_of(warnings.begin(), warnings.end(),
                                       [&](const std::string& w) { return w.find(copy) != std::string::npos; });
        EXPECT_EQ(named, c.outcome == Outcome::Damaged) << ::testing::PrintToString(warnings);
    }
}

// The player starts the game from the desktop's menu and reads no log: what the start-up had to
// put aside, or cannot keep, is said on screen once.
TEST_F(Startup, WhatTheStartUpPutAsideOrCannotKeepIsToldOnceOnScreen) {
    // `prepare` gets an empty data directory and spoils one thing in it; `text` is the key of the
    // message that must follow, compared in its localized form.
    struct Case {
        const char* what;
        std::function<void(const std::string& dir)> prepare;
        const char* text;
    } cases[] = {
        {"a saved match that cannot be resumed",
         [](const std::string&) { rwfile::writeFile(FileOperation::pathFor(kSave), rwfile::encryptDecrypt(savedMatch(false))); },
         "STORAGE_MATCH_SET_ASIDE"},
        {"a damaged profile",
         [](const std::string& dir) {
             // Over 8 KiB of plain text under the store's file name: the file opens, but its
             // content is no database, which sets this case apart from the next one.
             std::ofstream(dir + eng::KeyValueStore::fileName()) << "no database" << std::string(8192, 'x');
         },
         "STORAGE_PROFILE_MOVED_ASIDE"},
        {"a profile that cannot be opened",
         [](const std::string& dir) { std::filesystem::create_directory(dir + eng::KeyValueStore::fileName()); },
         "STORAGE_PROFILE_NOT_KEPT"},
    };
    eng::Log::setSink([](eng::Log::Level, const std::string&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SplashScene::resetStartUp();
        StorageNotices::reset();
        // Moves the process to a store in memory before the directory is deleted, so that no open
        // store still has its file there.
        eng::KeyValueStore::openInMemory();
        std::filesystem::remove_all(dataDir());
        std::filesystem::create_directories(dataDir());
        c.prepare(dataDir());
        // The settings object holds values read from the previous store. Dropping it and clearing
        // the pointer makes the start-up build a new one from the store opened below.
        delete settings;
        settings = nullptr;
        // Comes after `prepare`, since the damage to the profile is found when the store opens.
        // The notice is kept from here until a screen can show it.
        eng::KeyValueStore::openAt(dataDir());

        launch();
        ASSERT_NE(screen("MainMenuScene"), nullptr);
        EXPECT_EQ(awaitMessage(), Localization::localize(c.text));
        closeMessage();
        // Three seconds at 30 frames a second, longer than awaitMessage waits, so a repeated
        // notice would be seen.
        step(90);
        EXPECT_EQ(messageShown(), "") << "said once";
    }
    eng::Log::setSink(nullptr);
}

// A full disk: the player is told once, plays on, and what was earned meanwhile reaches the disk
// as soon as it takes writes again.
TEST_F(Startup, ProfileWritesTheDiskRefusesAreToldOnceAndKeptWhenItTakesThemAgain) {
    profileOnDisk();
    launch();
    ASSERT_NE(screen("MainMenuScene"), nullptr);
    ASSERT_EQ(messageShown(), "");
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    eng::Log::setSink([](eng::Log::Level, const std::string&) {});
    // From here writes fail as on a full disk, while the values in memory stay current.
    store->refuseWrites(true);
    settings->storeCoin(777.0);
    EXPECT_EQ(awaitMessage(), Localization::localize("STORAGE_PROFILE_NOT_KEPT"));
    closeMessage();
    // A second refused write, with a different amount, must neither open another box nor be lost:
    // this is the value expected on disk at the end.
    settings->storeCoin(1234.0);
    step(90);
    EXPECT_EQ(messageShown(), "") << "said once";

    store->refuseWrites(false);
    // Nothing is stored again here, so the waiting values must reach the disk by themselves while
    // frames pass.
    step(60);
    eng::Log::setSink(nullptr);
    EXPECT_FALSE(store->hasUnwrittenValues());
    // Opening the store again makes the next check read from disk and not from the values held in
    // memory. It must find 1234, the last amount, and not 777.
    ASSERT_TRUE(eng::KeyValueStore::openAt(dataDir()));
    EXPECT_EQ(eng::KeyValueStore::getInstance()->getDoubleForKey("coin"), 1234.0);
    delete settings;
    settings = nullptr;
}

// Profiles nobody could have played into (an edited store, a half-written one): each starts on the
// main menu with values the game can show, lets the player stake and play a match, and pays out
// only what that match earns.
TEST_F(Startup, EachHostileProfileStartsShowsSaneValuesLetsThePlayerPlayAndGrantsNothing) {
    using Set = std::function<void(eng::KeyValueStore&)>;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        Set stored;
    } cases[] = {
        {"chips at -2^31", [](eng::KeyValueStore& s) { s.setDoubleForKey("coin", -2147483648.0); }},
        {"chips far below -2^31", [](eng::KeyValueStore& s) { s.setDoubleForKey("coin", -1e300); }},
        {"chips of -inf", [inf](eng::KeyValueStore& s) { s.setDoubleForKey("coin", -inf); }},
        {"chips of NaN", [](eng::KeyValueStore& s) { s.setDoubleForKey("coin", std::nan("")); }},
        {"level 1e9", [](eng::KeyValueStore& s) { s.setIntegerForKey("playerXLevel", 1000000000); }},
        {"level 0", [](eng::KeyValueStore& s) { s.setIntegerForKey("playerXLevel", 0); }},
        {"a level below zero", [](eng::KeyValueStore& s) { s.setIntegerForKey("playerXLevel", -3); }},
        {"experience 2^31-1 at level 3",
         [](eng::KeyValueStore& s) {
             s.setIntegerForKey("playerXLevel", 3);
             s.setIntegerForKey("playerXExperince", INT_MAX);
         }},
        {"a stake of 2^31-1", [](eng::KeyValueStore& s) { s.setIntegerForKey("bid", INT_MAX); }},
    };
    // A constant source makes the deals and draws the same for each profile, so differences
    // between cases come from the stored values alone.
    Operations::setRandomSource([] { return 7u; });
    eng::Log::setSink([](eng::Log::Level, const std::string&) {});
    // Searches afresh at each call, because the box belongs to whichever screen is running at that
    // moment.
    auto popup = [] { return eng::testing::SceneQuery::find("RewardCoinView"); };
    auto pressOk = [&] {
        eng::testing::tap(eng::testing::SceneQuery::centreOf(eng::testing::SceneQuery::find(popup(), "btnOk")));
        step(2);
    };
    auto openScreen = [&](const std::string& name) {
        // The screen's sprite sheet is loaded first, because opening by name here goes past the
        // screen that would normally lead to it.
        Operations::ImageFileAdd(ScreenCatalogue::sheetOf(name));
        ASSERT_TRUE(ScreenCatalogue::open(name));
        step(20);
    };
    const Experience experienceTable;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SplashScene::resetStartUp();
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        // Written before the settings are dropped and the game launched, so that the start-up
        // meets the hostile value on its first read.
        c.stored(*eng::KeyValueStore::getInstance());
        delete settings;
        settings = nullptr;
        launch();

        // Starts, with values the game can have given.
        ASSERT_NE(screen("MainMenuScene"), nullptr);
        // Checked apart from the sign, since plus infinity would pass the comparison with zero
        // below.
        ASSERT_TRUE(std::isfinite(settings->coin));
        EXPECT_GE(settings->coin, 0.0);
        // Level and experience must agree after the repair. A stored level of 1e9 without the
        // experience for it, or INT_MAX experience at level 3, has to end as a pair that the table
        // itself would give.
        EXPECT_EQ(experienceTable.levelFor(settings->experience), settings->level);
        auto* levelLabel = dynamic_cast<eng::Label*>(eng::testing::SceneQuery::find("lblExp"));
        ASSERT_NE(levelLabel, nullptr);
        EXPECT_EQ(levelLabel->getString(), std::to_string(settings->level));
        // The low-balance top-up, offered as to any player short of chips.
        if (popup()) pressOk();
        EXPECT_GE(settings->coin, 10.0) << "a player short of chips can play";

        // Stakes in the first room and plays a match to its end.
        eng::KeyValueStore::getInstance()->setIntegerForKey("selectedroom", 0);
        settings->betMode = true;
        openScreen("stake");
        auto* stake = dynamic_cast<BetScene*>(screen("BetScene"));
        ASSERT_NE(stake, nullptr);
        // The upper limit of the stake must lie within the first room's own range, even when the
        // stored stake is 2^31-1.
        EXPECT_GE(stake->maxStake, rooms[0].minBid);
        EXPECT_LE(stake->maxStake, rooms[0].maxBid);
        stake->GoToGameScene(nullptr);
        step(2);
        ASSERT_NE(screen("GameSceneVexo"), nullptr);
        // Read once the table is open, so whatever the stake screen took is already out of the
        // balance, and the payout below is measured from here.
        const double staked = settings->coin;
        const int bid = settings->bid, level = settings->level, experience = settings->experience;
        EXPECT_LE(bid, rooms[0].maxBid);

        settings->losingScore = Settings::ONLYONEGAME;
        // No beginner deal: it draws cards until they fit, which a source that always gives the
        // same value never does.
        settings->setNumberOfGamesPlayed(1);
        settings->setNumberOfGamesUpperLimit(0);
        HeadlessTable match;
        // Plays the first card marked playable, which keeps the match within the rules without any
        // strategy. Position 0 is the answer when no card is marked.
        match.humanChooser = [](InstantTable& t) {
            for (int i = 0; i < t.human.handSize(); ++i)
                if (t.human.hand[static_cast<std::size_t>(i)]->playable) return i;
            return 0;
        };
        // The match runs on a table without a scene, but with the same global settings, so its
        // stake and experience carry into the result screen opened next.
        match.game->playNewGame();
        match.game->passCards({0, 1, 2});
        match.playMatch();
        ASSERT_TRUE(match.matchOver);
        openScreen(match.matchWon ? "win" : "lose");
        if (popup()) pressOk();

        // What the match earned and nothing more: one deal's experience, at most two levels, four
        // times the stake for a win, the top-up of a balance below 10. (The level-up gift is the
        // table's settlement's; a result screen opened by name credits none.)
        EXPECT_LE(settings->experience - experience, 15 + 30);
        EXPECT_LE(settings->level - level, 2);
        // A win adds four times the bid: 1000 chips and a bid of 50 settle at 1200. A loss adds
        // nothing, and the top-up is then worked out from that settled balance.
        const double settled = staked + (match.matchWon ? 4.0 * bid : 0.0);
        const int topUp = !match.matchWon ? lowBalanceTopUp(settled) : 0;
        EXPECT_DOUBLE_EQ(settings->coin, settled + topUp);
    }
    // The log sink and the random source are process-wide; left in place they would silence and
    // fix the draws of the tests that follow.
    eng::Log::setSink(nullptr);
    Operations::setRandomSource(nullptr);
}

TEST_F(Startup, TheTemporaryCopyOfAKilledSaveIsRemovedAtTheNextStart) {
    FileOperation::writeToFile(kSave, savedMatch(), true);
    const std::filesystem::path dir(dataDir());
    // The writer's temporary name is a dot, the file's name, `.tmp` and six characters. `other`
    // has the same beginning but a longer ending, so a sweep that went by the beginning alone
    // would wrongly delete it.
    const std::filesystem::path left = dir / ".\\savedGameHearts.json.tmpA1b2C3";
    const std::filesystem::path reminders = dir / ".notifications.json.tmpZ9y8X7";
    const std::filesystem::path other = dir / ".\\savedGameHearts.json.tmp-not-the-writers";
    for (const auto& file : {left, reminders, other}) std::ofstream(file) << "half a file";
    launch();
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_FALSE(std::filesystem::exists(reminders));
    EXPECT_TRUE(std::filesystem::exists(other)) << "only the writer's own names go";
    EXPECT_NE(screen("GameSceneVexo"), nullptr) << "the saved match itself is resumed";
}

TEST_F(Startup, GoingToTheBackgroundDuringTheSplashKeepsTheSavedGame) {
    const std::string match = savedMatch();
    FileOperation::writeToFile(kSave, match, true);
    // Five frames are few enough for the splash to be still on screen, with the match not yet
    // handed to the table.
    launch(5);
    ASSERT_NE(screen("SplashScene"), nullptr);
    app->applicationDidEnterBackground();
    // The text must be unchanged to the byte: at this point the file is the only copy of the
    // match, and emptying it as in the lobby would lose the game.
    EXPECT_EQ(saved(), match);
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    app->applicationWillEnterForeground();
    step(45);
    EXPECT_NE(screen("GameSceneVexo"), nullptr);
}

TEST_F(Startup, GoingToTheBackgroundAtTheTableSavesTheMatchAndNoCountdown) {
    const std::string match = savedMatch();
    FileOperation::writeToFile(kSave, match, true);
    launch();
    ASSERT_NE(screen("GameSceneVexo"), nullptr);
    gameEvents.clear();  // the table's start of the match
    app->applicationDidEnterBackground();
    EXPECT_THAT(gameEvents, ElementsAre("GAME_SAVE_GAME_FROM_ENTERBACKGROUND", "GAME_SAVE_GAME",
                                        "GAME_SAVE_GAME_ENDED"));
    // The resumed match, written again: four spaces a level, the end marker last.
    const std::string text = saved();
    // rfind with position 0 looks at the very start of the text and nowhere else, so 0 means that
    // the text begins with this line.
    EXPECT_EQ(text.rfind("{\n    \"gameIsInPassingCardsMode\": ", 0), 0u) << text.substr(0, 60);
    EXPECT_NE(text.find("\"endendend202\": 1\n}"), std::string::npos);
    rapidjson::Document doc;
    ASSERT_TRUE(SavedJson::parse(text, doc));
    // The file was emptied when the table read it, so this value can only come from the match the
    // table has just saved.
    EXPECT_EQ(doc["sn"], knownPosition()["sn"]) << "the same deal";
    // -1 is the answer for a missing key: the table has no countdown, and must not store one in
    // the lobby's place.
    EXPECT_EQ(stored("time"), -1);
    EXPECT_EQ(stored("timespin"), -1);
}

TEST_F(Startup, GoingToTheBackgroundInTheLobbyKeepsItsCountdown) {
    eng::KeyValueStore::getInstance()->setIntegerForKey("USED_BEFORE", 0);  // no first-run free spin
    launch();
    auto* menu = dynamic_cast<MainMenuScene*>(screen("MainMenuScene"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->giftTimeLeft, 3599.f);  // the countdown starts with the menu, one tick shown
    menu->giftTimeLeft = 1234.9f;
    // Puts a match on disk while the menu is showing. The menu keeps no saved game, so going to
    // the background must empty the file.
    FileOperation::writeToFile(kSave, savedMatch(), true);
    app->applicationDidEnterBackground();
    // The fraction is cut off and not rounded: 1234.9 is stored as 1234, and below 777.5 as 777.
    EXPECT_EQ(stored("time"), 1234);
    EXPECT_EQ(stored("timespin"), -1);
    EXPECT_EQ(saved(), "{}");
    // An impossible value, so the check after the return proves that the countdown was worked out
    // again from what was stored. The result is checked as a range, above zero and at most the
    // full hour.
    menu->giftTimeLeft = -1.f;
    app->applicationWillEnterForeground();
    EXPECT_GT(menu->giftTimeLeft, 0.f);
    EXPECT_LE(menu->giftTimeLeft, 3600.f);

    eng::Director::getInstance()->replaceScene(WheelScene::createScene());
    step(2);
    auto* wheel = dynamic_cast<WheelScene*>(screen("WheelScene"));
    ASSERT_NE(wheel, nullptr);
    // 21600 seconds are six hours; ten less gives 21590.
    EXPECT_EQ(wheel->spinTimeLeft, 21590.f);  // ten seconds below the stored countdown at once
    wheel->spinTimeLeft = 777.5f;
    app->applicationDidEnterBackground();
    EXPECT_EQ(stored("timespin"), 777);
    wheel->spinTimeLeft = -1.f;
    app->applicationWillEnterForeground();
    EXPECT_GT(wheel->spinTimeLeft, 0.f);
    EXPECT_LE(wheel->spinTimeLeft, 21600.f);
}

TEST_F(Startup, AScreenSizeChangeLaysTheScreenOutForTheNewOrientation) {
    FileOperation::writeToFile(kSave, savedMatch(), true);
    launch();
    auto* table = dynamic_cast<GameSceneVexo*>(screen("GameSceneVexo"));
    ASSERT_NE(table, nullptr);
    eng::Director* director = eng::Director::getInstance();
    // A size with a zero side is ignored and the old frame size stays; a layout computed from it
    // would have no width to work with.
    app->applicationScreenSizeChanged(0, 900);  // a minimised window
    EXPECT_EQ(director->getFrameSize().width, 960.f);

    app->applicationScreenSizeChanged(540, 1170);
    EXPECT_EQ(director->getDesignResolutionSize().width, 540.f);
    EXPECT_NEAR(director->getDesignResolutionSize().height, 1170.f, 0.1f);
    // The match has started and laid out its player boxes: the table lays out at once.
    ASSERT_NE(table->humanPlayerBox, nullptr);
    EXPECT_FALSE(table->isScheduled("applicationHasNewRotation"));
    app->applicationScreenSizeChanged(960, 540);
    EXPECT_FALSE(table->isScheduled("applicationHasNewRotation"));
    // The advertisement makes the table busy, and a busy table must not be laid out under it. The
    // change of size below is then planned as a scheduled call, where the two before it were laid
    // out at once.
    table->interstitialOnShow("");  // an ad on screen
    step(1);
    ASSERT_TRUE(table->phase().busy());
    app->applicationScreenSizeChanged(540, 960);
    EXPECT_TRUE(table->isScheduled("applicationHasNewRotation"));
}

TEST_F(Startup, TheShellForwardsTheLifecycleToTheRunningScreenWhateverItIs) {
    FakeScreen* fake = nullptr;
    std::string layerName = "MainMenuScene";
    // Takes the place of the real menu in the catalogue. The factory captures `fake` and
    // `layerName` by reference: each opening stores the newest layer in `fake`, and a name changed
    // later is used from the next opening on.
    ScreenCatalogue::add("menu", "MainMenuScene", [&] {
        fake = eng::NodeFactory::create<FakeScreen>();
        fake->setName(layerName);
        return ScreenScene::withLayer(fake);
    });
    launch();
    ASSERT_NE(fake, nullptr) << "the splash opens the menu through the catalogue";
    app->applicationScreenSizeChanged(540, 960);
    FileOperation::writeToFile(kSave, savedMatch(), true);
    app->applicationDidEnterBackground();
    EXPECT_EQ(saved(), "{}") << "a screen that keeps no saved game leaves it to the shell to empty";
    app->applicationWillEnterForeground();
    EXPECT_THAT(fake->calls, ElementsAre("size", "background", "foreground"));

    fake->calls.clear();
    fake->keepsSave = true;
    const std::string match = savedMatch();
    FileOperation::writeToFile(kSave, match, true);
    app->applicationDidEnterBackground();
    EXPECT_EQ(saved(), match);
    EXPECT_THAT(fake->calls, ElementsAre("background"));

    // Under another name than its screen's registered one, or without the interface, a layer
    // hears nothing.
    layerName = "SomeOtherLayer";
    // Opening again builds a new FakeScreen, so `fake` now points to a layer with an empty call
    // list and the new name. The old layer went with its scene.
    ScreenCatalogue::open("menu");
    step(2);
    app->applicationScreenSizeChanged(960, 540);
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    EXPECT_TRUE(fake->calls.empty());
    eng::Scene* plain = eng::Scene::create();
    // Has the name the shell looks for but does not implement Screen. The steps below must pass it
    // over; the test holds if they return without a crash.
    eng::Node* impostor = eng::Node::create();
    impostor->setName("MainMenuScene");
    plain->addChild(impostor, 1, 1);
    eng::Director::getInstance()->replaceScene(plain);
    step(2);
    app->applicationScreenSizeChanged(540, 960);
    app->applicationDidEnterBackground();
}

// A result screen opened for looking (the runner's --open) shows a sample match: nothing of it is
// settled, whatever the stored level and its previous value say.
TEST_F(Startup, AResultScreenOpenedForLookingChangesNothingInTheProfile) {
    // Both result screens are opened with a level above its previous value, which a real match end
    // would treat as a level gained.
    for (const char* name : {"win", "lose"}) {
        SCOPED_TRACE(name);
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        SplashScene::resetStartUp();
        app = std::make_unique<AppShell>();
        settings->level = 5;
        settings->previousLevel = 4;
        settings->experience = 200;
        settings->previousExperience = 150;
        settings->coin = 1000;
        // Stored before the launch, so memory and store agree at the start and a later difference
        // in either comes from opening the screen.
        settings->savePlayerInfo();
        const auto before = eng::KeyValueStore::getInstance()->getDoubleForKey("coin", -1);
        // Must be set before launch(), as the splash asks for it when choosing the next screen. It
        // belongs to the class, so it is put back after the loop.
        SplashScene::setFirstScreen(name);
        launch();
        ASSERT_NE(screen(std::string(name) == "win" ? "WinScene" : "LoseScene"), nullptr);
        EXPECT_EQ(screen("RewardCoinView"), nullptr) << "no level-up gift";
        EXPECT_DOUBLE_EQ(settings->coin, 1000);
        EXPECT_DOUBLE_EQ(eng::KeyValueStore::getInstance()->getDoubleForKey("coin", -1), before);
        EXPECT_EQ(stored("playerXLevel"), 5);
        EXPECT_EQ(stored("playerXExperince"), 200);
    }
    SplashScene::setFirstScreen("");
}

// Each registered screen is found by the shell under the layer name it is registered with: a size
// change reaches it at once (it lays out again or plans to), and the background and foreground
// steps reach it and leave it running, with the saved game kept only by the table.
TEST_F(Startup, EveryRegisteredScreenHearsTheShellsLifecycle) {
    std::vector<std::string> errors;
    eng::Log::setSink([&](eng::Log::Level level, const std::string& line) {
        if (level == eng::Log::Level::Error) errors.push_back(line);
    });
    launch();
    // What a lay-out changes at once: the node tree as drawn, the glides it starts and the
    // re-layouts it plans for later.
    auto snapshot = [](const eng::Node* layer) {
        // Joins the dump of the tree with each node's count of running actions and an `r` where a
        // new layout is planned. A screen that answers by starting a glide or by planning for
        // later thus differs at once, even if nothing has moved yet.
        std::string text = eng::testing::SceneQuery::dump(layer);
        std::function<void(const eng::Node*)> walk = [&](const eng::Node* node) {
            text += std::to_string(node->getNumberOfRunningActions());
            if (node->isScheduled("applicationHasNewRotation")) text += "r";
            for (const eng::Node* child : node->getChildren()) walk(child);
        };
        walk(layer);
        return text;
    };
    for (const std::string& name : ScreenCatalogue::names()) {
        SCOPED_TRACE(name);
        // Written again for each screen, because the background step of the one before may have
        // emptied the file.
        FileOperation::writeToFile(kSave, savedMatch(), true);
        // Returns to landscape before opening, so that the portrait size below is a real change
        // for each screen.
        app->applicationScreenSizeChanged(960, 540);
        if (const std::string sheet = ScreenCatalogue::sheetOf(name); !sheet.empty()) Operations::ImageFileAdd(sheet);
        ASSERT_TRUE(ScreenCatalogue::open(name));
        step(30);
        Screen* screen = ScreenCatalogue::running();
        // A cast across from the interface to the node side of the same object; null means that no
        // running screen was found under its registered name.
        auto* layer = dynamic_cast<eng::Node*>(screen);
        ASSERT_NE(layer, nullptr) << "the shell does not find the screen";
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        EXPECT_EQ(layer->getParent(), scene);

        const std::string before = snapshot(layer);
        app->applicationScreenSizeChanged(540, 960);
        // Compared inside EXPECT_TRUE, so a failure prints the short message and not two whole
        // trees.
        EXPECT_TRUE(snapshot(layer) != before) << "the size change was not heard";
        step(30);

        app->applicationDidEnterBackground();
        // Holds in both directions: the file is emptied exactly when the screen says that it keeps
        // no saved game.
        EXPECT_EQ(saved() == "{}", !screen->keepsSavedGame());
        app->applicationWillEnterForeground();
        step(2);
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
        EXPECT_EQ(ScreenCatalogue::running(), screen);
    }
    eng::Log::setSink(nullptr);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
