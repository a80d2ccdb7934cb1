#pragma once
// The common frame of the dialogs that report a pressed control by index: a dim layer over the
// visible area, a centred container and an ordered list of controls. A touch that starts
// anywhere is claimed, so nothing beneath the dialog reacts; a touch that ends on a control
// reports it, a press on a control itself is reported by the control's click handler.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng::ui {
class Button;
}

class ModalPanel : public eng::Node {
public:
    /// Reports the control at index (the click handler of every listed control).
    virtual void buttonClicked(eng::Ref* source, int index) = 0;
    /// Registers the touch listener that claims every touch.
    void handleTouches();
    /// The listed control whose rectangle holds the world point, or -1. Hidden controls count.
    int controlAt(const eng::Vec2& world) const;

    eng::Node* panelNode = nullptr;
    std::vector<eng::ui::Button*> buttons;

protected:
    ModalPanel() = default;

    /// Adds the dim layer and the centred, empty container.
    void addBackdrop(std::uint8_t dimOpacity, eng::Size containerSize);
    /// Appends a button to the list and binds its click to buttonClicked with its index.
    void listButton(eng::ui::Button* button);

    /// Calls a copy of the callback, so a dialog removed (and freed) from inside the call
    /// never runs code of the destroyed callable; an empty one is logged and skipped.
    template <class Fn, class... Args>
    static void callOnce(const Fn& callback, const char* who, Args... args) {
        if (!callback) {
            eng::Log::warn(std::string(who) + ": a press without a callback is ignored");
            return;
        }
        Fn local = callback;
        local(args...);
    }
};
