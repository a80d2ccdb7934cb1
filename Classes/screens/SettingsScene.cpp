#include "screens/SettingsScene.h"

#include "app/ScreenScene.h"

eng::Scene* SettingsScene::createScene() { return ScreenScene::withLayer(create()); }

SettingsScene* SettingsScene::create() { return eng::NodeFactory::create<SettingsScene>(); }

bool SettingsScene::init() {
    setName("SettingsScene");
    return true;
}

void SettingsScene::applicationHasNewRotation() {}
