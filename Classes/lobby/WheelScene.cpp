#include "lobby/WheelScene.h"

#include "app/ScreenScene.h"

eng::Scene* WheelScene::createScene() { return ScreenScene::withLayer(create()); }

WheelScene* WheelScene::create() { return ScreenScene::make<WheelScene>(); }

bool WheelScene::init() {
    setName("WheelScene");
    listenForAds();
    return true;
}

void WheelScene::applicationHasNewRotation() {}
