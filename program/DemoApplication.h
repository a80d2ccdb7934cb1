#pragma once
// Stands in for the game's delegate: shows the engine's demo scene in the design resolution
// of the window's orientation and keeps it laid out when the window turns.

#include "engine/core/Application.h"

namespace desktop {

/// The application the runner drives until the game's own delegate takes over.
class DemoApplication final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationScreenSizeChanged(int width, int height) override;

private:
    void applyDesignResolution();
};

}  // namespace desktop
