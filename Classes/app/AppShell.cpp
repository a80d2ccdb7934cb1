/*
 * Turns the application's lifecycle calls into display set-up, saved-game upkeep and calls on the
 * running screen. At launch the frame size decides a design size, a resource class and a content
 * scale, which go to the director and the file search paths before the splash scene is made. Going
 * to the background halts animation and sound, and coming back restarts them. The running screen
 * is looked up afresh on each call and may be null. The single shell sits in a static pointer that
 * startUp fills and shutDown empties.
 */
#include "app/AppShell.h"

#include "app/FileOperation.h"
#include "app/Mission.h"
#include "app/NativeCallbacks.h"
#include "app/Screen.h"
#include "app/ScreenCatalogue.h"
#include "app/SplashScene.h"
#include "app/ThirdPartyManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr float kLandscapeAspect = 960.f / 540.f;
constexpr float kPortraitAspect = 540.f / 960.f;

std::unique_ptr<AppShell>& theShell() {
    static std::unique_ptr<AppShell> shell;
    return shell;
}

}  // namespace

AppShell* AppShell::startUp() {
    // The old shell goes first because its destructor ends the audio engine. Plain assignment
    // would build the new shell before destroying the old one, and so end audio after the new one
    // exists.
    theShell().reset();
    NativeCallbacks::registerAll();
    theShell() = std::make_unique<AppShell>();
    return theShell().get();
}

void AppShell::shutDown() { theShell().reset(); }

AppShell::~AppShell() { eng::AudioEngine::end(); }

void AppShell::initGLContextAttrs() { setGLContextAttrs(eng::GLContextAttrs{8, 8, 8, 8, 24, 8, 0}); }

eng::Size AppShell::stretchedDesignSize(eng::Size frame, bool landscape) {
    eng::Size design = landscape ? eng::Size(960.f, 540.f) : eng::Size(540.f, 960.f);
    const float d = landscape ? kLandscapeAspect : kPortraitAspect;
    const float f = frame.width / frame.height;
    // Only the side with room to spare grows, so neither falls below the base: a 1200 x 540
    // landscape frame has a ratio 1.25 times the base's, giving a design of 1200 x 540.
    if (f > d) design.width *= f / d;
    if (f < d) design.height *= d / f;
    return design;
}

AppShell::ViewSetup AppShell::chooseViewSetup(eng::Size frame) {
    // Compared in whole pixels; a square frame counts as portrait and gets a 960 x 960 design.
    const bool landscape = static_cast<int>(frame.width) > static_cast<int>(frame.height);
    ViewSetup setup;
    setup.designSize = stretchedDesignSize(frame, landscape);
    const float d = landscape ? kLandscapeAspect : kPortraitAspect;
    const float f = frame.width / frame.height;
    // The side that limits the picture picks the class: the width in a frame narrower than the
    // base, otherwise the height. A 1080 x 2340 frame is narrower than 540:960 and wider than 810,
    // so it gets class 3.
    if (f < d)
        setup.resourceClass = frame.width > 810.f ? 3 : frame.width > 540.f ? 1 : 0;
    else
        setup.resourceClass = frame.height > 1440.f ? 3 : frame.height > 960.f ? 1 : 0;
    // For that 1080 x 2340 frame the design stays 540 wide, so the scale is 1080 / 540 = 2.
    const float referenceWidth = setup.resourceClass == 3 ? 1080.f : setup.resourceClass == 1 ? 810.f : 540.f;
    setup.contentScaleFactor = referenceWidth / setup.designSize.width;
    return setup;
}

std::string AppShell::resourceDirectory(int resourceClass) {
    return resourceClass == 3 ? "res/3x/" : resourceClass == 1 ? "res/2x/" : "res/1x/";
}

std::vector<std::string> AppShell::searchPathsFor(int resourceClass) {
    const std::vector<std::string> paths = {resourceDirectory(resourceClass), "res/", "res/backgrounds/", "res/kupa/",
                                            "res/maca/", "res/shoot_the_moon/", "res/new/", "res/popup/"};
    // The packaged "res/" directory is the resource root, so the paths are taken below it.
    std::vector<std::string> relative;
    // Cuts the four characters of "res/", so "res/3x/" becomes "3x/" and "res/" itself becomes the
    // empty path, the root. Every entry above must therefore begin with "res/".
    for (const std::string& p : paths) relative.push_back(p.substr(4));
    return relative;
}

double AppShell::frameInterval(float storedRate) { return 1.0 / (storedRate > 0.f ? storedRate : 30.0); }

void AppShell::createMissons() { Mission::createMissions(); }

bool AppShell::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    const ViewSetup setup = chooseViewSetup(director->getFrameSize());
    director->setDesignResolutionSize(setup.designSize.width, setup.designSize.height);
    director->setAnimationInterval(
        frameInterval(eng::KeyValueStore::getInstance()->getFloatForKey("animationInterval", 30.f)));
    director->setContentScaleFactor(setup.contentScaleFactor);
    eng::FileUtils::getInstance()->setSearchPaths(searchPathsFor(setup.resourceClass));
    createMissons();
    eng::Scene* splash = SplashScene::createScene(setup.resourceClass);
    // Launch can find a scene already running, in which case the splash takes its place.
    if (director->getRunningScene())
        director->replaceScene(splash);
    else
        director->runWithScene(splash);
    return true;
}

void AppShell::applicationDidEnterBackground() {
    ThirdPartyManager* analytics = ThirdPartyManager::getInstance();
    analytics->logEvent("APPLICATION_EVENT", "APPLICATION_DIDENTERBACKGROUND", "APPLICATION_DIDENTERBACKGROUND", 0, -1);
    eng::Director* director = eng::Director::getInstance();
    director->stopAnimation();
    eng::AudioEngine::pauseBackgroundMusic();
    eng::AudioEngine::pauseAll();

    Screen* screen = ScreenCatalogue::running();
    // A screen that keeps the saved game returns early, so the overwrite below never touches its
    // match.
    if (screen && screen->keepsSavedGame()) {
        screen->enteredBackground();
        return;
    }
    // Until the splash has read the saved game, the match in it is still to be resumed.
    if (!SplashScene::startUpDone()) return;
    // No running screen keeps a match here, so an empty object replaces whatever was saved before
    // the screen is told.
    FileOperation::writeToFile("savedGameHearts.json", "{}", true);
    if (screen) screen->enteredBackground();
}

void AppShell::applicationWillEnterForeground() {
    ThirdPartyManager::getInstance()->logEvent("APPLICATION_EVENT", "APPLICATION_WILLENTERFOREGROUND",
                                               "APPLICATION_WILLENTERFOREGROUND", 0, -1);
    eng::Director* director = eng::Director::getInstance();
    director->startAnimation();
    eng::AudioEngine::resumeBackgroundMusic();
    eng::AudioEngine::resumeAll();

    if (Screen* screen = ScreenCatalogue::running()) screen->willEnterForeground();
}

void AppShell::applicationScreenSizeChanged(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0) return;  // a minimised window reports an empty frame
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(static_cast<float>(newWidth), static_cast<float>(newHeight)));
    const eng::Size visible = director->getVisibleSize();
    const bool landscape = visible.width > visible.height;
    // The plain base for the orientation is set first, then its stretched form. The resource
    // class, search paths and content scale are not chosen again here.
    director->setDesignResolutionSize(landscape ? 960.f : 540.f, landscape ? 540.f : 960.f);
    const eng::Size design = stretchedDesignSize(director->getFrameSize(), landscape);
    director->setDesignResolutionSize(design.width, design.height);
    director->drawScene();

    if (Screen* screen = ScreenCatalogue::running()) screen->screenSizeChanged();
}
