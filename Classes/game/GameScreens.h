#pragma once

// Registers every screen of the game with the screen catalogue under the name it is opened with
// ("menu", "rooms", "stake", "wheel", "market", "profile", "settings", "rules", "table", "win",
// "lose", and "resume" for the table that restores the saved match), with its layer's node name
// and its sheet, and the layers a press opens on them ("table-settings", "table-exit",
// "table-scores", "table-review", "table-mission", "table-choices", "win-scores", "win-level-up").
// Called once before launch.
class GameScreens {
public:
    static void registerAll();
};
