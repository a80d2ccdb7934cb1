#pragma once

#include "engine/scene/NodeFactory.h"
#include "screens/ResultScene.h"

// The screen after a lost match: an ad at every entry, the level-up gift or else the top-up of a
// balance below 10 chips, and a new match only when its stake fits the balance.
class LoseScene : public ResultScene {
public:
    /// The catalogue's "lose": with a copy of the finished match's scores the table opens it
    /// with (a sample match for none).
    static eng::Scene* createScene(const ScoreLayer* scores);
    static const Variant kVariant;

private:
    friend class eng::NodeFactory;
    LoseScene() : ResultScene(kVariant) {}
};
