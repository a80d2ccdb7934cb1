#pragma once
// The engine's end of the keyboard for text: at most one text receiver is attached at a time;
// the platform forwards typed text to dispatchText and is told through the IME handler when to
// start or stop its text input (SDL_StartTextInput on the desktop).

#include <functional>
#include <string>

namespace eng {

/// Something that accepts typed text (a text field).
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    /// UTF-8 text as typed; may hold several characters.
    virtual void insertText(const std::string& utf8) = 0;
    /// The receiver loses the keyboard (Enter, the back key, a tap elsewhere).
    virtual void detachFromInput() = 0;
};

/// Routes platform text input to the attached receiver. Engine thread only.
class TextInput {
public:
    using ImeHandler = std::function<void(bool open)>;

    /// The platform's switch for its text input; called with true on attach, false on detach.
    static void setImeHandler(ImeHandler handler);
    /// Makes `receiver` the one that gets text; a previous receiver is detached first.
    static void attach(TextReceiver* receiver);
    /// Forgets `receiver` if it is the attached one.
    static void detach(TextReceiver* receiver);
    static TextReceiver* getAttached();
    static bool isAttached(const TextReceiver* receiver) { return receiver && getAttached() == receiver; }

    /// Typed text from the platform; ignored when nothing is attached. Backspace, Enter and the
    /// back key arrive as ordinary key presses through the event dispatcher.
    static void dispatchText(const std::string& utf8);
};

} // namespace eng
