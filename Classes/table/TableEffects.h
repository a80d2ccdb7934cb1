#pragma once

namespace eng {
class Node;
}

// The special-card effects over the table: hearts broken, the Queen of Spades, the Jack of
// Diamonds and the moon shot (its animation, its text and the text's back). Their pictures are
// children of the table under these names; this is the one list of them, so whatever drops
// running effects (the end of an effect, a turn of the screen, the end of a deal, a mission's
// rewind) drops all of them.
namespace TableEffects {

inline constexpr const char* kHeartsBroken = "heartsBroken";
inline constexpr const char* kQueenOfSpades = "spadesqueen";
inline constexpr const char* kJackOfDiamonds = "jackOfDiamonds";
inline constexpr const char* kMoonShot = "shoot_the_moon";
inline constexpr const char* kMoonShotText = "lblMoonShot";
inline constexpr const char* kMoonShotBack = "lblMoonShotBack";

// Any of them is on the table.
bool shown(const eng::Node& table);
// Removes every one of them from the table, their actions with them.
void drop(eng::Node& table);

}  // namespace TableEffects
