/*
 * Checks how self-play results are booked: choosing the winner of a match from its deals, moving
 * the streak and the computer strength after a result, and playing whole matches. The first test
 * needs no state, while the other two work through the global settings object and the current
 * key-value store. The last one puts both on a temporary file, plays three matches, then opens the
 * file again to compare what is stored there.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Settings.h"
#include "cards/AIPlayer.h"
#include "cards/Game.h"
#include "cards/MixPlayer.h"
#include "cards/SelfPlayStatistics.h"
#include "engine/storage/KeyValueStore.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"

namespace {

TEST(SelfPlayStatistics, WinnerIsTheLowestMatchTotalAndSeatThreeOnATie) {
    // Seats 0, 2 and 3 tie at 0 in the fourth case and seat 3 wins. In the last one the deals add
    // up to 20, 10, 6 and 16, so seat 2 wins although seats 1 and 3 took nothing in the final
    // deal.
    const std::vector<std::pair<std::vector<std::vector<int>>, int>> cases = {
        {{{5, 0, 13, 8}}, 1},
        {{{0, 26, 0, 5}}, 0},
        {{{3, 10, 10, 3}}, 3},
        {{{0, 26, 0, 0}}, 3},
        // Whole matches count, not their last deal: seat 2 has the lowest total.
        {{{0, 10, 0, 16}, {20, 0, 6, 0}}, 2},
    };
    for (const auto& [history, winner] : cases) EXPECT_EQ(SelfPlayStatistics::winnerOf(history), winner);
}

TEST(SelfPlayStatistics, StreakMovesTheComputerStrengthEverySecondResult) {
    InMemoryProfile profile;
    struct Step {
        bool won;
        int streak;
        int strength;
        int stored;  // "mixplayertype" is written when the strength changes
    };
    // A change of sign restarts the streak: -1 and a win give 1, not 0, and 4 and a loss give -1.
    // The strength goes from 3 to 4 at streak 2 and back to 3 at -2.
    settings->setTournamentWonLost(-1);
    settings->mixPlayerType = 3;
    for (const Step& step : {Step{true, 1, 3, 0}, Step{true, 2, 4, 4}, Step{true, 3, 4, 4}, Step{true, 4, 4, 4},
                             Step{false, -1, 4, 4}, Step{false, -2, 3, 3}}) {
        SelfPlayStatistics::bookDeal(false, step.won, false);
        EXPECT_EQ(settings->getTournamentWonLost(), step.streak);
        EXPECT_EQ(settings->mixPlayerType, step.strength);
        // The 3 set directly on the field is not in the store, so the fallback 0 is read until the
        // first change writes 4.
        EXPECT_EQ(eng::KeyValueStore::getInstance()->getIntegerForKey("mixplayertype", 0), step.stored);
    }
    // Two lost deals in a row bring the beginner deals back.
    settings->setNumberOfGamesLostConsecutive(0);
    settings->setNumberOfGamesUpperLimit(0);
    SelfPlayStatistics::bookDeal(false, false, false);
    EXPECT_EQ(settings->getNumberOfGamesLostConsecutive(), 1);
    SelfPlayStatistics::bookDeal(true, false, false);
    EXPECT_EQ(settings->getNumberOfGamesLostConsecutive(), 0);
    EXPECT_EQ(settings->getNumberOfGamesUpperLimit(), 1);
    EXPECT_EQ(settings->getNumberOfGamesPlayed(), 0);
    SelfPlayStatistics::bookDeal(true, true, true);
    EXPECT_EQ(settings->getNumberOfGamesPlayed(), 1);
}

TEST(SelfPlayStatistics, MatchesPlayOnAPrivateProfileAndPrintTheirCounts) {
    // The player's profile on disk must come out of the run untouched.
    const std::string file = (std::filesystem::temp_directory_path() /
                             ("selfplay-profile-" + std::to_string(::getpid()) + ".sqlite")).string();
    std::filesystem::remove(file);
    ASSERT_TRUE(eng::KeyValueStore::openAt(file));
    eng::KeyValueStore::getInstance()->setIntegerForKey("level", 7);
    eng::KeyValueStore::getInstance()->setIntegerForKey("losing_score", 1);
    delete settings;
    settings = new Settings();
    settings->mixPlayerType = 1;

    HeadlessTable table;
    MixPlayer west("west", Player::enumAllowedPlays::Plain);
    AIPlayer north("north", Player::enumAllowedPlays::MoonShot), east("east", Player::enumAllowedPlays::Defensive),
        south("south", Player::enumAllowedPlays::Plain);
    Game game(&table.deck, &west, &north, &east, &south, &table);
    std::ostringstream out;
    const auto wins = SelfPlayStatistics::run(game, 3, out);

    EXPECT_EQ(wins[0] + wins[1] + wins[2] + wins[3], 3);
    EXPECT_FALSE(table.handNoneError);
    EXPECT_EQ(game.rounds.size(), 13u);  // every trick of the last deal is on record
    std::istringstream lines(out.str());
    std::string line;
    for (int j = 1; std::getline(lines, line); ++j) {
        EXPECT_EQ(line.rfind("AAAAAA " + std::to_string(j) + "      ", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - 5), "    4");  // the mixed seat plays at level 4 after a deal
    }
    EXPECT_EQ(west.level, 4);

    ASSERT_TRUE(eng::KeyValueStore::openAt(file));
    EXPECT_EQ(eng::KeyValueStore::getInstance()->getIntegerForKey("level", 0), 7);
    // The fallback 99 comes back only if the three matches left no value under this key in the
    // file.
    EXPECT_EQ(eng::KeyValueStore::getInstance()->getIntegerForKey("TWL", 99), 99);
    eng::KeyValueStore::openInMemory();
    std::filesystem::remove(file);
    delete settings;
    // The pointer is global, so it is cleared to keep later code from reaching the deleted object.
    settings = nullptr;
}

}  // namespace
