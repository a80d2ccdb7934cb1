#pragma once
// The game's sound effects by index, in the order of the sound table.

enum class SoundNames : int {
    CardMove = 0,
    CardMove1 = 1,
    CardMove2 = 2,
    CardDistribute = 3,
    Special0 = 4,
    Special1 = 5,
    Applause = 6,
    Click = 7,
    CardDraw = 8,
    GiftAccept = 9,
    Pass = 10,
    Dragging = 11,
    Special2 = 12,
    CardMoveBot = 13,
    Notification = 14,
    Bonus = 15,
    Gold = 16,
    Error = 17,
    QueenSpades = 18,
};
