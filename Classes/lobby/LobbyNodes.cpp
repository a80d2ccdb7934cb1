/*
 * Re-fits popups open over a lobby screen and hands over to the next screen, swapping sprite
 * sheets around its creation.
 */
#include "lobby/LobbyNodes.h"

#include "app/ScreenCatalogue.h"
#include "app/SpriteSheets.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "widgets/RewardCoin.h"
#include "widgets/ShowMessage.h"

void LobbyNodes::layOutOpenPopups(eng::Scene* screen, bool landscape) {
    // Looked up by name among the screen's children, so a closed popup is left alone; resize
    // receives only the screen, hence the orientation is set first.
    if (screen->getChildByName("RewardCoinView")) {
        RewardCoin::getInstance()->landscape = landscape;
        RewardCoin::getInstance()->resize(screen);
    }
    if (screen->getChildByName("ShowMessageView")) {
        ShowMessage::getInstance()->landscape = landscape;
        ShowMessage::getInstance()->resize(screen);
    }
}

bool LobbyNodes::replaceScreen(const std::string& screen, const std::string& ownSheet) {
    const std::string nextSheet = ScreenCatalogue::sheetOf(screen);
    Operations::ImageFileRemove(ownSheet);
    if (!nextSheet.empty()) Operations::ImageFileAdd(nextSheet);
    eng::Scene* next = ScreenCatalogue::create(screen);
    if (!next) {
        eng::Log::error("lobby: the " + screen + " screen could not be opened");
        // Undoes the swap in reverse, so even when both screens name the same sheet the last step
        // is an add.
        if (!nextSheet.empty()) Operations::ImageFileRemove(nextSheet);
        Operations::ImageFileAdd(ownSheet);
        return false;
    }
    eng::Director::getInstance()->replaceScene(next);
    return true;
}
