/*
 * Finds nodes by slash-separated paths and describes them as text. find() splits the path and
 * resolves one segment at a time with findBelow(), each search starting from the node the last one
 * found. dump() walks the tree and prints what describe() collects for each node.
 */
#include "engine/testing/SceneQuery.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng::testing {

namespace {

bool matches(const Node* node, const std::string& segment) {
    // "#12" compares the tag with 12. A lone "#" is treated as a name, and text that is not a
    // number reads as 0.
    if (segment.size() > 1 && segment[0] == '#') return node->getTag() == std::atoi(segment.c_str() + 1);
    return node->getName() == segment;
}

// Direct children are checked before going deeper, but the descent finishes one child's subtree
// before the next: a deep match under the first child beats a direct child of the second.
Node* findBelow(Node* node, const std::string& segment) {
    for (Node* child : node->getChildren())
        if (matches(child, segment)) return child;
    for (Node* child : node->getChildren())
        if (Node* found = findBelow(child, segment)) return found;
    return nullptr;
}

void dumpInto(const Node* node, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << SceneQuery::describe(node).toString() << '\n';
    for (const Node* child : node->getChildren()) dumpInto(child, depth + 1, out);
}

}  // namespace

std::string NodeInfo::toString() const {
    std::ostringstream out;
    out << kind << " '" << name << "' tag=" << tag << " z=" << localZOrder;
    if (globalZOrder != 0.f) out << " gz=" << globalZOrder;
    out << " pos=(" << position.x << "," << position.y << ") scale=(" << scaleX << "," << scaleY
        << ") rot=" << rotation << " opacity=" << opacity << (visible ? "" : " hidden");
    if (!content.empty()) out << " \"" << content << "\"";
    return out.str();
}

Node* SceneQuery::find(const std::string& path) { return find(Director::getInstance()->getRunningScene(), path); }

Node* SceneQuery::find(Node* root, const std::string& path) {
    if (!root) return nullptr;
    std::vector<std::string> segments;
    std::stringstream in(path);
    for (std::string s; std::getline(in, s, '/');)
        if (!s.empty()) segments.push_back(s);
    std::size_t i = 0;
    // Naming the root is optional, so a matching first segment is used up here. An empty path, or
    // just the root's name, returns the root itself.
    if (!segments.empty() && matches(root, segments[0])) ++i;
    Node* node = root;
    // The first match for a segment is final: if nothing below it fits the next segment, the
    // result is null, even when a later node of the same name would have led on.
    for (; i < segments.size() && node; ++i) node = findBelow(node, segments[i]);
    return node;
}

// Needs a non-null node. For 64 x 88 content the local point is (32, 44), which the conversion
// then moves with the node's scale and rotation.
Vec2 SceneQuery::centreOf(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

NodeInfo SceneQuery::describe(const Node* node) {
    NodeInfo info;
    // A null node yields the struct's defaults, such as tag -1.
    if (!node) return info;
    info.kind = node->getKind();
    info.name = node->getName();
    info.tag = node->getTag();
    info.localZOrder = node->getLocalZOrder();
    info.globalZOrder = node->getGlobalZOrder();
    info.position = node->getPosition();
    info.scaleX = node->getScaleX();
    info.scaleY = node->getScaleY();
    info.rotation = node->getRotation();
    info.opacity = node->getOpacity();
    info.visible = node->isVisible();
    info.content = node->describe();
    return info;
}

std::string SceneQuery::dump(const Node* root) {
    std::ostringstream out;
    if (root) dumpInto(root, 0, out);
    return out.str();
}

}  // namespace eng::testing
