/*
 * Sets up ResultScene for a lost match with one table of constants, and wraps the new layer in a
 * scene.
 */
#include "screens/LoseScene.h"

#include "widgets/ScoreLayer.h"

const ResultScene::Variant LoseScene::kVariant{
    false,         "LoseScene", "Lose Screen", "LOSESCENE_EVENT", "lose.plist", "lose_panel.png",
    350.f / 866.f, "REPLAY_MISSION"};

eng::Scene* LoseScene::createScene(const ScoreLayer* scores) {
    return sceneFor(eng::NodeFactory::create<LoseScene>(), keptOrSample(scores, false));
}
