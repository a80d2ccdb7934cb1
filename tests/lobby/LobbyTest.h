#pragma once
// A lobby screen running headless: a fresh profile, the common and screen sheets, a scripted ad
// host behind the game's natives, a fixed wall clock, and the analytics, reminders and sounds
// written down.

#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/ThirdPartyManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "host/ScriptedAdHost.h"
#include "support/EngineTest.h"
#include "support/InMemoryProfile.h"
#include "support/QuietApplication.h"

namespace eng {
class KeyValueStore;
class Node;
}  // namespace eng
class MainMenuScene;
class WheelScene;

class LobbyTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Sets the screen size and language, loads the screen's sheet, opens it and lets its
    /// elements slide into place.
    void open(const std::string& screen, float width = 960, float height = 540);
    /// The running screen's layer, or null.
    MainMenuScene* menu() const;
    WheelScene* wheel() const;
    std::string runningScreen() const;
    /// A tap at the centre of the node as drawn, dispatched at once.
    static void tapOn(const eng::Node* node);
    /// The same tap queued like the window's input, for the next frame.
    static void queueTapOn(const eng::Node* node);
    /// The host raises these rewarded-video callbacks ("rewardedOnReward", ...) from its thread
    /// and is waited for; nothing reaches a listener before the next frame.
    void raise(const std::vector<std::string>& callbacks);
    void videoAvailable(bool available);
    /// Every draw gives its lowest value, except that spins take the step counts in spinSteps.
    void scriptDraws();

    /// Actions logged under a category, in order.
    std::vector<std::string> actions(const std::string& category) const;
    const ThirdPartyManager::Event* lastEvent(const std::string& action) const;
    static eng::KeyValueStore* kv();
    static double storedCoin();
    static int stored(const std::string& key, int fallback = -12345);
    /// Reminder ids the host was asked to cancel or show, in order.
    std::vector<int> reminders(const char* method) const;
    int sounds(const std::string& path) const;

    QuietApplication app;
    std::unique_ptr<InMemoryProfile> profile;
    std::shared_ptr<host::ScriptedAdHost> ads;
    std::vector<ThirdPartyManager::Event> events;
    eng::RecordingAudioBackend* audio = nullptr;
    std::time_t now = 1767000000;  // a fixed wall clock, moved by the tests
    std::deque<int> spinSteps;
};
