/*
 * Builds the world a headless lobby test runs in and takes it down again. Set-up writes a
 * returning player's flags, then puts scripted or recording replacements behind the ad host, the
 * clock, the analytics and the sound. A test then opens a screen, acts on it with taps or raised
 * ad callbacks, steps frames, and reads the outcome from the running scene, the key-value store or
 * the recorded events and calls. Several of the installed hooks capture the fixture, so tear-down
 * has to clear them before it goes away.
 */
#include "LobbyTest.h"

#include "Common/Operations.h"
#include "Common/WallClock.h"
#include "app/AdMostManager.h"
#include "app/Localization.h"
#include "app/Mission.h"
#include "app/NativeCallbacks.h"
#include "app/ScreenCatalogue.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "app/SoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SyntheticInput.h"
#include "host/HostBridge.h"
#include "lobby/MainMenuScene.h"
#include "lobby/WheelScene.h"

void LobbyTest::SetUp() {
    EngineTest::SetUp();
    app.setLanguageOverride("en");
    Localization::getInstance()->fillValuesForLanguage(Localization::kEnglish);
    profile = std::make_unique<InMemoryProfile>();
    // A returning player: past the first run, the privacy question and the missions notice.
    eng::KeyValueStore::getInstance()->setIntegerForKey("USED_BEFORE", 0);
    eng::KeyValueStore::getInstance()->setIntegerForKey("PRIVACY_POLICY_ACCEPTED", 1);
    eng::KeyValueStore::getInstance()->setIntegerForKey("mission_m", 0);
    Mission::createMissions();
    // Cleared before registering, so each test starts with just the callbacks that registerAll
    // adds.
    host::HostBridge::clearNatives();
    NativeCallbacks::registerAll();
    ads = std::make_shared<host::ScriptedAdHost>();
    host::HostBridge::setHost(ads);
    // Reads the member at each call, so a test moves the clock by changing now, even with a screen
    // already open.
    WallClock::setSource([this] { return now; });
    ThirdPartyManager::getInstance()->setSink([this](const ThirdPartyManager::Event& e) { events.push_back(e); });
    // Installed before the preload below, so that the preload already meets the recorder.
    audio = eng::RecordingAudioBackend::install();
    SoundManager::preloadSounds();
    Operations::ImageFileAdd("common-1.plist");
}

void LobbyTest::TearDown() {
    // The host raises callbacks from its own thread, so it has to be idle before the scene and the
    // host are taken away.
    ads->waitIdle();
    eng::Director::getInstance()->reset();
    host::HostBridge::setHost(nullptr);
    ads.reset();
    AdMostManager::getInstance()->rewardedListener = nullptr;
    AdMostManager::getInstance()->interstitialListener = nullptr;
    ThirdPartyManager::getInstance()->setSink(nullptr);
    Operations::setScriptedDraws(nullptr);
    WallClock::setSource(nullptr);
    eng::AudioEngine::setBackend(nullptr);
    Localization::getInstance()->fillValuesForLanguage(Localization::kEnglish);
    profile.reset();
    EngineTest::TearDown();
}

void LobbyTest::open(const std::string& screen, float width, float height) {
    eng::Director* director = eng::Director::getInstance();
    // Frame and design size get the same values, so positions in the tests read directly as screen
    // units.
    director->setFrameSize(eng::Size(width, height));
    director->setDesignResolutionSize(width, height);
    // Runs on each open, so a language override set by a test just beforehand takes effect on the
    // new screen.
    Localization::getInstance()->initialize();
    Operations::ImageFileAdd(ScreenCatalogue::sheetOf(screen));
    // A failed assertion here leaves only this helper, not the test that called it, which is why
    // tests check menu() or wheel() for null afterwards.
    ASSERT_TRUE(ScreenCatalogue::open(screen));
    step(15);  // past the 0.2 s slide into place
}

MainMenuScene* LobbyTest::menu() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName<MainMenuScene>("MainMenuScene") : nullptr;
}

WheelScene* LobbyTest::wheel() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName<WheelScene>("WheelScene") : nullptr;
}

std::string LobbyTest::runningScreen() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return "";
    // Takes the first child that has a name and skips unnamed ones; with no scene or no named
    // child the result is an empty string.
    for (eng::Node* child : scene->getChildren())
        if (!child->getName().empty()) return child->getName();
    return "";
}

void LobbyTest::tapOn(const eng::Node* node) {
    ASSERT_NE(node, nullptr);
    const eng::Size size = node->getContentSize();
    eng::testing::tap(node->convertToWorldSpace(eng::Vec2(size.width / 2.f, size.height / 2.f)));
}

void LobbyTest::queueTapOn(const eng::Node* node) {
    ASSERT_NE(node, nullptr);
    const eng::Size size = node->getContentSize();
    eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 centre = node->convertToWorldSpace(eng::Vec2(size.width / 2.f, size.height / 2.f));
    // The touch queue is given UI coordinates, so the world position is converted first; tapOn
    // hands its world position over as it is.
    const eng::Vec2 at = director->convertToUI(centre);
    director->getEventDispatcher()->queueTouch(eng::EventDispatcher::TouchPhase::Began, 0, at);
    director->getEventDispatcher()->queueTouch(eng::EventDispatcher::TouchPhase::Ended, 0, at);
}

void LobbyTest::raise(const std::vector<std::string>& callbacks) {
    host::ScriptedAdHost::Script script;
    for (const std::string& method : callbacks) {
        std::vector<host::Value> args;
        // Each callback needs arguments of its own shape: a number for the reward, two strings and
        // a double for the revenue, and one string for the others.
        if (method == "rewardedOnReward") args = {1};
        else if (method == "rewardedOnAdRevenuePaid") args = {std::string("net"), std::string("unit"), 0.0125};
        else args = {std::string("rewarded")};
        script.push_back({"AdMostAdsManager", method, args});
    }
    ads->raise(script);
    // Waiting makes sure the host's thread has finished, but a test still has to step a frame
    // before a listener hears of it.
    ads->waitIdle();
}

void LobbyTest::scriptDraws() {
    Operations::setScriptedDraws([this](int low, int high) {
        // A draw from 32 to 48 is taken for a spin and uses up one queued step count; once the
        // queue is empty, spins also get the lowest value, 32.
        if (low == 32 && high == 48 && !spinSteps.empty()) {
            const int n = spinSteps.front();
            spinSteps.pop_front();
            return n;
        }
        return low;
    });
}

void LobbyTest::videoAvailable(bool available) {
    ads->provide("AdMostAdsManager", "isRewardedAdAvailable", "()Z", available);
}

std::vector<std::string> LobbyTest::actions(const std::string& category) const {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.category == category) out.push_back(e.action);
    return out;
}

const ThirdPartyManager::Event* LobbyTest::lastEvent(const std::string& action) const {
    // Searches from the newest event back. The pointer leads into the events vector, so it must
    // not be kept across anything that logs or clears events.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->action == action) return &*it;
    return nullptr;
}

eng::KeyValueStore* LobbyTest::kv() { return eng::KeyValueStore::getInstance(); }

// The fallback of -1 tells a balance that was never stored from a stored balance of 0.
double LobbyTest::storedCoin() { return eng::KeyValueStore::getInstance()->getDoubleForKey("coin", -1); }

int LobbyTest::stored(const std::string& key, int fallback) {
    return eng::KeyValueStore::getInstance()->getIntegerForKey(key, fallback);
}

std::vector<int> LobbyTest::reminders(const char* method) const {
    std::vector<int> ids;
    // The id is read from the last argument of the call, so this suits only host methods that pass
    // an int there.
    for (const auto& call : ads->callsOf(method)) ids.push_back(std::get<int>(call.args.back()));
    return ids;
}

int LobbyTest::sounds(const std::string& path) const {
    int n = 0;
    for (const auto& call : audio->callsOf("play")) n += call.path == path;
    return n;
}
