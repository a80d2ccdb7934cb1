/*
 * Keeps the attached receiver and the platform's keyboard switch in one static state, which attach
 * and detach change and dispatchText reads.
 */
#include "engine/ui/TextInput.h"

namespace eng {
namespace {

struct State {
    TextReceiver* attached = nullptr;
    TextInput::ImeHandler ime;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void TextInput::setImeHandler(ImeHandler handler) { state().ime = std::move(handler); }

void TextInput::attach(TextReceiver* receiver) {
    State& s = state();
    if (s.attached == receiver) return;
    // A TextField answers by calling detach, so the platform hears false, then true. Attaching the
    // same receiver again tells it nothing.
    if (s.attached) s.attached->detachFromInput();
    s.attached = receiver;
    if (receiver && s.ime) s.ime(true);
}

void TextInput::detach(TextReceiver* receiver) {
    State& s = state();
    if (!receiver || s.attached != receiver) return;
    s.attached = nullptr;
    if (s.ime) s.ime(false);
}

TextReceiver* TextInput::getAttached() { return state().attached; }

void TextInput::dispatchText(const std::string& utf8) {
    if (TextReceiver* receiver = state().attached) receiver->insertText(utf8);
}

} // namespace eng
