#include "screens/RulesScene.h"

#include "app/ScreenScene.h"

eng::Scene* RulesScene::createScene() { return ScreenScene::withLayer(create()); }

RulesScene* RulesScene::create() { return eng::NodeFactory::create<RulesScene>(); }

bool RulesScene::init() {
    setName("RulesScene");
    return true;
}

void RulesScene::applicationHasNewRotation() {}
