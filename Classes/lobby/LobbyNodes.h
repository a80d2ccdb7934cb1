#pragma once
// The screen kit (widgets/ScreenKit.h) with what only the lobby's screens share: the way from one
// lobby screen to the next, and the re-layout of the popups they may have open.

#include <string>

#include "widgets/ScreenKit.h"

namespace eng {
class Scene;
}

class LobbyNodes : public ScreenKit {
public:
    /// Leaves a lobby screen: unloads its sheet, loads the one the catalogue gives the next
    /// screen (if any) and replaces the running scene with the named screen. When that screen
    /// cannot be made the sheets are put back, a line is logged and false returned: the screen
    /// stays, whole.
    static bool replaceScreen(const std::string& screen, const std::string& ownSheet);
    /// Lays an open chip-reward popup and an open message box out again for the orientation.
    static void layOutOpenPopups(eng::Scene* screen, bool landscape);
};
