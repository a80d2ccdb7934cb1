#pragma once

#include "engine/scene/NodeFactory.h"
#include "screens/ResultScene.h"

// The screen after a won match: the chips won, the level-up gift followed by an ad, or else the
// rating prompt or an ad.
class WinScene : public ResultScene {
public:
    /// The catalogue's "win": with the score data the table handed over (a sample match when
    /// none was).
    static eng::Scene* createScene();
    static const Variant kVariant;

private:
    friend class eng::NodeFactory;
    WinScene() : ResultScene(kVariant) {}
};
