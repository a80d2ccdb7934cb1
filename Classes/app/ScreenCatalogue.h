#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Scene;
}

// Every screen by the short name it is opened with ("menu", "table", ...). Screens go to one
// another through it, the start-up and the desktop runner's --open too, so no screen folder
// includes another's headers. The game registers its screens once at launch (GameScreens).
class ScreenCatalogue {
public:
    using Factory = std::function<eng::Scene*()>;

    // Registers (or replaces) the factory for `name`; the order of first registration is the
    // order names() lists. `sheet` is the sprite sheet the screen expects whoever opens it to
    // have loaded (the start-up's --open loads it), empty for none.
    static void add(const std::string& name, Factory factory, const std::string& sheet = "");
    // The sheet registered with `name`; empty for none or an unknown name.
    static std::string sheetOf(const std::string& name);
    static bool has(const std::string& name);
    // A new scene for `name`; null, with a log line, for an unknown name or a screen whose set-up
    // failed.
    static eng::Scene* create(const std::string& name);
    // Replaces the running scene with a new `name` screen; false when none could be made.
    static bool open(const std::string& name);
    static std::vector<std::string> names();
    // Forgets every registration (tests).
    static void clear();
};
