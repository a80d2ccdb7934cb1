#pragma once
// The chip amounts the lobby and the result screens hand out, drawn by the player's level.

/// The hourly gift, also the base of the level-up gift.
int giftAmountForLevel(int level);
/// What a rewarded video pays on the main menu, the market and the room list.
int freeChipsAmountForLevel(int level);
/// The chips that bring a balance below 10 up to 10 at least: rounded up, so a fractional balance
/// such as 9.5 gets 1 rather than nothing; 0 from 10 on.
int lowBalanceTopUp(double chips);
