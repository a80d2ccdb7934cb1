#pragma once
// The two listeners every full screen registers: its touches, all swallowed, and the back key.

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace eng {
class Node;
}

class ScreenInput {
public:
    /// The screen's touch listener, which swallows every touch, at the scene-graph priority of
    /// touchAt, and its key listener at the screen's own. The screen has onTouchBegan,
    /// onTouchEnded and onKeyReleased.
    template <class Screen>
    static void listen(Screen* screen, eng::Node* touchAt) {
        eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->setSwallowTouches(true);
        touches->onTouchBegan = [screen](eng::Touch* t, eng::Event* e) { return screen->onTouchBegan(t, e); };
        touches->onTouchEnded = [screen](eng::Touch* t, eng::Event* e) { screen->onTouchEnded(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(touches, touchAt);
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [screen](int key, eng::Event* e) { screen->onKeyReleased(key, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(keys, screen);
    }
};
