#pragma once
// The node tree of a scene as JSON, for the runner's --dump-scene: what a reviewer or a test
// outside the process needs to check a screen without pixels.

#include <string>

namespace eng {
class Node;
}

namespace eng::testing {

/// Writes a node and everything below it, children in drawing order. Each node is an object
/// with "kind" (class name), "name", "tag", "position" ([x, y] of its anchor point in world
/// points), "size" ([width, height] of its content), "anchor" (as a fraction of the size),
/// "bounds" ([left, bottom, right, top] of its content in world points), "visible", "opacity",
/// "z" (local z-order), "globalZ", "text" for labels and buttons (a button's title), for labels
/// "ink" ([r, g, b, a] as drawn) and "outline" (the colour of an outline or glow), for widgets
/// and menu items "enabled" (whether they take touches) and "children". The root also has "visibleArea" ([left, bottom, right, top] in world points)
/// and "frame" ([width, height] in pixels).
class SceneDump {
public:
    static std::string toJson(const Node* root);
    /// Writes toJson(root) to `path` atomically; false (and a log line) when it cannot. A null
    /// root writes `null`.
    static bool write(const Node* root, const std::string& path);
};

}  // namespace eng::testing
