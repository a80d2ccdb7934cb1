/*
 * Builds the world a screen test runs in and drives one screen through it: recording doubles take
 * the host and audio calls, and two analytics sinks fill vectors in the fixture. A test sets the
 * language and profile first, then calls open, which runs the first layout and drops the sounds
 * made so far, so that clicks counts only what the test itself causes. Touches go through world
 * positions, so a node inside a scroll view needs reveal before tapOn. TearDown takes the doubles
 * out again, because the singletons they are plugged into outlive the fixture.
 */
#include "ScreenTest.h"

#include "app/Localization.h"
#include "app/Screen.h"
#include "app/ScreenCatalogue.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/ui/ScrollView.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"

void ScreenTest::SetUp() {
    EngineTest::SetUp();
    device_ = std::make_unique<QuietApplication>();
    speak("en");
    profile = std::make_unique<InMemoryProfile>();
    recording = std::make_shared<host::RecordingHost>();
    recording->provideAll();
    host::HostBridge::setHost(recording);
    audio = eng::RecordingAudioBackend::install();
    SoundManager::preloadSounds();
    auto* frames = eng::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("common-1.plist");
    frames->addSpriteFramesWithFile("common-2.plist");
    ThirdPartyManager::getInstance()->setSink([this](const ThirdPartyManager::Event& e) {
        events.push_back(e.category + "/" + e.action + "/" + e.label);
    });
    ThirdPartyManager::getInstance()->setScreenSink([this](const std::string& name) { screensLogged.push_back(name); });
}

void ScreenTest::TearDown() {
    // Both sinks hold this fixture's address, so they are cleared before its vectors go away.
    ThirdPartyManager::getInstance()->setSink(nullptr);
    ThirdPartyManager::getInstance()->setScreenSink(nullptr);
    EngineTest::TearDown();
    host::HostBridge::setHost(nullptr);
    eng::AudioEngine::setBackend(nullptr);
    profile.reset();
    // speak dereferences device_, so the texts return to English for the next test before device_
    // is released.
    speak("en");
    device_.reset();
}

void ScreenTest::speak(const std::string& language) {
    device_->setLanguageOverride(language);
    Localization::getInstance()->initialize();
}

void ScreenTest::open(const std::string& screen, float width, float height, const ScoreLayer* scores) {
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(width, height));
    director->setDesignResolutionSize(width, height);
    // A failed assertion returns from open alone; the calling test goes on with whatever scene is
    // running.
    ASSERT_TRUE(ScreenCatalogue::open(screen, scores)) << screen;
    step(20, 1.f / 60.f);
    clearSounds();
}

void ScreenTest::turn(float width, float height, bool settle) {
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(width, height));
    director->setDesignResolutionSize(width, height);
    // With no screen running the name is empty, layer gives null and the re-layout is skipped.
    if (auto* screen = dynamic_cast<Screen*>(layer(runningScreen()))) screen->screenSizeChanged();
    if (settle) step(20, 1.f / 60.f);
}

eng::Node* ScreenTest::layer(const std::string& name) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene && !name.empty() ? scene->getChildByName(name) : nullptr;
}

std::string ScreenTest::runningScreen() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return "";
    for (eng::Node* child : scene->getChildren())
        if (dynamic_cast<Screen*>(child)) return child->getName();
    return "";
}

eng::Vec2 ScreenTest::centreOf(const eng::Node* node) { return eng::testing::SceneQuery::centreOf(node); }

// Walks up from the parent and moves the nearest enclosing scroll view only; without one nothing
// happens.
void ScreenTest::reveal(eng::Node* node) {
    for (eng::Node* up = node->getParent(); up; up = up->getParent()) {
        auto* scroll = dynamic_cast<eng::ui::ScrollView*>(up);
        if (!scroll) continue;
        const float inView = scroll->convertToNodeSpace(centreOf(node)).y;
        const eng::Vec2 at = scroll->getInnerContainerPosition();
        // The container shifts by the distance between the view's middle and the node. In a view
        // 960 high, a node at 200 asks for 480 - 200 = 280 more, and x stays as it was.
        scroll->setInnerContainerPosition(eng::Vec2(at.x, at.y + scroll->getContentSize().height / 2.f - inView));
        return;
    }
}

void ScreenTest::tapOn(const eng::Node* node) { eng::testing::tap(centreOf(node)); }

int ScreenTest::clicks() const {
    int heard = 0;
    for (const auto& call : audio->callsOf("play"))
        if (call.path == "sounds/click.mp3") ++heard;
    return heard;
}

void ScreenTest::clearSounds() { audio->clear(); }

// Other host calls are skipped. The id is argument 0 of a cancel but argument 2 of a show, whose
// delay is argument 1.
std::vector<std::string> ScreenTest::reminders() const {
    std::vector<std::string> out;
    for (const auto& call : recording->calls()) {
        if (call.method == "cancelLocalNotification")
            out.push_back("cancel " + std::to_string(std::get<int>(call.args.at(0))));
        else if (call.method == "showLocalNotification")
            out.push_back("show " + std::to_string(std::get<int>(call.args.at(2))) + " " +
                          std::to_string(std::get<int>(call.args.at(1))));
    }
    return out;
}
