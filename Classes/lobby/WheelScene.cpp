#include "lobby/WheelScene.h"

#include <cmath>

#include "Common/timerOperations.h"
#include "app/ScreenScene.h"
#include "engine/storage/KeyValueStore.h"

eng::Scene* WheelScene::createScene() { return ScreenScene::withLayer(create()); }

WheelScene* WheelScene::create() { return eng::NodeFactory::create<WheelScene>(); }

bool WheelScene::init() {
    setName("WheelScene");
    listenForAds();
    spinTimeLeft = timerOperations::calculateTimeLeft(eng::KeyValueStore::getInstance(), 21600.f, "spin");
    return true;
}

void WheelScene::applicationHasNewRotation() {}

void WheelScene::enteredBackground() {
    eng::KeyValueStore::getInstance()->setIntegerForKey("timespin", static_cast<int>(std::trunc(spinTimeLeft)));
}

void WheelScene::willEnterForeground() {
    spinTimeLeft = timerOperations::calculateTimeLeft(eng::KeyValueStore::getInstance(), 21600.f, "spin");
}
