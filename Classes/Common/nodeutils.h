#pragma once
// Scene-graph helpers shared by the screens.

#include <string>

#include "engine/base/Types.h"

namespace eng {
class FiniteTimeAction;
class Node;
}  // namespace eng

class nodeutils {
public:
    /// Runs action on node under tag, first stopping every action (stopAll) or those that
    /// carry the same tag (stopSameTag).
    static void run_action(eng::Node* node, eng::FiniteTimeAction* action, int tag, bool stopSameTag, bool stopAll);
    /// The content area of aspect ratio 1.5 (height over width) inside a screen of this size:
    /// the whole screen when it is that narrow or narrower, else a centred column.
    static eng::Rect getDesignRect(eng::Size size);
    /// One debug line on the console: "<label> : p.x : <x> p.y : <y>".
    static void print_vec2(eng::Vec2 point, const std::string& label);
    /// One debug line on the console: "<label> : p.width : <w> p.height : <h>".
    static void print_size(eng::Size size, const std::string& label);
};
