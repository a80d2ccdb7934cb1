#include "game/GameScreens.h"

#include "app/ScreenCatalogue.h"
#include "app/Settings.h"
#include "app/SplashScene.h"
#include "app/StorageNotices.h"
#include "cards/Game.h"
#include "cards/HumanPlayer.h"
#include "cards/InstantTable.h"
#include "cards/MatchSettlement.h"
#include "engine/core/Director.h"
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
#include "widgets/ScoreLayer.h"
#include "widgets/ShowMessage.h"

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
ScreenCatalogue::Factory openedWith(ScreenCatalogue::Factory create, const char* layerName, float settle,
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
    if (!box->show(scene)) return false;
    // Over the table the box is one of what lies over it, laid out again at a turn of the screen.
    if (auto* table = scene->getChildByName<GameSceneVexo>("GameSceneVexo")) table->messageBoxOpened();
    return true;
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
    // The layers a press opens on the table, for looking at them (--open) without the press.
    const auto onTable = [](const char* name, auto press) {
        ScreenCatalogue::add(name, "GameSceneVexo", tableWith(press), "game-1.plist");
    };
    onTable("table-settings", [](GameSceneVexo& t) { t.openSettings(nullptr); });
    onTable("table-exit", [](GameSceneVexo& t) { t.ShowConfirmMessage(nullptr); });
    onTable("table-scores", [](GameSceneVexo& t) { t.scoreStatistic(nullptr); });
    onTable("table-review", [](GameSceneVexo& t) { t.showAdForPlayedCards(nullptr); });
    onTable("table-mission", [](GameSceneVexo& t) { t.openMissionInfo(nullptr); });
    onTable("table-choices", [](GameSceneVexo& t) { t.openMissionButtons(true, false); });
    ScreenCatalogue::add("win-scores", "WinScene",
                         openedWith<ResultScene>([] { return WinScene::createScene(nullptr); }, "WinScene", 1.f,
                                                 [](ResultScene& r) { r.createScoreLayer(); }),
                         "win.plist");
    // The win screen as a settlement that reached a new level opens it: the gift is only shown,
    // as the screen always does; nothing is credited.
    ScreenCatalogue::add("win-level-up", "WinScene", [] {
        std::unique_ptr<ScoreLayer> scores = ResultScene::keptOrSample(nullptr, true);
        scores->levelUpGift = MatchSettlement::levelUpGift(settings->level);
        return WinScene::createScene(scores.get());
    }, "win.plist");
    SplashScene::setResumeCheck(&savedMatchProblem);
    StorageNotices::setPresenter(&showStorageNotice);
}
