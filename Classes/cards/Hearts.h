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
    // The match of the saved game object, as it was saved; no deal is started. A saved match that
    // cannot be played on is refused: the delegate's handNoneError is raised (the table then goes
    // back to the main menu) and `game` is an empty match that nothing can go wrong with.
    void playTheGame(BotDelegate* delegate, const rapidjson::Value& saved);
    // Fills `players`: three computer seats of the mode's kind and the human at seat 3.
    void defineThePlayersTypeandPlaces(int mode);
    // A random computer-player name such as "Beadurus".
    std::string generateName();

    std::array<Player*, 4> players{};
    Game* game = nullptr;
    int runMode = 0;

private:
    // A new deck, new seats and a new match (restored from `saved` when given).
    void makeMatch(BotDelegate* delegate, const rapidjson::Value* saved);

    // Everything the set-up made; replaced as a whole by the next set-up.
    std::unique_ptr<Deck> deck_;
    std::array<std::unique_ptr<Player>, 4> ownedPlayers_;
    std::unique_ptr<Game> ownedGame_;
};

// The same name as Hearts::generateName, written into a buffer of at least 21 bytes.
void NameGen(char* buffer);
