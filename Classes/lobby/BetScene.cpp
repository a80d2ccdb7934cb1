#include "lobby/BetScene.h"

#include "app/ScreenScene.h"

eng::Scene* BetScene::createScene() { return ScreenScene::withLayer(create()); }

BetScene* BetScene::create() { return eng::NodeFactory::create<BetScene>(); }

bool BetScene::init() {
    setName("BetScene");
    return true;
}

void BetScene::applicationHasNewRotation() {}
