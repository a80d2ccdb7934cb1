#pragma once
// The 100 missions: short matches with a goal and their own rule settings.

#include <vector>

class Mission {
public:
    /// The goal; its text is the localized "MISSION_TYPE_" + the enumerator's name.
    enum enumMissionType : int {
        MAX_POINTS_TO_GET = 0,
        NO_SPADES_Q = 1,
        WIN_GAME = 2,
        LEFT_HIGEST = 3,
        RIGHT_HIGEST = 4,
        OVER_HIGEST = 5,
        SHOOT_THE_MOON = 6,
        ALL_OTHERS_MIN_POINTS = 7,
        GET_DIAMONDS_J = 8,
        DONT_LET_MOON_SHOOT = 9,
        GET_HEARS_ACE = 10,
    };
    /// The value of a rule parameter; PARAM_FREE leaves the player's own option in force.
    enum enumMissionParamValue : int { SWITCH_ON = 0, SWITCH_OFF = 1, SHTCH_A = 2, SHTCH_S = 3, PARAM_FREE = 4 };

    static constexpr int kMissionCount = 100;

    Mission(int id, int difficulty, int handsToPlay, enumMissionType type, int targetValue);

    /// Fills `missions` with the 100 rows in order of id; a table already filled is left as it is.
    static void createMissions();
    /// The mission at Settings::missionIndex, the index clamped to the table, so a damaged stored
    /// index still gives a playable mission.
    static Mission* current();
    static int clampIndex(int index);

    int id;
    int difficulty;
    int handsToPlay;
    enumMissionType type;
    int targetValue;
    int jackOfDiamondsParam = SWITCH_OFF;
    int queenOfSpadesParam = PARAM_FREE;
    int firstRoundHeartsParam = SWITCH_OFF;
    int shootersChoiceParam = SHTCH_A;
    int passCardsParam = SWITCH_ON;
    int passRightParam = PARAM_FREE;
    int passLeftParam = PARAM_FREE;
    int passOverParam = PARAM_FREE;
};

/// The mission table, index = id - 1; built once at launch and kept for the whole run.
extern std::vector<Mission*> missions;
