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
/// points), "size" ([width, height] of its content), "visible", "opacity", "z" (local z-order),
/// "globalZ", "text" for labels and buttons (a button's title) and "children".
class SceneDump {
public:
    static std::string toJson(const Node* root);
    /// Writes toJson(root) to `path` atomically; false (and a log line) when it cannot. A null
    /// root writes `null`.
    static bool write(const Node* root, const std::string& path);
};

}  // namespace eng::testing
