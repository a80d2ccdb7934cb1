#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Scene;
}
class Screen;
// widgets/ScoreLayer.h: a finished match's scores, which the table hands to the result screens.
class ScoreLayer;

// Every screen by the short name it is opened with ("menu", "table", ...), with the name of the
// layer it shows its screen in. Screens go to one another through it, the start-up, the shell and
// the desktop runner's --open too, so no screen folder includes another's headers. The game
// registers its screens once at launch (GameScreens): a new screen is one line there.
class ScreenCatalogue {
public:
    using Factory = std::function<eng::Scene*()>;
    // A screen that shows a finished match: it keeps its own copy of `scores`, which are null
    // when it is opened by name alone.
    using ScoresFactory = std::function<eng::Scene*(const ScoreLayer* scores)>;

    // Registers (or replaces) the screen `name`, whose scenes hold its layer under the node name
    // `layer`; the order of first registration is the order names() lists. `sheet` is the sprite
    // sheet the screen expects whoever opens it to have loaded, empty for none.
    static void add(const std::string& name, const std::string& layer, Factory factory,
                    const std::string& sheet = "");
    static void add(const std::string& name, const std::string& layer, ScoresFactory factory,
                    const std::string& sheet = "");
    // The sheet registered with `name`; empty for none or an unknown name.
    static std::string sheetOf(const std::string& name);
    static bool has(const std::string& name);
    // A new scene for `name`; null, with a log line, for an unknown name or a screen whose set-up
    // failed.
    static eng::Scene* create(const std::string& name, const ScoreLayer* scores = nullptr);
    // Replaces the running scene with a new `name` screen; false when none could be made.
    static bool open(const std::string& name, const ScoreLayer* scores = nullptr);
    // The registered screen's layer on the running scene, or null (the splash, a scene between
    // screens, a layer without the interface).
    static Screen* running();
    static std::vector<std::string> names();
    // Forgets every registration (tests).
    static void clear();
};
