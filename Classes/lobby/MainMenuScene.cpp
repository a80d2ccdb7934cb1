#include "lobby/MainMenuScene.h"

#include <cmath>

#include "Common/timerOperations.h"
#include "app/ScreenScene.h"
#include "app/ThirdPartyManager.h"
#include "engine/storage/KeyValueStore.h"

eng::Scene* MainMenuScene::createScene() { return ScreenScene::withLayer(create()); }

MainMenuScene* MainMenuScene::create() { return eng::NodeFactory::create<MainMenuScene>(); }

bool MainMenuScene::init() {
    setName("MainMenuScene");
    listenForAds();
    giftTimeLeft = timerOperations::calculateTimeLeft(eng::KeyValueStore::getInstance(), 3600.f, "");
    ThirdPartyManager::getInstance()->sendSourceOfAppLaunch();
    return true;
}

void MainMenuScene::applicationHasNewRotation() {}

void MainMenuScene::enteredBackground() {
    eng::KeyValueStore::getInstance()->setIntegerForKey("time", static_cast<int>(std::trunc(giftTimeLeft)));
}

void MainMenuScene::willEnterForeground() {
    giftTimeLeft = timerOperations::calculateTimeLeft(eng::KeyValueStore::getInstance(), 3600.f, "");
}
