#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/core/Application.h"

// The game's application delegate: sets the display up for the device at launch, shows the
// splash, keeps the saved game when the game goes to the background, and passes the lifecycle on
// to the running screen through app/Screen.h, without knowing any screen's type.
class AppShell : public eng::Application {
public:
    // What launch chose for a frame size.
    struct ViewSetup {
        eng::Size designSize;
        int resourceClass = 0;  // 0 small, 1 medium, 3 large
        float contentScaleFactor = 1.f;
    };

    AppShell() = default;
    ~AppShell() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
    void applicationScreenSizeChanged(int newWidth, int newHeight) override;

    static void createMissons();

    // The start-up hook: exports the native methods and makes the one delegate (an earlier one
    // is destroyed first).
    static AppShell* startUp();
    static void shutDown();

    static ViewSetup chooseViewSetup(eng::Size frame);
    // The design base for an orientation stretched to the frame's aspect ratio.
    static eng::Size stretchedDesignSize(eng::Size frame, bool landscape);
    static std::string resourceDirectory(int resourceClass);
    static std::vector<std::string> searchPathsFor(int resourceClass);
    // Seconds per frame from the stored frame rate; a rate of 0 or less counts as 30.
    static double frameInterval(float storedRate);
};
