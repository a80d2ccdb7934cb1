/*
 * Picks a landscape or portrait design size from the director's frame size, at launch and again on
 * each size change, and pauses the animation while in the background.
 */
#include "DemoApplication.h"

#include "engine/core/Director.h"
#include "engine/testing/DemoScene.h"

namespace desktop {

void DemoApplication::applyDesignResolution() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size frame = director->getFrameSize();
    // A square frame counts as landscape: 1280x720 and 800x800 get 960x540, 720x1280 gets 540x960.
    if (frame.width >= frame.height)
        director->setDesignResolutionSize(960, 540);
    else
        director->setDesignResolutionSize(540, 960);
}

bool DemoApplication::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(1.0 / 30.0);
    applyDesignResolution();
    director->runWithScene(eng::DemoScene::create());
    return true;
}

void DemoApplication::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void DemoApplication::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }

void DemoApplication::applicationScreenSizeChanged(int, int) { applyDesignResolution(); }

}  // namespace desktop
