#include "app/SplashScene.h"

#include <rapidjson/document.h>

#include <new>
#include <optional>
#include <string>

#include "Common/SavedJson.h"
#include "app/FileOperation.h"
#include "app/LocalNotification.h"
#include "app/Localization.h"
#include "app/ScreenCatalogue.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/SpriteSheets.h"
#include "app/StorageNotices.h"
#include "app/ThirdPartyManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

namespace {

const char* const kSavedGame = "savedGameHearts.json";
// A saved match is tens of kilobytes; anything much larger is not one, and reading and parsing a
// huge file could take the memory the game needs on every launch.
constexpr std::size_t kSavedGameLimit = 1 << 20;

bool& startUpFlag() {
    static bool done = false;
    return done;
}

std::string& firstScreen() {
    static std::string name;
    return name;
}

SplashScene::ResumeCheck& resumeCheck() {
    static SplashScene::ResumeCheck check;
    return check;
}

// Why the saved text is no match to resume, or empty when it is one: longer than 100 characters,
// a JSON object with the completeness marker, and a match the table's restore accepts.
std::string resumeProblem(const std::string& text) {
    if (text.size() <= 100) return "too short for a saved match";
    rapidjson::Document doc;
    if (!SavedJson::parse(text, doc) || !doc.IsObject()) return "not a saved match";
    if (!doc.HasMember("endendend202")) return "the end marker is missing";
    return resumeCheck() ? resumeCheck()(doc) : std::string();
}

}  // namespace

void SplashScene::setResumeCheck(ResumeCheck check) { resumeCheck() = std::move(check); }

bool SplashScene::startUpDone() { return startUpFlag(); }

void SplashScene::resetStartUp() {
    startUpFlag() = false;
    firstScreen().clear();
}

void SplashScene::setFirstScreen(const std::string& name) { firstScreen() = name; }

eng::Scene* SplashScene::createScene(int) {
    eng::Scene* scene = eng::Scene::create();
    if (SplashScene* splash = create()) scene->addChild(splash);
    return scene;
}

SplashScene* SplashScene::create() { return eng::NodeFactory::create<SplashScene>(); }

bool SplashScene::init() {
    setName("SplashScene");
    eng::Director* director = eng::Director::getInstance();
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
    scheduleOnce([this](float dt) { GoToMainMenuScene(dt); }, 0.5f, "GoToMainMenuScene");
    // The logo stands still for half a second: the pictures of the sheets the start-up loads then
    // are decoded meanwhile on other threads (the menu's, unless a screen was asked for; a
    // saved match's table is rare enough to load its own).
    Operations::ImageFilePrefetch("common-1.plist");
    const std::string next = firstScreen().empty() ? "main.plist" : ScreenCatalogue::sheetOf(firstScreen());
    if (!next.empty()) Operations::ImageFilePrefetch(next);
    return true;
}

void SplashScene::drawLayout(eng::Size visibleSize, eng::Vec2) {
    const bool wide = visibleSize.width > visibleSize.height;
    if (logo && wide == landscape) {
        logo->setPosition(eng::Vec2(visibleSize.width / 2.f, visibleSize.height / 2.f));
    } else {
        if (logo) logo->removeFromParent();
        logo = eng::Sprite::create(wide ? "backgrounds/logo_hori.png" : "backgrounds/logo_vert.png");
        logo->setName("logo");
        addChild(logo);
    }
    landscape = wide;
    logo->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    logo->setPosition(eng::Vec2(visibleSize.width / 2.f, visibleSize.height / 2.f));
    const eng::Size picture = logo->getContentSize();
    const float width = visibleSize.width * 0.5f;
    const float height = picture.width > 0.f ? width * picture.height / picture.width : width;
    logo->setScale(picture.width > 0.f ? width / picture.width : 1.f, picture.height > 0.f ? height / picture.height : 1.f);
}

void SplashScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
}

void SplashScene::GoToMainMenuScene(float) {
    // What the start-up and the first screen's set-up store reaches the disk in one write.
    const eng::KeyValueStore::Batch startUp;
    Operations::ImageFileAdd("common-1.plist");
    ThirdPartyManager* services = ThirdPartyManager::getInstance();
    services->setImageFileIsInProgress(true);
    if (!settings) settings = new Settings();
    LocalNotification::cancel(24);
    struct Reminder {
        int delay;
        int id;
    };
    constexpr Reminder reminders[] = {{86400, 24}, {172800, 48}, {259200, 72}, {604800, 168}};
    for (const Reminder& r : reminders) {
        if (settings->notificationsOn) {
            if (r.id != 24) LocalNotification::cancel(r.id);
            LocalNotification::show(Localization::localize("DAILY_NOTIFICATION"), r.delay, r.id);
        } else if (r.id != 24) {
            LocalNotification::cancel(r.id);
        }
    }
    SoundManager::preloadSounds();
    services->preload();

    StorageNotices::watch();
    if (!firstScreen().empty()) {
        startUpFlag() = true;
        const std::string sheet = ScreenCatalogue::sheetOf(firstScreen());
        if (!sheet.empty()) Operations::ImageFileAdd(sheet);
        ScreenCatalogue::open(firstScreen());
        return;
    }
    // A write killed half-way leaves its temporary copy; the file itself is whole either way.
    FileOperation::removeLeftoverTemporaries();
    const std::optional<std::string> saved = FileOperation::readFromFile(kSavedGame, true, kSavedGameLimit);
    startUpFlag() = true;
    const std::string problem = saved ? resumeProblem(*saved) : "larger than 1 MiB";
    if (problem.empty()) {
        Operations::ImageFileAdd("game-1.plist");
        ScreenCatalogue::open("resume");
        return;
    }
    // "{}" is what the game writes when there is no match to keep.
    if (!saved || (!saved->empty() && *saved != "{}")) {
        StorageNotices::savedMatchSetAside(problem, FileOperation::keepDamagedCopy(kSavedGame));
    }
    FileOperation::writeToFile(kSavedGame, "{}", true);
    Operations::ImageFileAdd("main.plist");
    ScreenCatalogue::open("menu");
}
