#include "game/GameScreens.h"

#include "app/ScreenCatalogue.h"
#include "app/SplashScene.h"
#include "app/StorageNotices.h"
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
#include "widgets/ShowMessage.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The restore's own check, on a scratch match that is never played.
std::string savedMatchProblem(const rapidjson::Value& saved) {
    HumanPlayer west("West"), north("North"), east("East");
    InstantTable table({&west, &north, &east});
    return Game(&table.deck, &west, &north, &east, &table.human, &table, saved).restoreProblem();
}

// A notice about the player's files, in an OK box of its own over the screen that is up; it waits
// while the splash runs, a screen is being replaced or another box asks something.
bool showStorageNotice(const std::string& text) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = director->getRunningScene();
    if (!scene || director->isSceneReplacementPending() || scene->getChildByName("SplashScene") ||
        scene->getChildByName("ShowMessageView"))
        return false;
    ShowMessage* box = ShowMessage::getInstance();
    const eng::Size visible = director->getVisibleSize();
    box->listener = nullptr;
    box->text = text;
    box->confirmation = false;
    box->purpose.clear();
    box->landscape = visible.width > visible.height;
    return box->show(scene);
}

}  // namespace

void GameScreens::registerAll() {
    ScreenCatalogue::add("menu", &MainMenuScene::createScene, "main.plist");
    ScreenCatalogue::add("rooms", &GameRoomsScene::createScene, "rooms.plist");
    ScreenCatalogue::add("stake", &BetScene::createScene, "bet.plist");
    ScreenCatalogue::add("wheel", &WheelScene::createScene, "wheel.plist");
    ScreenCatalogue::add("market", &MarketScene::createScene, "market.plist");
    ScreenCatalogue::add("profile", &ProfileScene::createScene, "profile.plist");
    ScreenCatalogue::add("settings", &SettingsScene::createScene);
    ScreenCatalogue::add("rules", &RulesScene::createScene);
    ScreenCatalogue::add("table", &GameSceneVexo::createScene, "game-1.plist");
    ScreenCatalogue::add("win", &WinScene::createScene, "win.plist");
    ScreenCatalogue::add("lose", &LoseScene::createScene, "lose.plist");
    ScreenCatalogue::add("resume", &GameSceneVexo::createForSavedGame, "game-1.plist");
    SplashScene::setResumeCheck(&savedMatchProblem);
    StorageNotices::setPresenter(&showStorageNotice);
}
