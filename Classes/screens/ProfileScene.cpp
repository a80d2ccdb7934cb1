#include "screens/ProfileScene.h"

#include "app/ScreenScene.h"

eng::Scene* ProfileScene::createScene() { return ScreenScene::withLayer(create()); }

ProfileScene* ProfileScene::create() { return eng::NodeFactory::create<ProfileScene>(); }

bool ProfileScene::init() {
    setName("ProfileScene");
    return true;
}

void ProfileScene::applicationHasNewRotation() {}
