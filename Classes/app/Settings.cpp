/*
 * Loads the player's options and progress from the key-value store into fields, repairs impossible
 * numbers and writes progress back. The constructor reads the options first and then calls
 * loadPlayerInfo(), which ends in reconcileProgress(); that order matters because the repairs also
 * check options already read. Fields and store are separate copies, so a method that changes one
 * value, such as storeCoin() or startMission(), updates both. The game and tournament counters at
 * the end have no field and go straight to the store.
 */
#include "app/Settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Common/Operations.h"
#include "app/Experience.h"
#include "app/Localization.h"
#include "app/Mission.h"
#include "app/Room.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

Settings* settings = nullptr;

namespace {

eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

bool isOne(const char* key, int defaultValue) { return store().getIntegerForKey(key, defaultValue) == 1; }

// Analytics labels carry four-digit numbers; the count starts at 1 for index 0.
std::string numbered(const char* prefix, int index) {
    // The limits are one below 9, 99 and 999 because index + 1 is printed: index 8 gives "0009"
    // and index 9 gives "0010".
    const char* zeros = index <= 8 ? "000" : index <= 98 ? "00" : index <= 998 ? "0" : "";
    return prefix + std::string(zeros) + std::to_string(index + 1);
}

// The store is a file anyone can edit, or one a crash left half written: a number the game cannot
// have written there (chips of minus infinity, level 0, experience far past the level) would reach
// arithmetic that overflows or lock every room. Each repair is said once: the repaired value is
// stored back, all of them in one batch.
class Repairs {
public:
    // set() changes `value` itself, so after a raise to `low` the second test sees the repaired
    // number.
    void clamp(const std::string& key, int& value, int low, int high) {
        if (value < low) set(key, value, low);
        if (value > high) set(key, value, high);
    }
    void set(const std::string& key, int& value, int used) {
        // An unchanged value returns here, without a log line or a write, so callers may pass
        // every value through.
        if (value == used) return;
        say(key, std::to_string(value), std::to_string(used));
        value = used;
        batch().setIntegerForKey(key, used);
    }
    // A counter without a field: read, repaired and stored here.
    void clampStored(const std::string& key, int defaultValue, int low, int high) {
        // The local copy is dropped afterwards; the repair lives on in the store. A missing entry
        // reads as its default and is not written while that lies in range.
        int value = store().getIntegerForKey(key, defaultValue);
        clamp(key, value, low, high);
    }
    void chips(const std::string& key, double& value) {
        // Nothing is owed for a balance that is no number or below zero; the top-up of a low
        // balance then works as for anyone.
        const double used = std::isnan(value) || value < 0.0 ? 0.0 : std::min(value, Settings::kMostChips);
        // NaN equals nothing, so it does not return here and is replaced by 0. Minus infinity
        // becomes 0 too, and plus infinity becomes kMostChips.
        if (used == value) return;
        say(key, std::to_string(value), std::to_string(used));
        value = used;
        batch().setDoubleForKey(key, used);
    }

private:
    static void say(const std::string& key, const std::string& stored, const std::string& used) {
        eng::Log::warn("profile: \"" + key + "\" held " + stored + ", which the game cannot have written; using " + used);
    }
    // The store, in the batch that the first repair opens: a profile with nothing to repair
    // writes nothing.
    eng::KeyValueStore& batch() {
        // Once opened, the batch stays open until the Repairs object goes out of scope at the end
        // of reconcileProgress().
        if (!batch_) batch_.emplace();
        return store();
    }
    std::optional<eng::KeyValueStore::Batch> batch_;
};

}  // namespace

// The "profile" entry stores an index into this list, so its order must stay: index 0 is "1.png"
// while index 21 is "1.jpg".
const std::array<const char*, Settings::kAvatarCount>& Settings::avatarFiles() {
    static const std::array<const char*, kAvatarCount> files = {
        "1.png",  "2.png",  "3.png",  "4.png",  "5.png",  "6.png",  "7.png",  "8.png",  "9.png",
        "10.png", "11.png", "12.png", "13.jpg", "14.jpg", "15.jpg", "16.jpg", "17.jpg", "18.jpg",
        "19.jpg", "20.jpg", "21.jpg", "1.jpg",  "2.jpg",  "3.jpg",  "4.jpg",  "5.jpg",  "6.jpg",
        "7.jpg",  "8.jpg",  "9.jpg",  "10.jpg", "11.jpg", "12.jpg"};
    return files;
}

// These names end the statistics' store keys, so renaming one would cut players off from the
// numbers saved under it.
const std::array<const char*, Settings::kBandCount>& Settings::bandNames() {
    static const std::array<const char*, kBandCount> names = {"BEGINNER", "INTERMEDIATE", "ADVANCED", "EXPERT"};
    return names;
}

// Also parts of store keys, in the order of the indices that lengthIndexForLosingScore() returns.
const std::array<const char*, Settings::kLengthCount>& Settings::lengthNames() {
    static const std::array<const char*, kLengthCount> names = {"ONLYONEGAME", "FIFTY", "HUNDRED",
                                                                "HUNDREDANDFIFTY"};
    return names;
}

// Upper bounds are inclusive: level 25 is still band 0 and level 26 is band 1. Any level above 75
// falls in the last band.
int Settings::bandIndexForLevel(int level) {
    if (level <= 25) return 0;
    if (level <= 50) return 1;
    if (level <= 75) return 2;
    return 3;
}

int Settings::lengthIndexForLosingScore(int losingScore) {
    switch (losingScore) {
        case ONLYONEGAME: return 0;
        case FIFTY: return 1;
        case HUNDRED: return 2;
        case HUNDREDANDFIFTY: return 3;
        // reconcileProgress() relies on -1 to recognise a stored score that is no game length.
        default: return -1;
    }
}

// Converting a double outside int's range is undefined, so the ends are capped first. NaN would
// pass both comparisons and needs its own test. Fractions are cut toward zero: 199.9 gives 199.
int Settings::chipsToInt(double chips) {
    if (std::isnan(chips)) return 0;
    if (chips >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (chips <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(chips);
}

Settings::Settings() {
    reloadMainSettings();

    int storedLosingScore = store().getIntegerForKey("losing_score", HUNDRED);
    int storedSpeed = store().getIntegerForKey("game_speed", 6);
    int storedThrow = store().getIntegerForKey("throw", 1);
    int storedNotification = store().getIntegerForKey("notification", 1);
    int storedAnimations = store().getIntegerForKey("showanimations", 1);
    animationInterval = store().getFloatForKey("animationInterval", 30.f);
    int storedBetMode = store().getIntegerForKey("betmode", 1);
    int storedMission = store().getIntegerForKey("mission", 0);
    mixPlayerType = store().getIntegerForKey("mixplayertype", 0);

    profileIndex = store().getIntegerForKey("profile", 2);
    // Must come before the avatar lookup below, which would otherwise read outside the array.
    if (profileIndex < 0 || profileIndex >= kAvatarCount) {
        profileIndex = 2;
        store().setIntegerForKey("profile", 2);
    }
    frameIndex = store().getIntegerForKey("frame", 0);
    cardFaceIndex = store().getIntegerForKey("face", 0);
    profileImageFile = avatarFiles()[static_cast<size_t>(profileIndex)];
    playerName = store().getStringForKey("name", Localization::localize("YOU"));

    losingScore = storedLosingScore;
    // Anything below 4, zero and negatives included, becomes 3, the low end of the speed slider.
    // Only the field changes; the store keeps its number.
    gameSpeed = storedSpeed < 4 ? 3 : storedSpeed;
    // A stored 0 counts as mode 1, the same as a missing entry.
    throwMode = storedThrow == 0 ? 1 : storedThrow;
    // Only an exact 1 means on; any other stored number reads as off. The same holds for the
    // animation, bet and mission flags.
    notificationsOn = storedNotification == 1;
    showAnimations = storedAnimations == 1;
    betMode = storedBetMode == 1;
    missionMode = storedMission == 1;

    // Comes last because it also checks losingScore and mixPlayerType, which must hold their
    // stored values by then.
    loadPlayerInfo();
}

// Reads the rule options again from the store, replacing whatever the fields hold. With nothing
// stored, passing cards is on and the other three card rules are off.
void Settings::reloadMainSettings() {
    passCards = isOne("pass_cards", 1);
    jackOfDiamonds = isOne("jack_of_diamonds", 0);
    queenOfSpades = isOne("queen_of_spades", 0);
    firstRoundHearts = isOne("first_round_hearts", 0);
    // Stored inverted: 0 is the default, where a moon shot adds 26 to every opponent.
    moonShotAddsToOpponents = store().getIntegerForKey("shooters_choice", 0) == 0;
}

// The one place that pairs each statistic's key with its field, so loading, repairing and saving
// cannot drift apart. The visitor gets the field by reference and may change it. A key is a prefix
// plus a name, such as "playerYNumberOfGamesBEGINNER".
template <typename Visit>
void Settings::forEachStatistic(Visit visit) {
    for (int b = 0; b < kBandCount; ++b) {
        std::string band = bandNames()[static_cast<size_t>(b)];
        BandStats& s = bandStats[static_cast<size_t>(b)];
        visit("playerYNumberOfLosts" + band, s.losts);
        visit("playerYNumberOfGames" + band, s.games);
        visit("playerYGainedTotalPoints" + band, s.gainedTotalPoints);
        visit("playerYNumberOfMoonShots" + band, s.moonShots);
    }
    for (int l = 0; l < kLengthCount; ++l) {
        std::string length = lengthNames()[static_cast<size_t>(l)];
        LengthStats& s = lengthStats[static_cast<size_t>(l)];
        visit("playerZNumberOfLosts" + length, s.losts);
        visit("playerZNumberOfGames" + length, s.games);
    }
}

void Settings::loadPlayerInfo() {
    // A new profile starts with a bid of 500, level 1, no experience and 200 chips.
    bid = store().getIntegerForKey("bid", 500);
    missionIndex = store().getIntegerForKey("playerXMissionIndex", 0);
    level = store().getIntegerForKey("playerXLevel", 1);
    previousLevel = store().getIntegerForKey("playerXLevelPrevious", 1);
    experience = store().getIntegerForKey("playerXExperince", 0);
    previousExperience = store().getIntegerForKey("playerXExperincePrevious", 0);
    coin = store().getDoubleForKey("coin", 200.0);
    forEachStatistic([](const std::string& key, int& value) { value = store().getIntegerForKey(key, 0); });
    // Runs once everything is read, since the level, the experience and their previous values are
    // checked against one another.
    reconcileProgress();
}

void Settings::reconcileProgress() {
    Repairs repairs;
    repairs.chips("coin", coin);
    // The bid's upper limit comes from the rooms table, 2000000 with the present rows, and follows
    // it when rooms change. The lower limit is 0 because startMission() stores a bid of 0.
    int mostStake = 0;
    for (const Room& room : rooms) mostStake = std::max(mostStake, room.maxBid);
    repairs.clamp("bid", bid, 0, mostStake);
    repairs.clamp("playerXMissionIndex", missionIndex, 0, Mission::kMissionCount - 1);
    repairs.clamp("mixplayertype", mixPlayerType, 0, 4);
    if (lengthIndexForLosingScore(losingScore) < 0) repairs.set("losing_score", losingScore, HUNDRED);

    // The experience is what the level is made of; a level above what it reaches was never
    // earned, and experience past the level's band would pay levels at the next match. Of the
    // two, the lower counts.
    const Experience table;
    // The most points a level can hold: one less than the threshold of the next level. The last
    // level has no next threshold, so it has no upper limit and the table is not read past its
    // end.
    const auto bandTop = [&table](int atLevel) {
        return atLevel < Experience::kLevelCount ? table.thresholds[static_cast<std::size_t>(atLevel)] - 1
                                                 : std::numeric_limits<int>::max();
    };
    const auto reconcile = [&](const char* levelKey, int& atLevel, const char* experienceKey, int& points,
                               int highestLevel, int mostPoints) {
        // The level is capped first because bandTop() uses it as an index. Then the points are cut
        // to that level's band, and the final level is worked out from the points kept. Level 1
        // with a huge experience keeps thresholds[1] - 1 points; a high level with 0 points drops
        // to the level that 0 points give.
        const int levelCapped = std::clamp(atLevel, 1, highestLevel);
        const int pointsKept = std::clamp(points, 0, std::min(mostPoints, bandTop(levelCapped)));
        repairs.set(experienceKey, points, pointsKept);
        repairs.set(levelKey, atLevel, table.levelFor(pointsKept));
    };
    // The current pair must be settled before the previous one, because the repaired level and
    // experience are the limits passed to the second call.
    reconcile("playerXLevel", level, "playerXExperince", experience, Experience::kLevelCount,
              std::numeric_limits<int>::max());
    // The values before the last match lie at or below the current ones.
    reconcile("playerXLevelPrevious", previousLevel, "playerXExperincePrevious", previousExperience, level, experience);

    forEachStatistic([&repairs](const std::string& key, int& value) {
        // A band's points are the player's own sum and may be below zero; every other entry counts.
        if (key.rfind("playerYGainedTotalPoints", 0) != 0) repairs.clamp(key, value, 0, kMostCounted);
    });
    repairs.clampStored("NumberOfGamesPlayed", 0, 0, kMostCounted);
    repairs.clampStored("NumberOfGamesUpperLimit", 1, 0, kMostCounted);
    repairs.clampStored("NumberOfGamesLostConsecutive", 0, 0, kMostCounted);
    // This counter may go below zero, so its range is the same on both sides.
    repairs.clampStored("TWL", 0, -kMostCounted, kMostCounted);
}

// Writes the progress fields as they stand, in one batch. Options such as the game speed or the
// throw mode are not part of it.
void Settings::savePlayerInfo() {
    // Needs a name: an unnamed batch would end on this very line and the writes below would not be
    // grouped.
    const eng::KeyValueStore::Batch together;
    store().setIntegerForKey("playerXMissionIndex", missionIndex);
    store().setIntegerForKey("playerXLevel", level);
    store().setIntegerForKey("playerXLevelPrevious", previousLevel);
    store().setIntegerForKey("playerXExperince", experience);
    store().setIntegerForKey("playerXExperincePrevious", previousExperience);
    store().setDoubleForKey("coin", coin);
    store().setIntegerForKey("bid", bid);
    forEachStatistic([](const std::string& key, int& value) { store().setIntegerForKey(key, value); });
}

// Sets the field as well, so that a later savePlayerInfo() does not write the old balance back.
void Settings::storeCoin(double chips) {
    store().setDoubleForKey("coin", chips);
    coin = chips;
}

void Settings::saveMissionIndex() { store().setIntegerForKey("playerXMissionIndex", missionIndex); }

// Switches the store and the fields to a mission without a stake. missionIndex stays as it is, so
// the mission played is the one already reached. The room has no field here; Room::selected()
// reads it from the store.
void Settings::startMission() {
    const eng::KeyValueStore::Batch together;
    // 0 and 23 are the first and last rows of `rooms`; a change in the number of rooms must be
    // repeated here.
    store().setIntegerForKey("selectedroom", Operations::getRandomNumber(0, 23));
    store().setIntegerForKey("bid", 0);
    bid = 0;
    store().setIntegerForKey("betmode", 0);
    betMode = false;
    store().setIntegerForKey("mission", 1);
    missionMode = true;
}

std::string Settings::getLevelName(int room) {
    // Tested before the bet mode because startMission() turns betting off, and a mission would
    // otherwise be named "NO_BET". Room 0 gives "_ROOM_0001".
    if (missionMode) return numbered("_MISSION_", missionIndex);
    if (!betMode) return "NO_BET";
    return numbered("_ROOM_", room);
}

// The counters below are read from the store on each call, and savePlayerInfo() does not write
// them. A missing entry reads as 0, except the upper limit, which reads as 1.
int Settings::getNumberOfGamesPlayed() { return store().getIntegerForKey("NumberOfGamesPlayed", 0); }
void Settings::setNumberOfGamesPlayed(int value) { store().setIntegerForKey("NumberOfGamesPlayed", value); }
int Settings::getNumberOfGamesUpperLimit() { return store().getIntegerForKey("NumberOfGamesUpperLimit", 1); }
void Settings::setNumberOfGamesUpperLimit(int value) { store().setIntegerForKey("NumberOfGamesUpperLimit", value); }
int Settings::getNumberOfGamesLostConsecutive() { return store().getIntegerForKey("NumberOfGamesLostConsecutive", 0); }
void Settings::setNumberOfGamesLostConsecutive(int value) {
    store().setIntegerForKey("NumberOfGamesLostConsecutive", value);
}
int Settings::getTournamentWonLost() { return store().getIntegerForKey("TWL", 0); }
void Settings::setTournamentWonLost(int value) { store().setIntegerForKey("TWL", value); }
int Settings::getNumberOfTournamentPlayed() { return store().getIntegerForKey("NumberOfTournamentPlayed", 0); }
void Settings::setNumberOfTournamentPlayed(int value) { store().setIntegerForKey("NumberOfTournamentPlayed", value); }
// The enum is stored as its number, so renumbering the enumerators would change the meaning of
// saved results. A missing entry reads as the value 0.
Settings::enumTournamentResult Settings::getLastTournamentResult() {
    return static_cast<enumTournamentResult>(store().getIntegerForKey("LastTournament", 0));
}
void Settings::setLastTournamentResult(enumTournamentResult value) {
    store().setIntegerForKey("LastTournament", value);
}
// Kept under its own key. Setting the last result does not move the old one here, so a caller has
// to copy it over first.
Settings::enumTournamentResult Settings::getLastMinusOneTournamentResult() {
    return static_cast<enumTournamentResult>(store().getIntegerForKey("LastMOneTournament", 0));
}
void Settings::setLastMinusOneTournamentResult(enumTournamentResult value) {
    store().setIntegerForKey("LastMOneTournament", value);
}
