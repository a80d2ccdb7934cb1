#pragma once
// The game's one way to make sound: short effects by file name, and a background-music stream
// that the game keeps silent. Engine thread only.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

/// Static front of the current audio backend (SDL_mixer unless a test installed another one).
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    static void preload(const std::string& path);
    static void uncache(const std::string& path);
    /// Plays an effect; returns its id or -1 when it cannot play (missing file, no device).
    static int play2d(const std::string& path, bool loop = false, float volume = 1.f, float pitch = 1.f,
                      float pan = 0.f);
    static void stop(int audioId);
    static void stopAll();
    static void pauseAll();
    static void resumeAll();
    /// Master gain of every effect, clamped to 0..1.
    static void setEffectsVolume(float volume);
    static float getEffectsVolume();

    static void playBackgroundMusic(const std::string& path, bool loop = true);
    /// Stops the music; releaseData also forgets the decoded stream.
    static void stopBackgroundMusic(bool releaseData = false);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();

    /// Stops every sound and closes the device; the volumes return to 1.
    static void end();

    /// Replaces the backend (nullptr restores the SDL_mixer one); the volumes return to 1.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
};

} // namespace eng
