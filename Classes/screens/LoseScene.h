#pragma once

#include <memory>

#include "app/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFactory.h"

namespace eng {
class Scene;
}
class ScoreLayer;

// The LoseScene screen's layer. Until the result screen's own work lands it shows the final
// totals of the match the table handed over and leads back to the main menu.
class LoseScene : public eng::Node, public Screen {
public:
    // A new scene holding a new layer as its child (z-order 1, tag 1).
    static eng::Scene* createScene();
    static LoseScene* create();
    ~LoseScene() override;
    // Lays the screen out again for the current visible size.
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }

    // The finished match's score data, kept for the screen's life (null when none was handed over).
    std::unique_ptr<ScoreLayer> scores;

private:
    friend class eng::NodeFactory;
    LoseScene() = default;
    bool init();
};
