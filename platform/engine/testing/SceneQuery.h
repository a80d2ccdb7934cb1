#pragma once
// Looks nodes up by name path in the running scene and reports what they show, so tests can
// check a screen without pixels.

#include <string>

#include "engine/base/Types.h"

namespace eng {
class Node;
}

namespace eng::testing {

/// What a scene query reports about one node.
struct NodeInfo {
    std::string kind;    // class name, e.g. "Sprite"
    std::string name;
    int tag = -1;
    int localZOrder = 0;
    float globalZOrder = 0.f;
    Vec2 position;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float rotation = 0.f;
    int opacity = 255;
    bool visible = true;
    std::string content;  // Node::describe(): a label's text, a sprite's frame name
    std::string toString() const;
};

/// Name-path lookups: "MainMenuScene/layer/playButton". The first segment may name the running
/// scene; each further segment is a child's name (or "#tag"), looked for among the direct
/// children first and then anywhere below.
class SceneQuery {
public:
    /// In the running scene; null when nothing matches.
    static Node* find(const std::string& path);
    static Node* find(Node* root, const std::string& path);
    static NodeInfo describe(const Node* node);
    /// The middle of the node's content in world space: where a finger presses a button.
    static Vec2 centreOf(const Node* node);
    /// One line per node, indented by depth, in drawing order of children.
    static std::string dump(const Node* root);
};

}  // namespace eng::testing
