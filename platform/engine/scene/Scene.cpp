/*
 * Builds a screen's root node, taking its size from the Director's window size and centring its
 * pivot.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace eng {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
}

Scene* Scene::create() {
    auto* s = new Scene();
    s->autorelease();
    return s;
}

}  // namespace eng
