#include "lobby/WheelScene.h"

#include "Common/timerOperations.h"
#include "app/ScreenScene.h"
#include "engine/storage/KeyValueStore.h"

eng::Scene* WheelScene::createScene() { return ScreenScene::withLayer(create()); }

WheelScene* WheelScene::create() { return ScreenScene::make<WheelScene>(); }

bool WheelScene::init() {
    setName("WheelScene");
    listenForAds();
    spinTimeLeft = timerOperations::calculateTimeLeft(eng::KeyValueStore::getInstance(), 21600.f, "spin");
    return true;
}

void WheelScene::applicationHasNewRotation() {}
