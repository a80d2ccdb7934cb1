#pragma once
// What the audio engine needs of a sound device. The game talks to AudioEngine only; tests swap
// the device for a recorder, the desktop uses SDL_mixer.

#include <string>

namespace eng {

/// A sound device: short effects on channels plus one music stream.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Decodes an effect ahead of its first play; false when it cannot be read.
    virtual bool preload(const std::string& path) = 0;
    /// Drops a decoded effect; playing copies stop first.
    virtual void unload(const std::string& path) = 0;
    /// Starts an effect and returns its id (never reused), or -1 when it cannot play.
    /// volume 0..1 is the effect's own gain, pitch > 0 a speed factor, pan -1 (left) .. 1 (right).
    virtual int play(const std::string& path, bool loop, float volume, float pitch, float pan) = 0;
    /// Stops one effect; ids that finished or never existed are ignored.
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    /// Master gain of all effects, 0..1, applied to playing ones as well.
    virtual void setEffectsVolume(float volume) = 0;

    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Stops everything and releases the device; the next call opens it again.
    virtual void shutdown() = 0;
};

} // namespace eng
