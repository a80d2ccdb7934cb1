#pragma once

// Registers every screen of the game with the screen catalogue under the name it is opened with
// ("menu", "rooms", "stake", "wheel", "market", "profile", "settings", "rules", "table", "win",
// "lose", and "resume" for the table that restores the saved match), with its layer's node name
// and its sheet. Called once before launch.
class GameScreens {
public:
    static void registerAll();
};
