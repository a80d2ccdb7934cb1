#pragma once

#include <new>

#include "engine/scene/Scene.h"

// How every screen is made: the layer allocated and set up (null when either fails), and a
// plain scene holding it with z-order 1 and tag 1, where the lifecycle handlers look for it.
class ScreenScene {
public:
    template <class Layer>
    static Layer* make() {
        Layer* layer = new (std::nothrow) Layer();
        if (!layer) return nullptr;
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    static eng::Scene* withLayer(eng::Node* layer) {
        eng::Scene* scene = eng::Scene::create();
        if (layer) scene->addChild(layer, 1, 1);
        return scene;
    }
};
