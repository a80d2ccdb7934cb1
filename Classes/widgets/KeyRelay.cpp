/*
 * Registers a keyboard listener at the owner's scene-graph priority and moves the given callback
 * into it, so key releases go straight to that callback.
 */
#include "widgets/KeyRelay.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"

void KeyRelay::attach(eng::Node* owner, std::function<void(int, eng::Event*)> onKeyReleased) {
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyReleased = std::move(onKeyReleased);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
}
