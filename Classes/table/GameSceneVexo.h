#pragma once

#include "app/AdListenerScene.h"
#include "app/Screen.h"
#include "cards/BotDelegate.h"
#include "cards/Hearts.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFactory.h"

namespace eng {
class Scene;
}

// The game table's layer. For now it names itself, listens for ads and saves what it holds;
// dealing, play and the restore of a saved match come with the table's own work.
class GameSceneVexo : public BotDelegate, public eng::Node, public AdListenerScene, public Screen {
public:
    static eng::Scene* createScene();
    // A table that restores the match from the saved game instead of starting a new one.
    static eng::Scene* createForSavedGame();
    static GameSceneVexo* create();

    // Writes the match in progress to the saved game at once (nothing while busy).
    void saveGame();
    // Lays the table out again 1.0 s later.
    void applicationHasNewRotationSchedule(float);
    void applicationHasNewRotation(float);

    // Lays out now, or 1.0 s later while busy or before the player boxes exist.
    void screenSizeChanged() override;
    bool keepsSavedGame() const override { return true; }
    // Saves the match in progress.
    void enteredBackground() override;

    void botPlayedCard(int, Player*, Card*, int, bool) override {}
    void printDeck(bool, bool) override {}
    void roundEnded() override {}
    void MakeCardsMoveAvailable(bool) override {}
    void PlaceCardsWhenNewOrientation(float) override {}
    void getReadyForPlayer(bool) override {}
    void setPlayerShadow(int, bool) override {}

    // An ad on screen, or the saved game being written or restored.
    bool busy = false;
    // The human's player box; null until the table has laid out its player boxes.
    eng::Node* humanPlayerBox = nullptr;
    // The table restores the saved match instead of dealing a new one.
    bool resumeSavedGame = false;

private:
    friend class eng::NodeFactory;
    GameSceneVexo() = default;
    bool init();

    Hearts hearts;
};
