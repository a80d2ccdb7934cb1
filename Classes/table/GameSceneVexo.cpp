#include "table/GameSceneVexo.h"

#include "app/ScreenScene.h"
#include "app/Settings.h"
#include "app/ThirdPartyManager.h"

eng::Scene* GameSceneVexo::createScene() { return ScreenScene::withLayer(create()); }

eng::Scene* GameSceneVexo::createForSavedGame() {
    GameSceneVexo* table = create();
    if (table) table->resumeSavedGame = true;
    return ScreenScene::withLayer(table);
}

GameSceneVexo* GameSceneVexo::create() { return eng::NodeFactory::create<GameSceneVexo>(); }

bool GameSceneVexo::init() {
    setName("GameSceneVexo");
    handNoneError = false;
    listenForAds();
    ThirdPartyManager::getInstance()->sendSourceOfAppLaunch();
    return true;
}

void GameSceneVexo::saveGame() {
    if (busy) return;
    busy = true;
    ThirdPartyManager* analytics = ThirdPartyManager::getInstance();
    analytics->logEvent("GAME_EVENT", "GAME_SAVE_GAME", "GAME_SAVE_GAME", 0, -1);
    // The table holds no match until dealing comes with its own work, so nothing is written.
    analytics->logEvent("GAME_EVENT", "GAME_SAVE_GAME_ROUND_NULL", "GAME_SAVE_GAME_ROUND_NULL", 0, -1);
    busy = false;
}

void GameSceneVexo::applicationHasNewRotationSchedule(float) {
    scheduleOnce([this](float dt) { applicationHasNewRotation(dt); }, 1.0f, "applicationHasNewRotation");
}

void GameSceneVexo::applicationHasNewRotation(float) {}

void GameSceneVexo::screenSizeChanged() {
    if (busy || !humanPlayerBox)
        applicationHasNewRotationSchedule(0.f);
    else
        applicationHasNewRotation(0.f);
}

void GameSceneVexo::enteredBackground() {
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", "GAME_SAVE_GAME_FROM_ENTERBACKGROUND",
                                               "GAME_SAVE_GAME_FROM_ENTERBACKGROUND", settings ? settings->level : -1, -1);
    saveGame();
}
