#pragma once
// A screen of subsystem 6 opened on a fresh in-memory profile, with the sounds, the analytics
// and the host's reminders recorded, and the device's language chosen per test.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "support/EngineTest.h"
#include "support/InMemoryProfile.h"
#include "support/QuietApplication.h"

namespace eng {
class Node;
class RecordingAudioBackend;
}  // namespace eng
namespace host {
class RecordingHost;
}
class ScoreLayer;

class ScreenTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Sets the device's language ("en", "tr", "fr"...) and fills the texts for it.
    void speak(const std::string& language);
    /// Opens a screen by its catalogue name at this design size (a result screen with these
    /// scores) and lets its first layout end.
    void open(const std::string& screen, float width = 960.f, float height = 540.f,
              const ScoreLayer* scores = nullptr);
    /// Turns the device: a new design size, then the screen's own re-layout, and (when settle)
    /// time for its glides to end.
    void turn(float width, float height, bool settle = true);
    /// The layer of the running scene with this node name, or null.
    static eng::Node* layer(const std::string& name);
    template <class T>
    static T* layer(const std::string& name) {
        return dynamic_cast<T*>(layer(name));
    }
    /// The name of the running screen's layer ("MainMenuScene", ...), "" without one.
    static std::string runningScreen();
    /// The centre of a node in world space.
    static eng::Vec2 centreOf(const eng::Node* node);
    /// Scrolls the node's scroll view so the node stands in the middle of the view.
    static void reveal(eng::Node* node);
    static void tapOn(const eng::Node* node);

    /// Clicks heard since the last clear (a click played with the sound off is not heard).
    int clicks() const;
    void clearSounds();
    /// The reminders asked of the host, in order: "cancel <id>" and "show <id> <delay>".
    std::vector<std::string> reminders() const;

    std::unique_ptr<InMemoryProfile> profile;
    std::shared_ptr<host::RecordingHost> recording;
    eng::RecordingAudioBackend* audio = nullptr;
    /// Analytics events as "category/action/label".
    std::vector<std::string> events;
    std::vector<std::string> screensLogged;

private:
    std::unique_ptr<QuietApplication> device_;
};
