#include "lobby/MainMenuScene.h"

#include "app/ThirdPartyManager.h"
#include "app/ScreenScene.h"

eng::Scene* MainMenuScene::createScene() { return ScreenScene::withLayer(create()); }

MainMenuScene* MainMenuScene::create() { return ScreenScene::make<MainMenuScene>(); }

bool MainMenuScene::init() {
    setName("MainMenuScene");
    listenForAds();
    ThirdPartyManager::getInstance()->sendSourceOfAppLaunch();
    return true;
}

void MainMenuScene::applicationHasNewRotation() {}
