#pragma once
// The only way the game plays a sound: effects by index when the player has sound on; the
// background music stays off.

#include <string>
#include <vector>

#include "app/SoundNames.h"

class SoundManager {
public:
    static constexpr int kSoundCount = 19;

    /// Plays the effect once when sound is on; CardMove picks one of the three card-move
    /// files. An index outside the table (or before the table is filled) plays nothing.
    static void playSound(SoundNames n);
    /// Fills the table once, opens the sound device with the click preloaded and applies the
    /// stored sound setting; the other effects are decoded at their first play.
    static void preloadSounds();
    /// Applies the stored "sound" entry (on only when 1); true when sound is now off.
    static bool toggleSound();
    /// Keeps the music silent and stopped; always true.
    static bool toggleBackGroundMusic();
    static bool isSoundClosed();
    static void startBackGroundMusic();
    static void stopBackGroundMusic();
    static void stopPlayingSound();

    /// The effect files in SoundNames order; empty until preloadSounds.
    static const std::vector<std::string>& soundTable();

private:
    SoundManager();
    static SoundManager& instance();
    void applyStoredSound();

    bool soundOn = true;
    bool musicOn = false;
};
