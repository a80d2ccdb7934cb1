#include "screens/LoseScene.h"

#include "app/ScreenScene.h"
#include "screens/ResultSummary.h"
#include "widgets/ScoreLayer.h"

eng::Scene* LoseScene::createScene() { return ScreenScene::withLayer(create()); }

LoseScene* LoseScene::create() { return eng::NodeFactory::create<LoseScene>(); }

LoseScene::~LoseScene() = default;

bool LoseScene::init() {
    setName("LoseScene");
    scores = ScoreLayer::takeHandedOver();
    applicationHasNewRotation();
    return true;
}

void LoseScene::applicationHasNewRotation() { ResultSummary::build(this, scores.get(), "GAME_LOST"); }
