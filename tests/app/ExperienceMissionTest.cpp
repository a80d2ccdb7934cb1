/*
 * Compares the experience thresholds and the mission table with numbers written out by hand, so
 * that a changed entry fails here. The experience cases each build their own object. The mission
 * cases share the global table of missions, which createMissions fills and which stays filled
 * between tests. The last case also points the global settings at a local record and puts the old
 * pointer back at the end.
 */
#include <gtest/gtest.h>

#include "app/Experience.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "engine/storage/KeyValueStore.h"

namespace {

TEST(Experience, ThresholdsAtTheCheckpointsAndTheEnd) {
    Experience e;
    const std::pair<int, int> checkpoints[] = {
        {0, 0},      {1, 20},     {2, 48},     {3, 99},       {4, 159},      {5, 248},
        {6, 345},    {7, 477},    {8, 618},    {9, 768},      {10, 926},     {11, 1091},
        {99, 32837}, {100, 33337}, {2898, 5199970}, {2899, 5202662},
    };
    for (auto [i, value] : checkpoints) EXPECT_EQ(e.thresholds[static_cast<size_t>(i)], value) << i;
    // The checkpoints sample only a few entries, so this loop checks that the whole table rises
    // strictly. The assertion stops at the first bad pair instead of reporting thousands.
    for (size_t i = 1; i < e.thresholds.size(); ++i) ASSERT_LT(e.thresholds[i - 1], e.thresholds[i]) << i;
}

TEST(Experience, NextAndCurrentLevelStayInsideTheTable) {
    Experience e;
    // The level is used as an index into the thresholds, held to 1..2899: level 5 gives entry 5,
    // 248; levels 0 and -3 give entry 1, 20; level 2900 gives the last entry, 5202662.
    const std::pair<int, int> next[] = {{1, 20}, {5, 248}, {0, 20}, {-3, 20}, {2899, 5202662}, {2900, 5202662},
                                        {100000, 5202662}};
    for (auto [level, value] : next) EXPECT_EQ(e.nextLevelExperience(level), value) << level;
    // This lookup sits one entry lower than the one above: level 3 gives entry 2, 48, and level
    // 2900 gives entry 2899. Levels of 1 and below start at 0.
    const std::pair<int, int> current[] = {{-1, 0}, {0, 0}, {1, 0}, {3, 48}, {2900, 5202662}, {5000, 5202662}};
    for (auto [level, value] : current) EXPECT_EQ(e.currentLevelExperience(level), value) << level;
}

// Comparing the row as one array makes a failure print all thirteen columns together. The expected
// values must follow the order of the members below, and a list that is too short would be filled
// up with zeros without an error.
void expectRow(const Mission& m, std::array<int, 13> row) {
    std::array<int, 13> actual = {m.id,
                                  m.difficulty,
                                  m.handsToPlay,
                                  m.type,
                                  m.targetValue,
                                  m.jackOfDiamondsParam,
                                  m.queenOfSpadesParam,
                                  m.firstRoundHeartsParam,
                                  m.shootersChoiceParam,
                                  m.passCardsParam,
                                  m.passRightParam,
                                  m.passLeftParam,
                                  m.passOverParam};
    EXPECT_EQ(actual, row) << "mission " << m.id;
}

TEST(Mission, TheTableHasItsHundredRows) {
    Mission::createMissions();
    Mission::createMissions();  // a second call must not append the rows again
    // An assertion, because the fixed indexes further down would run past a shorter table.
    ASSERT_EQ(missions.size(), 100u);
    for (size_t i = 0; i < missions.size(); ++i) {
        // Ids count from 1, so mission n is found at index n - 1.
        EXPECT_EQ(missions[i]->id, static_cast<int>(i) + 1);
        // These two columns are the same in all rows, which is why the rows below may write them
        // as plain 4 and 2.
        EXPECT_EQ(missions[i]->queenOfSpadesParam, Mission::PARAM_FREE);
        EXPECT_EQ(missions[i]->shootersChoiceParam, Mission::SHTCH_A);
    }
    using M = Mission;
    //        id  diff deals goal                  target JoD QoS            first passing       right left over
    expectRow(*missions[0], {1, 1, 3, M::MAX_POINTS_TO_GET, 24, M::SWITCH_OFF, M::PARAM_FREE, M::SWITCH_OFF,
                             M::SHTCH_A, M::SWITCH_ON, M::PARAM_FREE, M::PARAM_FREE, M::PARAM_FREE});
    expectRow(*missions[2], {3, 2, 3, M::WIN_GAME, 1000, 1, 4, 1, 2, M::SWITCH_OFF, 4, 4, 4});
    expectRow(*missions[3], {4, 1, 3, M::GET_DIAMONDS_J, 1000, M::SWITCH_ON, 4, 1, 2, 0, 4, 4, 4});
    expectRow(*missions[9], {10, 2, 3, M::LEFT_HIGEST, 1000, 1, 4, 1, 2, 0, 4, M::SWITCH_ON, 4});
    expectRow(*missions[13], {14, 2, 5, M::WIN_GAME, 1000, 0, 4, 1, 2, 0, 4, 4, M::SWITCH_ON});
    expectRow(*missions[14], {15, 1, 2, M::RIGHT_HIGEST, 1000, 1, 4, 1, 2, 0, M::SWITCH_ON, 4, 4});
    expectRow(*missions[21], {22, 2, 4, M::MAX_POINTS_TO_GET, 10, 0, 4, M::SWITCH_ON, 2, 0, 4, 4, 4});
    expectRow(*missions[29], {30, 2, 3, M::OVER_HIGEST, 1000, 1, 4, 1, 2, 0, 4, 4, 0});
    expectRow(*missions[33], {34, 2, 3, M::GET_HEARS_ACE, 1000, 1, 4, 0, 2, 1, 4, 4, 4});
    expectRow(*missions[49], {50, 3, 4, M::MAX_POINTS_TO_GET, 5, 1, 4, 1, 2, 1, 4, 4, 4});
    expectRow(*missions[62], {63, 3, 5, M::SHOOT_THE_MOON, 1000, 1, 4, 1, 2, M::SWITCH_OFF, 4, 4, 4});
    expectRow(*missions[99], {100, 3, 4, M::MAX_POINTS_TO_GET, 5, 1, 4, 1, 2, 1, 4, 4, 4});
    // The second fifty missions repeat the first fifty with ids raised by 50: mission 50 at index
    // 49 must match mission 100 at index 99 in every other column.
    for (size_t i = 0; i < 50; ++i) {
        // A copy, since raising the id in place would change the shared table for later tests.
        Mission copy = *missions[i];
        copy.id += 50;
        const Mission& second = *missions[i + 50];
        expectRow(second, {copy.id, copy.difficulty, copy.handsToPlay, copy.type, copy.targetValue,
                           copy.jackOfDiamondsParam, copy.queenOfSpadesParam, copy.firstRoundHeartsParam,
                           copy.shootersChoiceParam, copy.passCardsParam, copy.passRightParam, copy.passLeftParam,
                           copy.passOverParam});
    }
}

TEST(Mission, TheCurrentMissionIsAlwaysARowOfTheTable) {
    // Settings reads the store in its constructor, so the store has to be open before the record
    // is made.
    eng::KeyValueStore::openInMemory();
    Settings record;
    Settings* saved = settings;
    settings = &record;
    // The index is held to 0..99 before the row is taken: 41 gives id 42, 100 and 100000 both give
    // id 100, and -1 gives id 1.
    for (auto [index, id] : {std::pair{0, 1}, {41, 42}, {99, 100}, {100, 100}, {100000, 100}, {-1, 1}}) {
        record.missionIndex = index;
        ASSERT_NE(Mission::current(), nullptr);
        EXPECT_EQ(Mission::current()->id, id) << index;
    }
    // Without a settings record the first mission is the current one.
    settings = nullptr;
    EXPECT_EQ(Mission::current()->id, 1);
    // The record dies with this test, so the global must not keep pointing at it.
    settings = saved;
}

}  // namespace
