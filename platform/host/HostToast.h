#pragma once
// A short message the desktop host shows at the bottom of the window, for what the phone
// would show outside the game (e.g. the store opening).

#include <string>

#include "engine/scene/Node.h"

namespace host {

/// A small in-window message that fades away after a few seconds.
class HostToast : public eng::Node {
public:
    /// Puts the message on top of the running scene; null when there is no scene.
    static HostToast* show(const std::string& text, float seconds = 3.f);

private:
    HostToast() = default;
};

}  // namespace host
