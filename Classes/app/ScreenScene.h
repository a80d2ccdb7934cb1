#pragma once

#include "engine/scene/Scene.h"

// The scene every screen's layer is shown in: a plain scene holding the layer with z-order 1 and
// tag 1, where the lifecycle handlers look for it. The layer itself comes from its create()
// (eng::NodeFactory); a null layer gives an empty scene.
class ScreenScene {
public:
    static eng::Scene* withLayer(eng::Node* layer) {
        eng::Scene* scene = eng::Scene::create();
        if (layer) scene->addChild(layer, 1, 1);
        return scene;
    }
};
