#pragma once

#include "app/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFactory.h"

namespace eng {
class Scene;
}

// The BetScene screen's layer; for now it only names itself and takes its place in its scene,
// the screen's content comes with its own work.
class BetScene : public eng::Node, public Screen {
public:
    // A new scene holding a new layer as its child (z-order 1, tag 1).
    static eng::Scene* createScene();
    static BetScene* create();
    // Lays the screen out again for the current visible size.
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }

private:
    friend class eng::NodeFactory;
    BetScene() = default;
    bool init();
};
