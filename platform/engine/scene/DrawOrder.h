#pragma once
// Drawing order across global z levels. A node with a non-zero global z-order draws, with the
// children that keep global z 0, at that level; levels draw in ascending order and, within a
// level, in scene-graph order. Touch priority follows the same order, topmost last drawn.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class Node;
class Renderer;

/// Walks and draws a subtree in the order the screen shows it.
class DrawOrder {
public:
    /// Draws `root` (whose parent world transform and cascaded colour are given) and its subtree.
    static void draw(Renderer& renderer, Node* root, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                     Color3B parentColor);
    /// Calls `fn` for every node of the subtree, bottom-most first. With `visibleOnly`, hidden
    /// nodes and their subtrees are skipped.
    static void forEach(Node* root, bool visibleOnly, const std::function<void(Node*)>& fn);
    /// The global z level being drawn (used by Node to leave other levels out).
    static float currentLevel();
    /// Whether a child drawn under a node at `level` belongs to another level.
    static bool drawsElsewhere(const Node* child, float level);
};

}  // namespace eng
