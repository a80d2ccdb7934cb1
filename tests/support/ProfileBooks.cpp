/*
 * Reads the booked values straight from the key-value store, without going through the settings
 * object, and prints them by name so a failed comparison can be understood.
 */
#include "support/ProfileBooks.h"

#include "engine/storage/KeyValueStore.h"

ProfileBooks ProfileBooks::read() {
    eng::KeyValueStore& store = *eng::KeyValueStore::getInstance();
    // The values fill the fields by position, so their order must match the struct's declaration.
    // A key that was never written reads as -1, which keeps it apart from a stored 0.
    return {store.getDoubleForKey("coin", -1),
            store.getIntegerForKey("playerXExperince", -1),
            store.getIntegerForKey("playerXLevel", -1),
            store.getIntegerForKey("NumberOfGamesPlayed", -1),
            store.getIntegerForKey("NumberOfGamesLostConsecutive", -1),
            store.getIntegerForKey("TWL", -1),
            store.getIntegerForKey("playerXMissionIndex", -1),
            store.getIntegerForKey("playerYNumberOfMoonShotsBEGINNER", -1),
            store.getIntegerForKey("playerYNumberOfGamesBEGINNER", -1)};
}

std::ostream& operator<<(std::ostream& out, const ProfileBooks& b) {
    return out << "coin " << b.coin << ", experience " << b.experience << ", level " << b.level << ", played "
               << b.played << ", losses " << b.losses << ", streak " << b.streak << ", mission " << b.missionIndex
               << ", moon shots " << b.moonShots << ", games " << b.games;
}
