#include "engine/testing/SceneDump.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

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

void writeNode(Writer& out, const Node* node) {
    out.StartObject();
    out.Key("kind");
    out.String(node->getKind().c_str());
    out.Key("name");
    out.String(node->getName().c_str());
    out.Key("tag");
    out.Int(node->getTag());
    const Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    pair(out, "position", world.x, world.y);
    pair(out, "size", node->getContentSize().width, node->getContentSize().height);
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
    } else if (const auto* button = dynamic_cast<const ui::Button*>(node)) {
        out.Key("text");
        out.String(button->getTitleText().c_str());
    }
    out.Key("children");
    out.StartArray();
    for (const Node* child : node->getChildren()) writeNode(out, child);
    out.EndArray();
    out.EndObject();
}

}  // namespace

std::string SceneDump::toJson(const Node* root) {
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.SetIndent(' ', 1);
    if (root)
        writeNode(out, root);
    else
        out.Null();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool SceneDump::write(const Node* root, const std::string& path) {
    return FileUtils::getInstance()->writeStringToFile(toJson(root), path);
}

}  // namespace eng::testing
