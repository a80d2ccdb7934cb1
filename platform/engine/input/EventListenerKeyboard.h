#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace eng {

class Event;

/// Receives key presses and releases (codes from KeyCode).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard* clone() const override;

    std::function<void(int keyCode, Event*)> onKeyPressed;
    std::function<void(int keyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace eng
