// The whole loop as the scripted player plays it (table, result screen, a new match or the
// menu and a new stake, again and again), and its chip ledger recomputed match by match from
// the settlement rules alone: the stake, four times the stake for a win, the level-up gift,
// the top-up of a balance below 10 after a loss. Chips neither appear nor vanish between screens.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "support/ProgramRun.h"

namespace {

// The level-up gift is twice the hourly gift of the new level: a whole number of units drawn
// between two bounds.
struct GiftBand {
    int lowest, highest, unit;
};
GiftBand hourlyGift(int level) {
    if (level <= 9) return {level, level + 2, 50};
    if (level <= 19) return {level - 5, level + 5, 100};
    if (level <= 49) return {level - 10, level, 150};
    return {level - 10, level + 10, 200};
}

TEST(ResultSceneLedger, EveryMatchSettlesToTheChip) {
    const programs::Outcome run = programs::run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                                std::string(HEARTS_BINARY_DIR) +
                                                "/hearts --headless --autoplay 12 --seed 5 2>/dev/null");
    ASSERT_EQ(run.code, 0) << run.output;
    const std::string summary = run.output.substr(run.output.rfind("{\"matches\""));
    rapidjson::Document doc;
    ASSERT_FALSE(doc.Parse(summary.c_str()).HasParseError()) << summary;
    ASSERT_EQ(doc["errors"].Size(), 0u) << summary;
    const auto& matches = doc["per_match"].GetArray();
    ASSERT_EQ(matches.Size(), 12u);

    int gifts = 0, topUps = 0, newGames = 0, menus = 0;
    double previousAfter = 200;  // a new player's chips
    for (rapidjson::SizeType i = 0; i < matches.Size(); ++i) {
        const auto& m = matches[i];
        SCOPED_TRACE("match " + std::to_string(i + 1));
        const double before = m["chips_before"].GetDouble(), after = m["chips_after"].GetDouble();
        const int bid = m["bid"].GetInt();
        const bool won = m["human_won"].GetBool();
        const int levelBefore = m["level_before"].GetInt(), levelAfter = m["level_after"].GetInt();
        const int gift = m["level_up_gift"].GetInt(), topUp = m["top_up"].GetInt();

        EXPECT_EQ(before, previousAfter) << "the chips a match starts with are the ones the last one left";
        ASSERT_GE(before, bid) << "a stake never takes more than the balance";
        const double settled = before - bid + (won ? 4.0 * bid : 0.0);
        if (levelAfter > levelBefore) {
            const GiftBand band = hourlyGift(levelAfter);
            EXPECT_EQ(gift % (2 * band.unit), 0) << gift;
            EXPECT_GE(gift, 2 * band.lowest * band.unit);
            EXPECT_LE(gift, 2 * band.highest * band.unit);
            EXPECT_EQ(topUp, 0) << "the gift comes instead of the top-up";
            ++gifts;
        } else {
            EXPECT_EQ(gift, 0);
            EXPECT_EQ(topUp, !won && settled < 10 ? static_cast<int>(10 - settled) : 0);
            topUps += topUp > 0;
        }
        EXPECT_DOUBLE_EQ(after, settled + gift + topUp);
        EXPECT_GE(after, 0.0);

        // The final totals the score table shows agree with the screen that was opened.
        const auto& totals = m["final_totals"].GetArray();
        ASSERT_EQ(totals.Size(), 4u);
        const int others = std::min({totals[0].GetInt(), totals[1].GetInt(), totals[2].GetInt()});
        EXPECT_EQ(won, totals[3].GetInt() <= others);

        const std::string next = m["next"].GetString();
        if (i + 1 < matches.Size()) {
            const auto& following = matches[i + 1];
            if (next == "new_game") {
                ++newGames;
                EXPECT_GE(after - bid, 0.0) << "a new match is offered only when its stake fits";
                EXPECT_EQ(following["bid"].GetInt(), bid) << "a new match keeps the table and the stake";
                EXPECT_EQ(following["room"].GetInt(), m["room"].GetInt());
            } else {
                ++menus;
                EXPECT_EQ(next, "menu");
                // The player takes every new match offered after an odd match: going back then
                // means the button was dimmed.
                if (i % 2 == 0) {
                    EXPECT_LT(after - bid, 0.0);
                }
            }
        }
        previousAfter = after;
    }
    // Every way out of the result screens was taken; a new player levels up within the run.
    EXPECT_GT(newGames, 0);
    EXPECT_GT(menus, 0);
    EXPECT_GT(gifts, 0);
    std::printf("ledger: %d gifts, %d top-ups, %d new matches, %d returns to the menu\n", gifts, topUps, newGames,
                menus);
}

}  // namespace
