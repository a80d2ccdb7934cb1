#include "screens/WinScene.h"

#include "app/ScreenScene.h"
#include "screens/ResultSummary.h"
#include "widgets/ScoreLayer.h"

eng::Scene* WinScene::createScene() { return ScreenScene::withLayer(create()); }

WinScene* WinScene::create() { return eng::NodeFactory::create<WinScene>(); }

WinScene::~WinScene() = default;

bool WinScene::init() {
    setName("WinScene");
    scores = ScoreLayer::takeHandedOver();
    applicationHasNewRotation();
    return true;
}

void WinScene::applicationHasNewRotation() { ResultSummary::build(this, scores.get(), "GAME_WON"); }
