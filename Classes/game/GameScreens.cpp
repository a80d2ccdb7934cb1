#include "game/GameScreens.h"

#include "app/ScreenCatalogue.h"
#include "app/SplashScene.h"
#include "cards/Game.h"
#include "cards/HumanPlayer.h"
#include "cards/InstantTable.h"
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

namespace {

// The restore's own check, on a scratch match that is never played.
std::string savedMatchProblem(const rapidjson::Value& saved) {
    HumanPlayer west("West"), north("North"), east("East");
    InstantTable table({&west, &north, &east});
    return Game(&table.deck, &west, &north, &east, &table.human, &table, saved).restoreProblem();
}

}  // namespace

void GameScreens::registerAll() {
    ScreenCatalogue::add("menu", "MainMenuScene", &MainMenuScene::createScene, "main.plist");
    ScreenCatalogue::add("rooms", "GameRoomsScene", &GameRoomsScene::createScene, "rooms.plist");
    ScreenCatalogue::add("stake", "BetScene", &BetScene::createScene, "bet.plist");
    ScreenCatalogue::add("wheel", "WheelScene", &WheelScene::createScene, "wheel.plist");
    ScreenCatalogue::add("market", "MarketScene", &MarketScene::createScene, "market.plist");
    ScreenCatalogue::add("profile", "ProfileScene", &ProfileScene::createScene, "profile.plist");
    ScreenCatalogue::add("settings", "SettingsScene", &SettingsScene::createScene);
    ScreenCatalogue::add("rules", "RulesScene", &RulesScene::createScene);
    ScreenCatalogue::add("table", "GameSceneVexo", &GameSceneVexo::createScene, "game-1.plist");
    ScreenCatalogue::add("win", "WinScene", &WinScene::createScene, "win.plist");
    ScreenCatalogue::add("lose", "LoseScene", &LoseScene::createScene, "lose.plist");
    ScreenCatalogue::add("resume", "GameSceneVexo", &GameSceneVexo::createForSavedGame, "game-1.plist");
    SplashScene::setResumeCheck(&savedMatchProblem);
}
