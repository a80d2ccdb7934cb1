#pragma once
// The process-wide record behind the message box: who hears the answer, the text, the kind of
// box and a purpose tag. Callers fill it and then show a box on their scene.

#include <string>

namespace eng {
class Scene;
}
class ShowMessageListener;

class ShowMessage {
public:
    static ShowMessage* getInstance();

    /// Adds a box built from the record on top of the scene; false (and nothing added) when
    /// the box could not be built. An open box is not looked for: boxes stack.
    bool show(eng::Scene* scene);
    /// Lays the first open box out again for `landscape`; false when none is open.
    bool resize(eng::Scene* scene);

    ShowMessageListener* listener = nullptr;
    bool landscape = false;
    std::string text;
    /// YES/NO when true, a single OK otherwise; kept from one box to the next.
    bool confirmation = true;
    /// Read by the listener to tell its questions apart; the box never reads it.
    std::string purpose;

private:
    ShowMessage() = default;
};
