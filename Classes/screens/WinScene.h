#pragma once

#include "engine/scene/NodeFactory.h"
#include "screens/ResultScene.h"

// The screen after a won match: the chips won, the level-up gift followed by an ad, or else the
// rating prompt or an ad.
class WinScene : public ResultScene {
public:
    /// The catalogue's "win": with a copy of the finished match's scores the table opens it
    /// with (a sample match for none).
    static eng::Scene* createScene(const ScoreLayer* scores);
    static const Variant kVariant;

private:
    friend class eng::NodeFactory;
    WinScene() : ResultScene(kVariant) {}
};
