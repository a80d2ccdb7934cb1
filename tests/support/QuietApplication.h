#pragma once

#include "engine/core/Application.h"

// The one application instance a test needs for the device services (language, version, opened
// addresses); its lifecycle does nothing.
class QuietApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
