/*
 * Starts tagged actions on nodes, works out the centred layout area of a screen, and prints points
 * and sizes through one shared formatter.
 */
#include "Common/nodeutils.h"

#include <cstdio>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

void printPair(const char* format, const std::string& label, float first, float second) {
    char line[512];
    // A label too long for the buffer is cut off.
    std::snprintf(line, sizeof line, format, label.c_str(), static_cast<double>(first), static_cast<double>(second));
    eng::log(line);
}

}  // namespace

void nodeutils::run_action(eng::Node* node, eng::FiniteTimeAction* action, int tag, bool stopSameTag, bool stopAll) {
    if (!node || !action) return;
    // stopAll takes precedence over stopSameTag. Stopping must come before runAction, or the new
    // action would be stopped with the old ones.
    if (stopAll)
        node->stopAllActions();
    else if (stopSameTag)
        node->stopAllActionsByTag(tag);
    action->setTag(tag);
    node->runAction(action);
}

eng::Rect nodeutils::getDesignRect(eng::Size size) {
    const float w = size.width;
    const float h = size.height;
    // A screen 1000 wide and 900 high has ratio 0.9, so it gets a column 600 wide starting at x
    // 200.
    if (h / w >= 1.5f) return {0.f, 0.f, w, h};
    const float width = h / 1.5f;
    return {(w - width) / 2.f, 0.f, width, h};
}

void nodeutils::print_vec2(eng::Vec2 point, const std::string& label) {
    printPair("%s : p.x : %f p.y : %f", label, point.x, point.y);
}

void nodeutils::print_size(eng::Size size, const std::string& label) {
    printPair("%s : p.width : %f p.height : %f", label, size.width, size.height);
}
