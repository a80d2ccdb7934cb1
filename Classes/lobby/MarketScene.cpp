#include "lobby/MarketScene.h"

#include "app/ScreenScene.h"

eng::Scene* MarketScene::createScene() { return ScreenScene::withLayer(create()); }

MarketScene* MarketScene::create() { return eng::NodeFactory::create<MarketScene>(); }

bool MarketScene::init() {
    setName("MarketScene");
    listenForAds();
    return true;
}

void MarketScene::applicationHasNewRotation() {}
