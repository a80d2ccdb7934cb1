#include "cards/Hearts.h"

#include <cctype>
#include <cstring>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "cards/HumanPlayer.h"
#include "cards/MCTSPlayer.h"
#include "cards/PlayoutRandom.h"

namespace {

const char* const NamePrefix[7] = {"", "be", "nar", "xan", "bel", "natr", "ev"};
const char* const NameStems[20] = {"adur", "aes", "anim", "apol", "imac", "educ", "equis",
                                   "extr", "guius", "hann", "equi", "amora", "hum", "iace",
                                   "ille", "inept", "iuv", "obe", "ocu", "orbis"};
const char* const NameSuffix[16] = {"", "us", "ix", "ox", "ith", "ath", "um", "ator",
                                    "or", "axia", "imus", "ais", "itur", "orex", "o", "y"};

}  // namespace

void NameGen(char* buffer) {
    buffer[0] = '\0';
    std::strcat(buffer, NamePrefix[PlayoutRandom::next() % 7]);
    std::strcat(buffer, NameStems[PlayoutRandom::next() % 20]);
    std::strcat(buffer, NameSuffix[PlayoutRandom::next() % 16]);
    if (buffer[0] >= 'a' && buffer[0] <= 'z') buffer[0] = static_cast<char>(buffer[0] - 'a' + 'A');
}

Hearts::Hearts() = default;
Hearts::~Hearts() = default;

std::string Hearts::generateName() {
    char buffer[21];
    NameGen(buffer);
    return buffer;
}

void Hearts::defineThePlayersTypeandPlaces(int mode) {
    for (int seat = 0; seat < 3; ++seat) {
        ownedPlayers_[seat] = std::make_unique<MCTSPlayer>(generateName());
    }
    (void)mode;
    if (runMode != 0)
        ownedPlayers_[3] = std::make_unique<MCTSPlayer>(generateName());
    else
        ownedPlayers_[3] = std::make_unique<HumanPlayer>(settings->playerName);
    for (int seat = 0; seat < 4; ++seat) players[seat] = ownedPlayers_[seat].get();
}

void Hearts::playTheGame(BotDelegate* delegate) {
    runMode = 0;
    // The old match goes before its deck and seats, which it refers to.
    ownedGame_.reset();
    deck_ = std::make_unique<Deck>();
    defineThePlayersTypeandPlaces(enumAIMode::MCTSOnly);
    ownedGame_ = std::make_unique<Game>(deck_.get(), players[0], players[1], players[2], players[3], delegate);
    game = ownedGame_.get();
    game->runMode = runMode;
    game->allowedPlays = players[0]->allowedPlays;
    // Two independent coin tosses, drawn like every other random choice of the game.
    game->useNewNetwork = Operations::getRandomNumber(0, 1) == 1;
    game->useDefensiveNetwork = Operations::getRandomNumber(0, 1) == 1;
    game->playNewGame();
    if (settings->jackOfDiamonds) {
        game->aiStatsRound = false;
        game->aiStatsGame = false;
    }
}
