#include "screens/LoseScene.h"

#include "app/ScreenScene.h"

eng::Scene* LoseScene::createScene() { return ScreenScene::withLayer(create()); }

LoseScene* LoseScene::create() { return eng::NodeFactory::create<LoseScene>(); }

bool LoseScene::init() {
    setName("LoseScene");
    return true;
}

void LoseScene::applicationHasNewRotation() {}
