#pragma once

#include <array>
#include <memory>
#include <string>

#include "cards/BotDelegate.h"
#include "cards/Deck.h"
#include "cards/Game.h"
#include "cards/Player.h"

// The table's set-up record: seats the four players, makes the deck and the match, and keeps
// them for as long as the table lives. It also makes the computer players' names.
class Hearts {
public:
    // Which kind of computer players to seat; other values draw a kind per set-up.
    struct enumAIMode {
        enum : int { NeuralOnly = 1, MCTSOnly = 2, Mixed = 3 };
    };

    Hearts();
    ~Hearts();
    Hearts(const Hearts&) = delete;
    Hearts& operator=(const Hearts&) = delete;

    // A new match with its first deal dealt.
    void playTheGame(BotDelegate* delegate);
    // Fills `players`: three computer seats of the mode's kind and the human at seat 3.
    void defineThePlayersTypeandPlaces(int mode);
    // A random computer-player name such as "Beadurus".
    std::string generateName();

    std::array<Player*, 4> players{};
    Game* game = nullptr;
    int runMode = 0;

private:
    // Everything the set-up made; replaced as a whole by the next set-up.
    std::unique_ptr<Deck> deck_;
    std::array<std::unique_ptr<Player>, 4> ownedPlayers_;
    std::unique_ptr<Game> ownedGame_;
};

// The same name as Hearts::generateName, written into a buffer of at least 21 bytes.
void NameGen(char* buffer);
