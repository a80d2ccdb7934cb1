#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "engine/scene/NodeFactory.h"
#include "engine/scene/Scene.h"

namespace eng {
class Sprite;
}

// The first screen: the logo, and half a second later the start-up work that needs the engine
// running, ending in the restored match or the main menu.
class SplashScene : public eng::Scene {
public:
    static eng::Scene* createScene(int resourceClass);
    static SplashScene* create();
    bool init();
    // The start-up work; the argument is the scheduler's elapsed time.
    void GoToMainMenuScene(float);
    void drawLayout(eng::Size visibleSize, eng::Vec2 visibleOrigin);
    void applicationHasNewRotation();

    // True once the start-up work has read the saved game in this run.
    static bool startUpDone();
    // Tests: a fresh run.
    static void resetStartUp();
    // The screen the start-up work opens instead of the menu or the saved match (the runner's
    // --open); the saved game is then left untouched. Empty for the usual way.
    static void setFirstScreen(const std::string& name);

    // Why the parsed saved match cannot be played on, or empty when it can. The start-up asks it
    // before it opens the table for the saved match, so that a file the table would refuse never
    // sends the launch there; the game installs the match model's own restore check.
    using ResumeCheck = std::function<std::string(const rapidjson::Value& saved)>;
    static void setResumeCheck(ResumeCheck check);

    bool landscape = false;
    eng::Sprite* logo = nullptr;

protected:
    friend class eng::NodeFactory;
    SplashScene() = default;
};
