#pragma once

#include "app/AdListenerScene.h"
#include "app/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFactory.h"

namespace eng {
class Scene;
}

// The MarketScene screen's layer; for now it only names itself and takes its place in its scene,
// the screen's content comes with its own work.
class MarketScene : public eng::Node, public AdListenerScene, public Screen {
public:
    // A new scene holding a new layer as its child (z-order 1, tag 1).
    static eng::Scene* createScene();
    static MarketScene* create();
    // Lays the screen out again for the current visible size.
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }

private:
    friend class eng::NodeFactory;
    MarketScene() = default;
    bool init();
};
