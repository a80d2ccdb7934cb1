#include "game/GameScreens.h"

#include "app/ScreenCatalogue.h"
#include "app/SplashScene.h"
#include "cards/Game.h"
#include "cards/HumanPlayer.h"
#include "cards/InstantTable.h"
#include "engine/scene/Scene.h"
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

// A screen with one of the layers a player opens on it by a press, opened by the same call as
// the press once the screen has settled (the table has dealt): a reviewer, and the check that
// every screen fits and reads, see each layer without playing up to it.
template <class Layer>
ScreenCatalogue::Factory openedWith(eng::Scene* (*create)(), const char* layerName, float settle,
                                    void (*press)(Layer&)) {
    return [=] {
        eng::Scene* scene = create();
        if (auto* layer = scene ? dynamic_cast<Layer*>(scene->getChildByName(layerName)) : nullptr)
            layer->scheduleOnce([layer, press](float) { press(*layer); }, settle, "openedForALook");
        return scene;
    };
}

ScreenCatalogue::Factory tableWith(void (*press)(GameSceneVexo&)) {
    return openedWith<GameSceneVexo>(&GameSceneVexo::createScene, "GameSceneVexo", 2.f, press);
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
    ScreenCatalogue::add("table-settings", tableWith([](GameSceneVexo& t) { t.openSettings(nullptr); }), "game-1.plist");
    ScreenCatalogue::add("table-exit", tableWith([](GameSceneVexo& t) { t.ShowConfirmMessage(nullptr); }), "game-1.plist");
    ScreenCatalogue::add("table-scores", tableWith([](GameSceneVexo& t) { t.scoreStatistic(nullptr); }), "game-1.plist");
    ScreenCatalogue::add("table-review", tableWith([](GameSceneVexo& t) { t.showAdForPlayedCards(nullptr); }),
                         "game-1.plist");
    ScreenCatalogue::add("table-mission", tableWith([](GameSceneVexo& t) { t.openMissionInfo(nullptr); }),
                         "game-1.plist");
    ScreenCatalogue::add("table-choices", tableWith([](GameSceneVexo& t) { t.openMissionButtons(true, false); }),
                         "game-1.plist");
    ScreenCatalogue::add("win-scores",
                         openedWith<ResultScene>(&WinScene::createScene, "WinScene", 1.f,
                                                 [](ResultScene& r) { r.createScoreLayer(); }),
                         "win.plist");
    SplashScene::setResumeCheck(&savedMatchProblem);
}
