#include "game/GameScreens.h"

#include "app/ScreenCatalogue.h"
#include "lobby/BetScene.h"
#include "lobby/GameRoomsScene.h"
#include "lobby/MainMenuScene.h"
#include "lobby/MarketScene.h"
#include "lobby/WheelScene.h"
#include "screens/LoseScene.h"
#include "screens/ProfileScene.h"
#include "screens/RulesScene.h"
#include "screens/SettingsScene.h"
#include "screens/WinScene.h"
#include "table/GameSceneVexo.h"

void GameScreens::registerAll() {
    ScreenCatalogue::add("menu", &MainMenuScene::createScene);
    ScreenCatalogue::add("rooms", &GameRoomsScene::createScene);
    ScreenCatalogue::add("stake", &BetScene::createScene);
    ScreenCatalogue::add("wheel", &WheelScene::createScene);
    ScreenCatalogue::add("market", &MarketScene::createScene);
    ScreenCatalogue::add("profile", &ProfileScene::createScene);
    ScreenCatalogue::add("settings", &SettingsScene::createScene);
    ScreenCatalogue::add("rules", &RulesScene::createScene);
    ScreenCatalogue::add("table", &GameSceneVexo::createScene);
    ScreenCatalogue::add("win", &WinScene::createScene);
    ScreenCatalogue::add("lose", &LoseScene::createScene);
    ScreenCatalogue::add("resume", &GameSceneVexo::createForSavedGame);
}
