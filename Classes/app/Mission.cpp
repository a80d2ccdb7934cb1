/*
 * Expands a constant table of 50 rows into the 100 Mission objects that the game reads through the
 * global `missions`. createMissions walks the table twice, with ids 50 higher on the second pass;
 * a function-local list owns the objects and `missions` holds plain pointers to them. current()
 * fills the table if needed and then picks by the stored index, so it does not depend on an
 * earlier createMissions call.
 */
#include "app/Mission.h"

#include <algorithm>
#include <memory>

#include "app/Settings.h"

// Non-owning. The pointers stay valid because each Mission has its own heap allocation: when the
// owning list grows, it moves the unique_ptrs and not the missions.
std::vector<Mission*> missions;

namespace {

// Owns the rows that `missions` points at, so they are released at exit.
std::vector<std::unique_ptr<Mission>>& missionRows() {
    // Local to the function, so it is built on first use and does not depend on the order in which
    // globals of different files are initialized.
    static std::vector<std::unique_ptr<Mission>> rows;
    return rows;
}

// The table fills these fields by position and nearly all are ints, so two swapped columns would
// still compile. Keep the order right, left, over.
struct Row {
    int id, difficulty, hands;
    Mission::enumMissionType type;
    // The rule columns hold enumMissionParamValue numbers, where 0 is on and 1 is off, the reverse
    // of a bool. Row 10 ends in 1, 1, 0, 4, 0, 4: jack off, first-round hearts off, passing on,
    // right free, left on, over free. The target varies only for MAX_POINTS_TO_GET and
    // ALL_OTHERS_MIN_POINTS; rows of the other types carry 1000.
    int target, jackOfDiamonds, firstRoundHearts, passCards, passRight, passLeft, passOver;
};

// Missions 51 to 100 replay these rows with id + 50.
constexpr Row kRows[] = {
        {1, 1, 3, Mission::MAX_POINTS_TO_GET, 24, 1, 1, 0, 4, 4, 4},
        {2, 1, 2, Mission::NO_SPADES_Q, 1000, 1, 1, 0, 4, 4, 4},
        {3, 2, 3, Mission::WIN_GAME, 1000, 1, 1, 1, 4, 4, 4},
        {4, 1, 3, Mission::GET_DIAMONDS_J, 1000, 0, 1, 0, 4, 4, 4},
        {5, 3, 2, Mission::MAX_POINTS_TO_GET, 0, 1, 1, 0, 4, 4, 4},
        {6, 3, 3, Mission::MAX_POINTS_TO_GET, 1, 1, 1, 1, 4, 4, 4},
        {7, 2, 3, Mission::MAX_POINTS_TO_GET, 9, 0, 1, 0, 4, 4, 4},
        {8, 1, 3, Mission::WIN_GAME, 1000, 0, 1, 0, 4, 4, 4},
        {9, 1, 4, Mission::MAX_POINTS_TO_GET, 15, 0, 1, 1, 4, 4, 4},
        {10, 2, 3, Mission::LEFT_HIGEST, 1000, 1, 1, 0, 4, 0, 4},
        {11, 2, 3, Mission::WIN_GAME, 1000, 0, 1, 1, 4, 4, 4},
        {12, 1, 3, Mission::MAX_POINTS_TO_GET, 15, 1, 0, 0, 4, 4, 4},
        {13, 3, 5, Mission::SHOOT_THE_MOON, 1000, 1, 1, 1, 4, 4, 4},
        {14, 2, 5, Mission::WIN_GAME, 1000, 0, 1, 0, 4, 4, 0},
        {15, 1, 2, Mission::RIGHT_HIGEST, 1000, 1, 1, 0, 0, 4, 4},
        {16, 3, 5, Mission::SHOOT_THE_MOON, 1000, 1, 1, 0, 4, 4, 4},
        {17, 2, 3, Mission::NO_SPADES_Q, 1000, 1, 1, 1, 4, 4, 4},
        {18, 1, 4, Mission::MAX_POINTS_TO_GET, 16, 0, 1, 0, 4, 4, 4},
        {19, 3, 5, Mission::MAX_POINTS_TO_GET, 4, 1, 0, 1, 4, 4, 4},
        {20, 2, 3, Mission::ALL_OTHERS_MIN_POINTS, 15, 0, 1, 1, 4, 4, 4},
        {21, 3, 4, Mission::MAX_POINTS_TO_GET, 0, 1, 1, 1, 4, 4, 4},
        {22, 2, 4, Mission::MAX_POINTS_TO_GET, 10, 0, 0, 0, 4, 4, 4},
        {23, 1, 5, Mission::GET_DIAMONDS_J, 1000, 0, 1, 0, 4, 4, 4},
        {24, 2, 3, Mission::WIN_GAME, 1000, 1, 1, 0, 4, 4, 4},
        {25, 1, 3, Mission::MAX_POINTS_TO_GET, 13, 1, 1, 0, 4, 4, 4},
        {26, 3, 5, Mission::MAX_POINTS_TO_GET, 6, 1, 0, 0, 4, 4, 4},
        {27, 2, 3, Mission::ALL_OTHERS_MIN_POINTS, 17, 0, 1, 0, 4, 4, 4},
        {28, 3, 5, Mission::SHOOT_THE_MOON, 1000, 1, 1, 0, 4, 4, 4},
        {29, 3, 5, Mission::MAX_POINTS_TO_GET, 0, 1, 1, 1, 4, 4, 4},
        {30, 2, 3, Mission::OVER_HIGEST, 1000, 1, 1, 0, 4, 4, 0},
        {31, 3, 3, Mission::ALL_OTHERS_MIN_POINTS, 22, 1, 1, 0, 4, 4, 4},
        {32, 1, 3, Mission::DONT_LET_MOON_SHOOT, 1000, 1, 1, 1, 4, 4, 4},
        {33, 2, 3, Mission::GET_DIAMONDS_J, 1000, 0, 1, 0, 4, 4, 4},
        {34, 2, 3, Mission::GET_HEARS_ACE, 1000, 1, 0, 1, 4, 4, 4},
        {35, 3, 4, Mission::MAX_POINTS_TO_GET, 0, 1, 1, 0, 4, 4, 4},
        {36, 1, 3, Mission::NO_SPADES_Q, 1000, 1, 1, 0, 4, 4, 4},
        {37, 3, 4, Mission::ALL_OTHERS_MIN_POINTS, 20, 0, 1, 0, 4, 4, 4},
        {38, 2, 3, Mission::MAX_POINTS_TO_GET, 8, 1, 0, 1, 4, 4, 4},
        {39, 3, 5, Mission::WIN_GAME, 1000, 0, 1, 1, 4, 4, 4},
        {40, 1, 5, Mission::GET_DIAMONDS_J, 1000, 0, 1, 0, 4, 4, 4},
        {41, 2, 2, Mission::MAX_POINTS_TO_GET, 5, 1, 1, 0, 4, 4, 4},
        {42, 3, 3, Mission::ALL_OTHERS_MIN_POINTS, 18, 0, 0, 0, 4, 4, 4},
        {43, 1, 3, Mission::DONT_LET_MOON_SHOOT, 1000, 1, 1, 0, 4, 4, 4},
        {44, 2, 3, Mission::GET_HEARS_ACE, 1000, 1, 1, 0, 4, 4, 4},
        {45, 3, 5, Mission::ALL_OTHERS_MIN_POINTS, 20, 0, 1, 0, 4, 4, 4},
        {46, 1, 3, Mission::NO_SPADES_Q, 1000, 1, 0, 0, 4, 4, 4},
        {47, 2, 4, Mission::WIN_GAME, 1000, 1, 1, 0, 4, 4, 4},
        {48, 1, 3, Mission::MAX_POINTS_TO_GET, 15, 0, 1, 0, 4, 4, 4},
        {49, 3, 5, Mission::SHOOT_THE_MOON, 1000, 1, 1, 0, 4, 4, 4},
        {50, 3, 4, Mission::MAX_POINTS_TO_GET, 5, 1, 1, 1, 4, 4, 4},
};

}  // namespace

// Sets only what identifies the mission and its goal; the rule parameters start from the defaults
// in the class.
Mission::Mission(int id_, int difficulty_, int handsToPlay_, enumMissionType type_, int targetValue_)
    : id(id_), difficulty(difficulty_), handsToPlay(handsToPlay_), type(type_), targetValue(targetValue_) {}

void Mission::createMissions() {
    // Without this a second call would append another 100 entries and break the rule that index is
    // id - 1.
    if (!missions.empty()) return;
    // Two passes over kRows must yield exactly kMissionCount entries, because clampIndex trusts
    // that constant and not the size of the vector.
    missions.reserve(kMissionCount);
    for (int round = 0; round < 2; ++round) {
        for (const Row& r : kRows) {
            // Row 7 becomes mission 7 at index 6 and, on the second pass, mission 57 at index 56.
            missionRows().push_back(
                std::make_unique<Mission>(r.id + round * 50, r.difficulty, r.hands, r.type, r.target));
            Mission* m = missionRows().back().get();
            // queenOfSpadesParam and shootersChoiceParam have no column, so all 100 missions keep
            // PARAM_FREE and SHTCH_A for them.
            m->jackOfDiamondsParam = r.jackOfDiamonds;
            m->firstRoundHeartsParam = r.firstRoundHearts;
            m->passCardsParam = r.passCards;
            m->passRightParam = r.passRight;
            m->passLeftParam = r.passLeft;
            m->passOverParam = r.passOver;
            missions.push_back(m);
        }
    }
}

// An index of -5 gives 0 and 100 gives 99.
int Mission::clampIndex(int index) { return std::clamp(index, 0, kMissionCount - 1); }

Mission* Mission::current() {
    createMissions();
    // Without a settings record the first mission is used.
    return missions[static_cast<size_t>(clampIndex(settings ? settings->missionIndex : 0))];
}
