/*
 * Forwards sound requests to one process-wide backend, after forcing numeric settings into range.
 * The backend is created by the first call that needs it, so a replacement installed before that
 * keeps the SDL one from being made. The two master volumes are also remembered here, and the
 * getters answer from that copy without touching the backend.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/storage/FileUtils.h"

namespace eng {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    float effectsVolume = 1.f;
    float musicVolume = 1.f;
};

AudioState& state() {
    static AudioState s;
    return s;
}

// Callers pass what the game computed; a NaN or an out-of-range value must not reach the device.
float clampOr(float value, float low, float high, float fallback) {
    // Clamping alone would let a NaN through, as its comparisons are all false. Infinities take
    // the fallback too, not the nearest limit.
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, low, high);
}

} // namespace

AudioBackend& AudioEngine::backend() {
    auto& s = state();
    // Sound names are packaged paths ("sounds/click.mp3"), found through the search paths.
    if (!s.backend)
        s.backend = std::make_unique<SdlMixerBackend>(
            [](const std::string& path) { return FileUtils::getInstance()->fullPathForFilename(path); });
    return *s.backend;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    auto& s = state();
    // The old device is closed before its owner is replaced. After a null the next call to
    // backend() builds the SDL one.
    if (s.backend) s.backend->shutdown();
    s.backend = std::move(backend);
    s.effectsVolume = 1.f;
    s.musicVolume = 1.f;
}

void AudioEngine::preload(const std::string& path) { backend().preload(path); }

void AudioEngine::uncache(const std::string& path) { backend().unload(path); }

int AudioEngine::play2d(const std::string& path, bool loop, float volume, float pitch, float pan) {
    // A volume of 1.7 plays at 1 and a pitch of 0.1 at 0.25; a NaN gives the neutral value, 1 for
    // volume and pitch and 0 for pan.
    return backend().play(path, loop, clampOr(volume, 0.f, 1.f, 1.f), clampOr(pitch, 0.25f, 4.f, 1.f),
                          clampOr(pan, -1.f, 1.f, 0.f));
}

void AudioEngine::stop(int audioId) {
    // The result of a failed play2d can be passed in directly; it does not even create a backend.
    if (audioId != INVALID_AUDIO_ID) backend().stop(audioId);
}

void AudioEngine::stopAll() { backend().stopAll(); }
void AudioEngine::pauseAll() { backend().pauseAll(); }
void AudioEngine::resumeAll() { backend().resumeAll(); }

void AudioEngine::setEffectsVolume(float volume) {
    // The fallback is the current volume, so a NaN changes nothing.
    state().effectsVolume = clampOr(volume, 0.f, 1.f, state().effectsVolume);
    backend().setEffectsVolume(state().effectsVolume);
}

float AudioEngine::getEffectsVolume() { return state().effectsVolume; }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) { backend().playMusic(path, loop); }
void AudioEngine::stopBackgroundMusic(bool releaseData) { backend().stopMusic(releaseData); }
void AudioEngine::pauseBackgroundMusic() { backend().pauseMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend().resumeMusic(); }
bool AudioEngine::isBackgroundMusicPlaying() { return backend().isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    state().musicVolume = clampOr(volume, 0.f, 1.f, state().musicVolume);
    backend().setMusicVolume(state().musicVolume);
}

float AudioEngine::getBackgroundMusicVolume() { return state().musicVolume; }

void AudioEngine::end() {
    auto& s = state();
    // Asking backend() here would create a backend merely to close it.
    if (s.backend) s.backend->shutdown();
    s.effectsVolume = 1.f;
    s.musicVolume = 1.f;
}

} // namespace eng
