/*
 * Runs whole matches one after another and counts the wins of each seat, and books single deals
 * into the settings counters that set the game limit and the mix player's level. Both work through
 * the global settings object, which run replaces with a new one over an in-memory store and leaves
 * in place when it returns.
 */
#include "cards/SelfPlayStatistics.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/Settings.h"
#include "cards/Game.h"
#include "cards/MixPlayer.h"
#include "engine/storage/KeyValueStore.h"

// The lowest total wins. A tie goes to seat 3 if it shares the lowest total, otherwise to the
// lowest seat number: 20, 30, 40, 20 gives 3. An empty history is a tie at zero and also gives 3.
int SelfPlayStatistics::winnerOf(const std::vector<std::vector<int>>& handHistory) {
    std::array<std::int64_t, 4> totals{};
    for (const std::vector<int>& deal : handHistory)
        for (std::size_t seat = 0; seat < totals.size() && seat < deal.size(); ++seat) totals[seat] += deal[seat];
    const int lowest = static_cast<int>(std::min_element(totals.begin(), totals.end()) - totals.begin());
    return totals[3] == totals[static_cast<std::size_t>(lowest)] ? 3 : lowest;
}

void SelfPlayStatistics::bookDeal(bool over, bool won, bool humanWon) {
    if (settings->getNumberOfGamesPlayed() < settings->getNumberOfGamesUpperLimit())
        settings->setNumberOfGamesPlayed(settings->getNumberOfGamesPlayed() + 1);
    // While the match goes on the deal's own result decides; once it is over, only whether the
    // human won it.
    const bool lost = (!over && !won) || (over && !humanWon);
    if (lost) {
        // The first loss sets the count to 1; a second in a row clears it, along with the games
        // played, and sets the limit to 1.
        if (settings->getNumberOfGamesLostConsecutive() < 1) {
            settings->setNumberOfGamesLostConsecutive(settings->getNumberOfGamesLostConsecutive() + 1);
        } else {
            settings->setNumberOfGamesLostConsecutive(0);
            settings->setNumberOfGamesUpperLimit(1);
            settings->setNumberOfGamesPlayed(0);
        }
    } else {
        settings->setNumberOfGamesLostConsecutive(0);
    }

    // Positive for wins in a row, negative for losses. A win at -3 starts again at 1, and each
    // second equal result, at 2, 4 or -2, moves the level one step within 0 to 4.
    int streak = settings->getTournamentWonLost();
    const int before = settings->mixPlayerType;
    if (won) {
        streak = std::max(streak, 0) + 1;
        if (streak % 2 == 0 && settings->mixPlayerType < 4) ++settings->mixPlayerType;
    } else {
        streak = std::min(streak, 0) - 1;
        if (streak % 2 == 0 && settings->mixPlayerType > 0) --settings->mixPlayerType;
    }
    if (settings->mixPlayerType != before)
        eng::KeyValueStore::getInstance()->setIntegerForKey("mixplayertype", settings->mixPlayerType);
    settings->setTournamentWonLost(streak);
}

void SelfPlayStatistics::resetMatch(Game& game) { game.resetMatch(); }

std::array<int, 4> SelfPlayStatistics::run(Game& game, int matches, std::ostream& out) {
    eng::KeyValueStore::openInMemory();
    // Pointers to the old settings kept from before this call are no longer valid.
    delete settings;
    settings = new Settings();

    std::array<int, 4> wins{};
    for (int j = 1; j <= matches; ++j) {
        resetMatch(game);
        game.playNewGameOldFashion();
        ++wins[static_cast<std::size_t>(winnerOf(game.handHistory))];
        const auto* mixed = dynamic_cast<const MixPlayer*>(game.players[0]);
        out << "AAAAAA " << j << "      " << wins[0] << "   " << wins[1] << "    " << wins[2] << "    " << wins[3]
            << "    " << (mixed ? std::to_string(mixed->level) : std::string("-")) << std::endl;
    }
    return wins;
}
