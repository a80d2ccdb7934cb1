#include "screens/WinScene.h"

#include "app/ScreenScene.h"

eng::Scene* WinScene::createScene() { return ScreenScene::withLayer(create()); }

WinScene* WinScene::create() { return eng::NodeFactory::create<WinScene>(); }

bool WinScene::init() {
    setName("WinScene");
    return true;
}

void WinScene::applicationHasNewRotation() {}
