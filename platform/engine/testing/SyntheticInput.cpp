/*
 * Feeds made-up touches and key presses to the director's event dispatcher. The touch functions
 * all go through send(), which converts the point, and tap() and drag() are built from them, so a
 * gesture is complete when the call returns.
 */
#include "engine/testing/SyntheticInput.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"

namespace eng::testing {

namespace {
void send(EventDispatcher::TouchPhase phase, const Vec2& world, int id) {
    Director* director = Director::getInstance();
    director->getEventDispatcher()->dispatchTouch(phase, id, director->convertToUI(world));
}
}  // namespace

void touchDown(const Vec2& world, int id) { send(EventDispatcher::TouchPhase::Began, world, id); }
void touchMove(const Vec2& world, int id) { send(EventDispatcher::TouchPhase::Moved, world, id); }
void touchUp(const Vec2& world, int id) { send(EventDispatcher::TouchPhase::Ended, world, id); }
void touchCancel(const Vec2& world, int id) { send(EventDispatcher::TouchPhase::Cancelled, world, id); }

void tap(const Vec2& world, int id) {
    touchDown(world, id);
    touchUp(world, id);
}

void drag(const Vec2& from, const Vec2& to, int steps, int id) {
    touchDown(from, id);
    // At least one step, which also keeps the division below from dividing by zero. Dragging from
    // x = 0 to 100 in 5 steps moves to 20, 40, 60, 80 and 100, so the last move already lands on
    // `to`.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / steps), id);
    touchUp(to, id);
}

void pressKey(int keyCode) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(keyCode, true);
    dispatcher->dispatchKey(keyCode, false);
}

void pressBack() { pressKey(KeyCode::BACK); }

}  // namespace eng::testing
