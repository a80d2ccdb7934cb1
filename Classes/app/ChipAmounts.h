#pragma once
// The chip amounts the lobby and the result screens hand out, drawn by the player's level.

/// The hourly gift, also the base of the level-up gift.
int giftAmountForLevel(int level);
/// What a rewarded video pays on the main menu, the market and the room list.
int freeChipsAmountForLevel(int level);
