/*
 * Sets up a table. makeMatch drops the old match, builds a deck, has the four seats filled and
 * binds a new or restored Game to them. `players` and `game` are plain pointers into what
 * ownedPlayers_ and ownedGame_ hold, so they are renewed whenever the owners are. Both forms of
 * playTheGame go through makeMatch before they touch `game`.
 */
#include "cards/Hearts.h"

#include <cctype>
#include <cstring>
#include <random>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "engine/base/Log.h"
#include "cards/HumanPlayer.h"
#include "cards/AIPlayer.h"
#include "cards/MCTSPlayer.h"
#include "cards/MixPlayer.h"
#include "cards/PlayoutRandom.h"
#include "cards/Shuffler.h"

namespace {

const char* const NamePrefix[7] = {"", "be", "nar", "xan", "bel", "natr", "ev"};
const char* const NameStems[20] = {"adur", "aes", "anim", "apol", "imac", "educ", "equis",
                                   "extr", "guius", "hann", "equi", "amora", "hum", "iace",
                                   "ille", "inept", "iuv", "obe", "ocu", "orbis"};
const char* const NameSuffix[16] = {"", "us", "ix", "ox", "ith", "ath", "um", "ator",
                                    "or", "axia", "imus", "ais", "itur", "orex", "o", "y"};

}  // namespace

// The longest name is 4 + 5 + 4 = 13 letters (natr, equis, ator) plus the terminator; longer parts
// must still fit the 21 bytes callers give. The capital is set last because an empty prefix leaves
// the stem in front: "", "ille" and "us" give "Illeus".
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

// Replacing a seat destroys the player that sat there, so a match that still points at the old
// seats has to be gone before this runs.
void Hearts::defineThePlayersTypeandPlaces(int mode) {
    std::mt19937 generator(Shuffler::systemSeed());
    std::uniform_int_distribution<int> percent(1, 100);
    auto allowedPlaysFor = [](int d) {
        return d <= 33 ? Player::enumAllowedPlays::Plain
                       : d <= 66 ? Player::enumAllowedPlays::MoonShot : Player::enumAllowedPlays::Defensive;
    };

    // One kind for all three computer seats.
    enum class Kind { Network, Search, Mixed } kind = Kind::Search;
    int plays = Player::enumAllowedPlays::Plain;
    if (mode == enumAIMode::NeuralOnly) {
        kind = Kind::Network;
    } else if (mode == enumAIMode::MCTSOnly) {
        kind = Kind::Search;
    } else if (mode == enumAIMode::Mixed) {
        kind = Kind::Mixed;
        plays = allowedPlaysFor(percent(generator));
    } else {
        // One draw settles both kind and plays: 17 seats network players with MoonShot, while 31
        // to 100 keep the search kind, which takes no plays.
        const int d = percent(generator);
        if (d <= 30) {
            kind = Kind::Network;
            plays = d <= 10 ? Player::enumAllowedPlays::Plain
                            : d <= 20 ? Player::enumAllowedPlays::MoonShot : Player::enumAllowedPlays::Defensive;
        }
    }

    for (int seat = 0; seat < 3; ++seat) {
        switch (kind) {
            case Kind::Network: ownedPlayers_[seat] = std::make_unique<AIPlayer>(generateName(), plays); break;
            case Kind::Search: ownedPlayers_[seat] = std::make_unique<MCTSPlayer>(generateName()); break;
            case Kind::Mixed: ownedPlayers_[seat] = std::make_unique<MixPlayer>(generateName(), plays); break;
        }
    }
    // Seat 3 depends on runMode, which must therefore be set before the seats are made.
    if (runMode != 0)
        ownedPlayers_[3] = std::make_unique<MCTSPlayer>(generateName());
    else
        ownedPlayers_[3] = std::make_unique<HumanPlayer>(settings->playerName);
    for (int seat = 0; seat < 4; ++seat) players[seat] = ownedPlayers_[seat].get();
}

void Hearts::makeMatch(BotDelegate* delegate, const rapidjson::Value* saved) {
    // The old match goes before its deck and seats, which it refers to.
    ownedGame_.reset();
    deck_ = std::make_unique<Deck>();
    defineThePlayersTypeandPlaces(enumAIMode::MCTSOnly);
    Player* const* p = players.data();
    ownedGame_ = saved ? std::make_unique<Game>(deck_.get(), p[0], p[1], p[2], p[3], delegate, *saved)
                       : std::make_unique<Game>(deck_.get(), p[0], p[1], p[2], p[3], delegate);
    game = ownedGame_.get();
}

void Hearts::playTheGame(BotDelegate* delegate, const rapidjson::Value& saved) {
    makeMatch(delegate, &saved);
    // The constructor reports a bad save through restoreProblem, so the match has to exist before
    // it can be refused. The second makeMatch also replaces the deck and the seats, leaving
    // nothing of the refused save behind.
    if (const std::string problem = game->restoreProblem(); !problem.empty()) {
        eng::Log::warn("saved match refused: " + problem);
        delegate->handNoneError = true;
        makeMatch(delegate, nullptr);
    }
}

void Hearts::playTheGame(BotDelegate* delegate) {
    runMode = 0;
    makeMatch(delegate, nullptr);
    game->runMode = runMode;
    // Seat 0 can speak for the computer seats, since all three get the same plays.
    game->allowedPlays = players[0]->allowedPlays;
    // Two independent coin tosses, drawn like every other random choice of the game.
    game->useNewNetwork = Operations::getRandomNumber(0, 1) == 1;
    game->useDefensiveNetwork = Operations::getRandomNumber(0, 1) == 1;
    game->playNewGame();
    if (game->rules.jackOfDiamonds) {
        game->aiStatsRound = false;
        game->aiStatsGame = false;
    }
}
