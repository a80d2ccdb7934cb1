/*
 * Turns a node tree into indented JSON by walking it depth first. toJson() owns the buffer and the
 * writer, writeNode() emits one object and calls itself for the children, and the small helpers
 * each emit a key with its array. The writer is a stream, so every key must be followed by exactly
 * one value and every started object or array must be ended before its parent goes on.
 */
#include "engine/testing/SceneDump.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/core/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace eng::testing {

namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void pair(Writer& out, const char* key, float a, float b) {
    out.Key(key);
    out.StartArray();
    out.Double(a);
    out.Double(b);
    out.EndArray();
}

void box(Writer& out, const char* key, const Rect& r) {
    out.Key(key);
    out.StartArray();
    out.Double(r.getMinX());
    out.Double(r.getMinY());
    out.Double(r.getMaxX());
    out.Double(r.getMaxY());
    out.EndArray();
}

void colour(Writer& out, const char* key, int r, int g, int b, int a) {
    out.Key(key);
    out.StartArray();
    for (int v : {r, g, b, a}) out.Int(v);
    out.EndArray();
}

// What a label puts on the screen, so a check from outside can hold it against the pixels
// behind it: the ink after the colours and opacities of its parents, and the ring an outline
// or glow draws around each letter.
void writeInk(Writer& out, const Label& label) {
    const Color3B tint = label.getDisplayedColor();
    const Color4B text = label.getTextColor();
    // Integer arithmetic, rounding down: a text channel of 200 under a tint of 128 gives 200 * 128
    // / 255 = 100. Alpha is scaled in the same way by the displayed opacity.
    colour(out, "ink", text.r * tint.r / 255, text.g * tint.g / 255, text.b * tint.b / 255,
           text.a * label.getDisplayedOpacity() / 255);
    if (label.isOutlineEnabled() || label.isGlowEnabled()) {
        // An outline wins when a glow is enabled too. The ring keeps its own colour without the
        // parents' tint; only its alpha follows the displayed opacity. With neither effect the key
        // is left out.
        const Color4B ring = label.isOutlineEnabled() ? label.getOutlineColor() : label.getGlowColor();
        colour(out, "outline", ring.r, ring.g, ring.b, ring.a * label.getDisplayedOpacity() / 255);
    }
}

void writeNode(Writer& out, const Node* node, bool root) {
    out.StartObject();
    if (root) {
        // The part of the world the window shows, and the window in pixels: a screenshot's
        // pixel is a point of this area scaled to the frame.
        const Director* director = Director::getInstance();
        box(out, "visibleArea", Rect(director->getVisibleOrigin(), director->getVisibleSize()));
        pair(out, "frame", director->getFrameSize().width, director->getFrameSize().height);
    }
    out.Key("kind");
    out.String(node->getKind().c_str());
    out.Key("name");
    out.String(node->getName().c_str());
    out.Key("tag");
    out.Int(node->getTag());
    // A node's position is given in its parent's space, so the parent does the conversion; without
    // a parent it is taken as the world position.
    const Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    pair(out, "position", world.x, world.y);
    pair(out, "size", node->getContentSize().width, node->getContentSize().height);
    pair(out, "anchor", node->getAnchorPoint().x, node->getAnchorPoint().y);
    // The content rectangle is carried through the whole chain of transforms and boxed again, so a
    // 64 x 88 node turned by 90 degrees reports bounds 88 wide and 64 high.
    box(out, "bounds", node->getNodeToWorldTransform().applyToRect(Rect(Vec2::zero(), node->getContentSize())));
    out.Key("visible");
    out.Bool(node->isVisible());
    out.Key("opacity");
    out.Int(node->getOpacity());
    out.Key("z");
    out.Int(node->getLocalZOrder());
    out.Key("globalZ");
    out.Double(node->getGlobalZOrder());
    if (const auto* label = dynamic_cast<const Label*>(node)) {
        out.Key("text");
        out.String(label->getString().c_str());
        writeInk(out, *label);
    } else if (const auto* button = dynamic_cast<const ui::Button*>(node)) {
        out.Key("text");
        out.String(button->getTitleText().c_str());
    }
    // Kept apart from the text chain above so that a button can report both its title and its
    // enabled state. A widget counts as enabled only when both of its flags are set; nodes of
    // other kinds get no such key.
    if (const auto* widget = dynamic_cast<const ui::Widget*>(node)) {
        out.Key("enabled");
        out.Bool(widget->isEnabled() && widget->isTouchEnabled());
    } else if (const auto* item = dynamic_cast<const MenuItem*>(node)) {
        out.Key("enabled");
        out.Bool(item->isEnabled());
    }
    out.Key("children");
    out.StartArray();
    // Passing false keeps the window's area and frame size out of nested objects.
    for (const Node* child : node->getChildren()) writeNode(out, child, false);
    out.EndArray();
    out.EndObject();
}

}  // namespace

std::string SceneDump::toJson(const Node* root) {
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.SetIndent(' ', 1);
    if (root)
        writeNode(out, root, true);
    else
        out.Null();
    // The length is passed explicitly, so the text is copied without searching for its end.
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool SceneDump::write(const Node* root, const std::string& path) {
    return FileUtils::getInstance()->writeStringToFile(toJson(root), path);
}

}  // namespace eng::testing
