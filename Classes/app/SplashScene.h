#pragma once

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

    bool landscape = false;
    eng::Sprite* logo = nullptr;

protected:
    friend class eng::NodeFactory;
    SplashScene() = default;
};
