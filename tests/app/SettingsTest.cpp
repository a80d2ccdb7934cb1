/*
 * Tests how Settings reads the player's record from the key-value store, repairs values out of
 * range and writes them back. Most cases put raw values under their keys, construct a Settings and
 * compare its fields; a second Settings on the same store then shows what was really saved.
 * Because the constructor does the reading, values must be stored before it runs, and a case that
 * needs a clean start opens a new in-memory store first.
 */
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "app/Localization.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// Looks the instance up on each call, so the tests reach the current store even after openInMemory
// has been called again in the middle of a test.
eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { eng::KeyValueStore::openInMemory(); }
    // Opens an empty store again, so that nothing stored by a test reaches the next one in the
    // process.
    void TearDown() override { eng::KeyValueStore::openInMemory(); }
};

TEST_F(SettingsTest, AnEmptyStoreGivesTheDefaults) {
    Settings s;
    EXPECT_TRUE(s.passCards);
    EXPECT_FALSE(s.jackOfDiamonds);
    EXPECT_FALSE(s.queenOfSpades);
    EXPECT_FALSE(s.firstRoundHearts);
    EXPECT_TRUE(s.moonShotAddsToOpponents);
    EXPECT_EQ(s.losingScore, Settings::HUNDRED);
    EXPECT_EQ(s.profileIndex, 2);
    // Avatar index 2 belongs to the file "3.png".
    EXPECT_EQ(s.profileImageFile, "3.png");
    EXPECT_EQ(s.playerName, Localization::localize("YOU"));
    EXPECT_FALSE(s.playerName.empty());
    EXPECT_EQ(s.gameSpeed, 6);
    EXPECT_TRUE(s.notificationsOn);
    EXPECT_TRUE(s.showAnimations);
    EXPECT_EQ(s.animationInterval, 30.f);
    EXPECT_EQ(s.frameIndex, 0);
    EXPECT_EQ(s.cardFaceIndex, 0);
    EXPECT_EQ(s.throwMode, 1);
    EXPECT_EQ(s.bid, 500);
    EXPECT_EQ(s.mixPlayerType, 0);
    EXPECT_TRUE(s.betMode);
    EXPECT_FALSE(s.missionMode);
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.previousLevel, 1);
    EXPECT_EQ(s.experience, 0);
    EXPECT_EQ(s.previousExperience, 0);
    EXPECT_EQ(s.coin, 200.0);
    EXPECT_EQ(s.missionIndex, 0);
    for (const auto& b : s.bandStats) EXPECT_EQ(b.losts + b.games + b.gainedTotalPoints + b.moonShots, 0);
    for (const auto& l : s.lengthStats) EXPECT_EQ(l.losts + l.games, 0);
    EXPECT_EQ(s.getNumberOfGamesPlayed(), 0);
    EXPECT_EQ(s.getNumberOfGamesUpperLimit(), 1);
    EXPECT_EQ(s.getNumberOfGamesLostConsecutive(), 0);
    EXPECT_EQ(s.getTournamentWonLost(), 0);
    // The fallback of -1 tells a missing key from a stored one: reading a valid avatar must not
    // write it.
    EXPECT_EQ(store().getIntegerForKey("profile", -1), -1) << "a valid avatar is not written back";
}

TEST_F(SettingsTest, StoredValuesReadByTheirRules) {
    using Field = std::function<int(const Settings&)>;
    // One stored number and what a single field must read as. The field is a function returning an
    // int, so that flags and numbers fit in the same table.
    struct Rule {
        const char* key;
        int stored;
        Field field;
        int expected;
    };
    // A flag is on only for a stored 1, so 2 reads as off. The moon shot flag is reversed: 0 turns
    // it on, and 1 or 7 turns it off. Game speed has a floor of 3, so -4 and 2 become 3 while 4
    // and 7 stay. An avatar outside the range falls back to 2, though 32 is still accepted. The
    // suffix of a statistics key selects its slot, from BEGINNER at 0 to EXPERT at 3.
    const Rule rules[] = {
        {"pass_cards", 1, [](const Settings& s) { return int(s.passCards); }, 1},
        {"pass_cards", 2, [](const Settings& s) { return int(s.passCards); }, 0},
        {"pass_cards", 0, [](const Settings& s) { return int(s.passCards); }, 0},
        {"jack_of_diamonds", 1, [](const Settings& s) { return int(s.jackOfDiamonds); }, 1},
        {"jack_of_diamonds", 2, [](const Settings& s) { return int(s.jackOfDiamonds); }, 0},
        {"queen_of_spades", 1, [](const Settings& s) { return int(s.queenOfSpades); }, 1},
        {"first_round_hearts", 1, [](const Settings& s) { return int(s.firstRoundHearts); }, 1},
        {"shooters_choice", 0, [](const Settings& s) { return int(s.moonShotAddsToOpponents); }, 1},
        {"shooters_choice", 1, [](const Settings& s) { return int(s.moonShotAddsToOpponents); }, 0},
        {"shooters_choice", 7, [](const Settings& s) { return int(s.moonShotAddsToOpponents); }, 0},
        {"losing_score", 50, [](const Settings& s) { return s.losingScore; }, 50},
        {"losing_score", 1, [](const Settings& s) { return s.losingScore; }, 1},
        {"profile", 40, [](const Settings& s) { return s.profileIndex; }, 2},
        {"profile", -1, [](const Settings& s) { return s.profileIndex; }, 2},
        {"profile", 32, [](const Settings& s) { return s.profileIndex; }, 32},
        {"game_speed", -4, [](const Settings& s) { return s.gameSpeed; }, 3},
        {"game_speed", 2, [](const Settings& s) { return s.gameSpeed; }, 3},
        {"game_speed", 3, [](const Settings& s) { return s.gameSpeed; }, 3},
        {"game_speed", 4, [](const Settings& s) { return s.gameSpeed; }, 4},
        {"game_speed", 7, [](const Settings& s) { return s.gameSpeed; }, 7},
        {"throw", 0, [](const Settings& s) { return s.throwMode; }, 1},
        {"throw", 2, [](const Settings& s) { return s.throwMode; }, 2},
        {"notification", 0, [](const Settings& s) { return int(s.notificationsOn); }, 0},
        {"notification", 2, [](const Settings& s) { return int(s.notificationsOn); }, 0},
        {"showanimations", 0, [](const Settings& s) { return int(s.showAnimations); }, 0},
        {"frame", 5, [](const Settings& s) { return s.frameIndex; }, 5},
        {"face", 3, [](const Settings& s) { return s.cardFaceIndex; }, 3},
        {"bid", 20000, [](const Settings& s) { return s.bid; }, 20000},
        {"mixplayertype", 4, [](const Settings& s) { return s.mixPlayerType; }, 4},
        {"betmode", 0, [](const Settings& s) { return int(s.betMode); }, 0},
        {"betmode", 2, [](const Settings& s) { return int(s.betMode); }, 0},
        {"mission", 1, [](const Settings& s) { return int(s.missionMode); }, 1},
        {"playerXMissionIndex", 42, [](const Settings& s) { return s.missionIndex; }, 42},
        {"playerYNumberOfLostsBEGINNER", 3, [](const Settings& s) { return s.bandStats[0].losts; }, 3},
        {"playerYGainedTotalPointsINTERMEDIATE", 77,
         [](const Settings& s) { return s.bandStats[1].gainedTotalPoints; }, 77},
        {"playerYNumberOfGamesADVANCED", 8, [](const Settings& s) { return s.bandStats[2].games; }, 8},
        {"playerYNumberOfMoonShotsEXPERT", 2, [](const Settings& s) { return s.bandStats[3].moonShots; }, 2},
        {"playerZNumberOfLostsONLYONEGAME", 4, [](const Settings& s) { return s.lengthStats[0].losts; }, 4},
        {"playerZNumberOfGamesHUNDREDANDFIFTY", 9, [](const Settings& s) { return s.lengthStats[3].games; }, 9},
    };
    for (const Rule& r : rules) {
        // Each rule starts from an empty store, or a value stored for an earlier rule would still
        // be in force.
        eng::KeyValueStore::openInMemory();
        store().setIntegerForKey(r.key, r.stored);
        Settings s;
        EXPECT_EQ(r.field(s), r.expected) << r.key << " = " << r.stored;
    }

    eng::KeyValueStore::openInMemory();
    store().setIntegerForKey("profile", 40);
    Settings repaired;
    // The constructor has already replaced the 40 in the store, not just in its own field.
    EXPECT_EQ(store().getIntegerForKey("profile", -1), 2) << "an out-of-range avatar is repaired in the store";
    store().setIntegerForKey("profile", 32);
    EXPECT_EQ(Settings().profileImageFile, "12.jpg");

    // The literal is split because a hex escape takes in all hex digits that follow, and the
    // letter e is one. The two escaped bytes are a single letter in UTF-8.
    store().setStringForKey("name", "Ay\xc5\x9f" "e");
    store().setFloatForKey("animationInterval", 60.f);
    // A float has 24 bits of precision and at this size could only hold multiples of 16384, so the
    // last chip would be lost. The balance has to stay a double all the way through the store.
    store().setDoubleForKey("coin", 150000000001.0);
    Settings read;
    EXPECT_EQ(read.playerName, "Ay\xc5\x9f" "e");
    EXPECT_EQ(read.animationInterval, 60.f);
    EXPECT_EQ(read.coin, 150000000001.0) << "the balance keeps every chip above 2^24";
}

// What the profile's numbers read as, beside the defaults of an empty store.
struct Progress {
    int level = 1, experience = 0, previousLevel = 1, previousExperience = 0;
    double coin = 200.0;
    int bid = 500, missionIndex = 0, strength = 0, losingScore = 100, gamesPlayed = 0, streak = 0, beginnerGames = 0;
    // The generated comparison covers every member, so a field added here is compared without
    // further work once progressOf fills it.
    bool operator==(const Progress&) const = default;
};

// Copies the fields under test by position, in the order in which Progress declares them. Nearly
// all are ints, so two swapped entries would still compile and only show as a wrong comparison.
Progress progressOf(Settings& s) {
    return {s.level,           s.experience,     s.previousLevel,         s.previousExperience,
            s.coin,            s.bid,            s.missionIndex,          s.mixPlayerType,
            s.losingScore,     s.getNumberOfGamesPlayed(), s.getTournamentWonLost(), s.bandStats[0].games};
}

// Lets the test framework print a failed comparison as readable text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "level " << p.level << " exp " << p.experience << " previous " << p.previousLevel << "/"
               << p.previousExperience << " coin " << p.coin << " bid " << p.bid << " mission " << p.missionIndex
               << " strength " << p.strength << " length " << p.losingScore << " played " << p.gamesPlayed
               << " streak " << p.streak << " beginner games " << p.beginnerGames;
}

// Stored numbers the game cannot have written are brought into range and into step with the
// experience table, each repair logged once: it is stored back, so the next start reads it clean.
TEST_F(SettingsTest, HostileProgressIsReconciledAndEachRepairSaidOnce) {
    using Set = std::function<void(eng::KeyValueStore&)>;
    // Returns the write as a function instead of doing it, because the table is built before each
    // case opens its own store. Key and value are captured by copy, so the function stays valid
    // later.
    const auto integer = [](const char* key, int value) { return Set([=](eng::KeyValueStore& s) { s.setIntegerForKey(key, value); }); };
    const auto real = [](const char* key, double value) { return Set([=](eng::KeyValueStore& s) { s.setDoubleForKey(key, value); }); };
    // Takes the defaults by value, changes that copy and returns it, which keeps each expected
    // result to one expression.
    const auto with = [](Progress p, const std::function<void(Progress&)>& change) {
        change(p);
        return p;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const int most = std::numeric_limits<int>::max();
    // The values to store, the profile they must read as, and the number of log lines expected. An
    // impossible level goes back to 1, not to the top. Experience must fit the level: level 3 runs
    // from 48 up to 99, so a huge value there is cut to 98. A level its experience does not reach
    // is lowered instead: 100 lies between 99 and 159, which is level 4. A previous match above
    // the current one is brought down to it, which counts as two repairs, one for the level and
    // one for the experience.
    struct Case {
        const char* what;
        std::vector<Set> stored;
        Progress expected;
        int repairs;
    } cases[] = {
        {"a profile in step",
         {integer("playerXLevel", 30), integer("playerXExperince", 5200), integer("playerXLevelPrevious", 29),
          integer("playerXExperincePrevious", 5000), real("coin", 150000000001.5)},
         with({}, [](Progress& p) { p = {30, 5200, 29, 5000, 150000000001.5}; }), 0},
        {"chips at -2^31", {real("coin", -2147483648.0)}, with({}, [](Progress& p) { p.coin = 0; }), 1},
        {"chips far below that", {real("coin", -1e300)}, with({}, [](Progress& p) { p.coin = 0; }), 1},
        {"chips of -inf", {real("coin", -inf)}, with({}, [](Progress& p) { p.coin = 0; }), 1},
        {"chips of +inf", {real("coin", inf)}, with({}, [](Progress& p) { p.coin = Settings::kMostChips; }), 1},
        // SQLite keeps no NaN: what was written reads as nothing stored.
        {"chips of NaN", {real("coin", std::nan(""))}, {}, 0},
        {"level 1e9", {integer("playerXLevel", 1000000000)}, {}, 1},
        {"level 0", {integer("playerXLevel", 0)}, {}, 1},
        {"a level below zero", {integer("playerXLevel", -7), integer("playerXLevelPrevious", -7)}, {}, 2},
        {"experience 2^31-1 at level 3", {integer("playerXLevel", 3), integer("playerXExperince", most)},
         with({}, [](Progress& p) { p.level = 3, p.experience = 98; }), 1},
        {"experience below zero", {integer("playerXExperince", -50)}, {}, 1},
        {"a level its experience does not reach", {integer("playerXLevel", 30), integer("playerXExperince", 100)},
         with({}, [](Progress& p) { p.level = 4, p.experience = 100; }), 1},
        {"the previous match above this one",
         {integer("playerXLevel", 5), integer("playerXExperince", 200), integer("playerXLevelPrevious", 9),
          integer("playerXExperincePrevious", 900)},
         with({}, [](Progress& p) { p.level = 5, p.experience = 200, p.previousLevel = 5, p.previousExperience = 200; }),
         2},
        {"a stake beyond every room", {integer("bid", most)}, with({}, [](Progress& p) { p.bid = 2000000; }), 1},
        {"a stake below zero", {integer("bid", -5)}, with({}, [](Progress& p) { p.bid = 0; }), 1},
        {"mission, strength and length out of range",
         {integer("playerXMissionIndex", 500), integer("mixplayertype", 9), integer("losing_score", 7)},
         with({}, [](Progress& p) { p.missionIndex = 99, p.strength = 4; }), 3},
        {"counters past what counting reaches",
         {integer("NumberOfGamesPlayed", -3), integer("TWL", most), integer("playerYNumberOfGamesBEGINNER", -1)},
         with({}, [](Progress& p) { p.streak = Settings::kMostCounted; }), 3},
    };
    std::vector<std::string> lines;
    // Collects lines of all log levels, so any extra message also counts against a case. The sink
    // refers to a local vector and is removed at the end of the test.
    eng::Log::setSink([&lines](eng::Log::Level, const std::string& line) { lines.push_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::KeyValueStore::openInMemory();
        for (const Set& set : c.stored) set(store());
        // Forgets anything logged while the case was being stored, so only the constructor's own
        // lines are counted.
        lines.clear();
        Settings first;
        EXPECT_EQ(progressOf(first), c.expected);
        EXPECT_EQ(static_cast<int>(lines.size()), c.repairs) << ::testing::PrintToString(lines);
        lines.clear();
        // The store is not opened again here. The second record reads what the first one left, so
        // silence proves that the repaired values were saved.
        Settings again;
        EXPECT_EQ(progressOf(again), c.expected);
        EXPECT_TRUE(lines.empty()) << "said once: " << ::testing::PrintToString(lines);
    }
    eng::Log::setSink(nullptr);
}

TEST_F(SettingsTest, SavePlayerInfoWritesEveryKeyOfItsBlock) {
    Settings s;
    s.missionIndex = 7;
    s.level = 31;
    s.previousLevel = 30;
    s.experience = 40000;
    s.previousExperience = 39000;
    // This is 2^24 + 1, the first whole number that a float cannot hold.
    s.coin = 16777217.0;
    s.bid = 2500;
    // Numbers the statistics one after another: 100 to 115 for the four bands and 116 to 123 for
    // the four lengths. Since no value occurs twice, two keys that were swapped would show.
    int n = 100;
    for (auto& b : s.bandStats) {
        b.losts = n++;
        b.games = n++;
        b.gainedTotalPoints = n++;
        b.moonShots = n++;
    }
    for (auto& l : s.lengthStats) {
        l.losts = n++;
        l.games = n++;
    }
    s.passCards = false;  // not part of the block: its screen stores it
    s.savePlayerInfo();

    EXPECT_EQ(store().getIntegerForKey("playerXMissionIndex"), 7);
    EXPECT_EQ(store().getIntegerForKey("playerXLevel"), 31);
    EXPECT_EQ(store().getIntegerForKey("playerXLevelPrevious"), 30);
    EXPECT_EQ(store().getIntegerForKey("playerXExperince"), 40000);
    EXPECT_EQ(store().getIntegerForKey("playerXExperincePrevious"), 39000);
    EXPECT_EQ(store().getDoubleForKey("coin"), 16777217.0);
    EXPECT_EQ(store().getIntegerForKey("bid"), 2500);
    // Counts again from the start. The names below must come in the same order as the assignments
    // above: losts, games, points and moon shots in each band, then losts and games in each
    // length.
    n = 100;
    for (const char* band : {"BEGINNER", "INTERMEDIATE", "ADVANCED", "EXPERT"}) {
        for (const char* stat : {"playerYNumberOfLosts", "playerYNumberOfGames", "playerYGainedTotalPoints",
                                 "playerYNumberOfMoonShots"}) {
            // A key that was never written reads as -1, which cannot be mistaken for one of the
            // numbers.
            EXPECT_EQ(store().getIntegerForKey(std::string(stat) + band, -1), n++) << stat << band;
        }
    }
    for (const char* length : {"ONLYONEGAME", "FIFTY", "HUNDRED", "HUNDREDANDFIFTY"}) {
        for (const char* stat : {"playerZNumberOfLosts", "playerZNumberOfGames"}) {
            EXPECT_EQ(store().getIntegerForKey(std::string(stat) + length, -1), n++) << stat << length;
        }
    }
    EXPECT_EQ(store().getIntegerForKey("pass_cards", -1), -1);

    Settings reread;
    EXPECT_EQ(reread.level, 31);
    EXPECT_EQ(reread.coin, 16777217.0);
    // The counter has moved one past the last value given out, 123, which went to the games of the
    // last length.
    EXPECT_EQ(reread.lengthStats[3].games, n - 1);
}

TEST_F(SettingsTest, MissionOverridesAreUndoneByReloadingTheRules) {
    // Only this rule is stored; the other two have no key and must come back as their defaults.
    store().setIntegerForKey("jack_of_diamonds", 1);
    Settings s;
    // Changes the fields only. The store still holds the player's own rules, and the reload reads
    // them from there.
    s.jackOfDiamonds = false;
    s.passCards = false;
    s.moonShotAddsToOpponents = false;
    s.reloadMainSettings();
    EXPECT_TRUE(s.jackOfDiamonds);
    EXPECT_TRUE(s.passCards);
    EXPECT_TRUE(s.moonShotAddsToOpponents);

    s.missionIndex = 12;
    s.level = 99;
    // Writes this one key. The changed level must not be stored along with it, so its key is still
    // missing below.
    s.saveMissionIndex();
    EXPECT_EQ(store().getIntegerForKey("playerXMissionIndex"), 12);
    EXPECT_EQ(store().getIntegerForKey("playerXLevel", -1), -1);
}

TEST_F(SettingsTest, LevelNameForRoomsMissionsAndPlayWithoutStake) {
    struct Case {
        bool missionMode;
        bool betMode;
        int room;
        int missionIndex;
        const char* label;
    };
    // The label shows the index plus one, padded to four digits: room 8 becomes 0009 and room 999
    // becomes 1000. Mission mode is decided first, so a mission played without a stake still gets
    // its mission label, and the room then plays no part. "NO_BET" appears only when both modes
    // are off.
    const Case cases[] = {
        {false, true, 0, 0, "_ROOM_0001"},   {false, true, 8, 0, "_ROOM_0009"},
        {false, true, 9, 0, "_ROOM_0010"},   {false, true, 23, 0, "_ROOM_0024"},
        {false, true, 98, 0, "_ROOM_0099"},  {false, true, 99, 0, "_ROOM_0100"},
        {false, true, 999, 0, "_ROOM_1000"}, {false, false, 5, 0, "NO_BET"},
        {true, true, 5, 9, "_MISSION_0010"}, {true, false, 5, 99, "_MISSION_0100"},
        {true, true, 0, 0, "_MISSION_0001"},
    };
    Settings s;
    for (const Case& c : cases) {
        s.missionMode = c.missionMode;
        s.betMode = c.betMode;
        s.missionIndex = c.missionIndex;
        EXPECT_EQ(s.getLevelName(c.room), c.label) << c.room << " " << c.missionIndex;
    }
}

TEST_F(SettingsTest, ChipsConvertToAnIntWithoutOverflow) {
    // The fraction is cut off towards zero, so -7.5 becomes -7 and not -8.
    EXPECT_EQ(Settings::chipsToInt(1234.9), 1234);
    EXPECT_EQ(Settings::chipsToInt(-7.5), -7);
    // Converting a double outside the range of int is undefined in C++, so such values are held to
    // the nearest limit, and NaN, which has no nearest limit, becomes 0.
    EXPECT_EQ(Settings::chipsToInt(1.5e11), std::numeric_limits<int>::max());
    EXPECT_EQ(Settings::chipsToInt(-1.5e11), std::numeric_limits<int>::min());
    EXPECT_EQ(Settings::chipsToInt(std::numeric_limits<double>::quiet_NaN()), 0);

    Settings s;
    // Sets the field and the store together, which the new record two lines down confirms.
    s.storeCoin(16777216.0 + 1.0);
    EXPECT_EQ(s.coin, 16777217.0);
    EXPECT_EQ(Settings().coin, 16777217.0);
}

TEST_F(SettingsTest, StatisticSlotsForLevelsAndLengths) {
    // The first three bands are 25 levels wide, so 25 is still in band 0 and 26 starts band 1. The
    // last one begins at 76 and has no upper end: level 2900 is in band 3 too.
    for (auto [level, band] : {std::pair{1, 0}, {25, 0}, {26, 1}, {50, 1}, {51, 2}, {75, 2}, {76, 3}, {2900, 3}})
        EXPECT_EQ(Settings::bandIndexForLevel(level), band) << level;
    // Only the four playable lengths have a slot. Another length, such as 75, gives -1, so the
    // result must be checked before it is used as an index.
    for (auto [length, slot] : {std::pair{1, 0}, {50, 1}, {100, 2}, {150, 3}, {75, -1}})
        EXPECT_EQ(Settings::lengthIndexForLosingScore(length), slot) << length;
}

}  // namespace
