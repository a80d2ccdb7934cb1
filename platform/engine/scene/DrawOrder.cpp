/*
 * Orders a node tree by global z level, for drawing and for listing nodes in the same order.
 * levelRoots() gathers the nodes where a new level starts, each with the transform, opacity and
 * colour its parent would hand down, and sorts them by level. draw() then visits each root, while
 * forEach() walks them. During a visit drawLevel holds the level being drawn, so that
 * drawsElsewhere() can tell which children belong to another pass.
 */
#include "engine/scene/DrawOrder.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

namespace {

float drawLevel = 0.f;

/// A node that starts a global z level, with what its parent hands down to it.
struct LevelRoot {
    Node* node;
    float level;
    AffineTransform parentWorld;
    std::uint8_t opacity;
    Color3B color;
};

// A global z of 0 means the level is inherited, so under a parent at 5 a child with 0 is at 5 too
// and only another nonzero value starts a new level.
float ownLevel(const Node* node, float inherited) {
    return node->getGlobalZOrder() != 0.f ? node->getGlobalZOrder() : inherited;
}

void collect(Node* node, float level, const AffineTransform& parentWorld, std::uint8_t opacity, Color3B color,
             bool visibleOnly, std::vector<LevelRoot>& roots) {
    if (visibleOnly && !node->isVisible()) return;
    const AffineTransform world = parentWorld * node->getNodeToParentTransform();
    const std::uint8_t shown = node->displayedOpacityFrom(opacity);
    const Color3B shownColor = node->displayedColorFrom(color);
    // A node that does not cascade still has its own opacity and colour, but its children start
    // again from full values.
    const std::uint8_t passOpacity = node->isCascadeOpacityEnabled() ? shown : 255;
    const Color3B passColor = node->isCascadeColorEnabled() ? shownColor : Color3B::WHITE;
    for (Node* child : node->getChildren()) {
        const float childLevel = ownLevel(child, level);
        // The parent's world transform is stored, without the child's own, because visit() applies
        // that itself.
        if (childLevel != level) roots.push_back({child, childLevel, world, passOpacity, passColor});
        collect(child, childLevel, world, passOpacity, passColor, visibleOnly, roots);
    }
}

std::vector<LevelRoot> levelRoots(Node* root, const AffineTransform& parentWorld, std::uint8_t opacity,
                                  Color3B color, bool visibleOnly) {
    std::vector<LevelRoot> roots;
    if (visibleOnly && !root->isVisible()) return roots;
    const float level = root->getGlobalZOrder();
    roots.push_back({root, level, parentWorld, opacity, color});
    collect(root, level, parentWorld, opacity, color, visibleOnly, roots);
    // Must be stable: roots of equal level keep their tree order. Negative levels come before a
    // root at 0.
    std::stable_sort(roots.begin(), roots.end(), [](const LevelRoot& a, const LevelRoot& b) { return a.level < b.level; });
    return roots;
}

void walk(Node* node, float level, bool visibleOnly, const std::function<void(Node*)>& fn) {
    if (visibleOnly && !node->isVisible()) return;
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    // Children with a negative local z come before the node and the rest after it. Stopping at the
    // first one that is not negative relies on the children being ordered by local z.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        if (!DrawOrder::drawsElsewhere(children[i], level)) walk(children[i], level, visibleOnly, fn);
    fn(node);
    for (; i < children.size(); ++i)
        if (!DrawOrder::drawsElsewhere(children[i], level)) walk(children[i], level, visibleOnly, fn);
}

}  // namespace

void DrawOrder::draw(Renderer& renderer, Node* root, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                     Color3B parentColor) {
    if (!root) return;
    // Put back at the end, so a draw started from within a visit leaves the outer pass at its
    // level.
    const float saved = drawLevel;
    for (const LevelRoot& r : levelRoots(root, parentWorld, parentOpacity, parentColor, true)) {
        drawLevel = r.level;
        r.node->visit(renderer, r.parentWorld, r.opacity, r.color);
    }
    drawLevel = saved;
}

void DrawOrder::forEach(Node* root, bool visibleOnly, const std::function<void(Node*)>& fn) {
    if (!root) return;
    // The walk hands out nodes that the callback may not keep; the tree is not changed here.
    std::vector<Node*> order;
    // The walk uses only the node and level of each root, so neutral values serve for the rest.
    for (const LevelRoot& r : levelRoots(root, AffineTransform::identity(), 255, Color3B::WHITE, visibleOnly))
        walk(r.node, r.level, visibleOnly, [&order](Node* n) { order.push_back(n); });
    for (Node* n : order) fn(n);
}

float DrawOrder::currentLevel() { return drawLevel; }

// Has to agree with ownLevel(): a child this turns away is one that collect() made a root. If they
// differed, a node would come up twice or not at all.
bool DrawOrder::drawsElsewhere(const Node* child, float level) {
    return child->getGlobalZOrder() != 0.f && child->getGlobalZOrder() != level;
}

}  // namespace eng
