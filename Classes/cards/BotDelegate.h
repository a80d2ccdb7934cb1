#pragma once

class Card;
class Player;

// What the match model reports to the table, and the flags both sides read and write.
class BotDelegate {
public:
    virtual ~BotDelegate() = default;

    virtual void botPlayedCard(int seat, Player* player, Card* card, int trickNumber, bool restoring) = 0;
    virtual void printDeck(bool deal, bool redraw) = 0;
    virtual void roundEnded() = 0;
    virtual void MakeCardsMoveAvailable(bool idle) = 0;
    virtual void PlaceCardsWhenNewOrientation(float delay) = 0;
    virtual void getReadyForPlayer(bool humanTurn) = 0;
    virtual void setPlayerShadow(int seat, bool shadow) = 0;

    Player* humanPlayer = nullptr;
    bool heartsBrokenPending = false;
    bool jackOfDiamondsPending = false;
    bool heartsBrokenOnce = false;
    // A computer seat had no card to play; the turn loop stopped.
    bool handNoneError = false;
    int lastTrickPoints = 0;
};
