#pragma once

#include "cards/BotDelegate.h"

// A table that shows nothing: the match reports to it and nothing happens. For matches no one
// watches, where only the model's own state matters (positions set up to be searched or
// evaluated); the flags still work, the model reads and writes them.
class QuietTable : public BotDelegate {
public:
    void botPlayedCard(int, Player*, Card*, int, bool) override {}
    void printDeck(bool, bool) override {}
    void roundEnded() override {}
    void MakeCardsMoveAvailable(bool) override {}
    void PlaceCardsWhenNewOrientation(float) override {}
    void getReadyForPlayer(bool) override {}
    void setPlayerShadow(int, bool) override {}
};
