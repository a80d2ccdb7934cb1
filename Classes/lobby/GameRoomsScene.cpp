#include "lobby/GameRoomsScene.h"

#include "app/ScreenScene.h"

eng::Scene* GameRoomsScene::createScene() { return ScreenScene::withLayer(create()); }

GameRoomsScene* GameRoomsScene::create() { return eng::NodeFactory::create<GameRoomsScene>(); }

bool GameRoomsScene::init() {
    setName("GameRoomsScene");
    listenForAds();
    return true;
}

void GameRoomsScene::applicationHasNewRotation() {}
