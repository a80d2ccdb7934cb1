#pragma once
// A silent backend for tests: every call is kept in order so a test can say which sounds the
// game asked for, with which parameters.

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

/// One recorded call; fields a call does not carry keep their defaults.
struct AudioCall {
    std::string op; // "preload", "unload", "play", "stop", "stopAll", "pauseAll", "resumeAll",
                    // "setEffectsVolume", "playMusic", "stopMusic", "pauseMusic", "resumeMusic",
                    // "setMusicVolume", "shutdown"
    std::string path;
    bool loop = false;
    float volume = 0.f; // the gain of "play", the value of the volume setters
    float pitch = 1.f;
    float pan = 0.f;
    int id = -1; // the id "play" returned, the id "stop" received
    bool releaseData = false; // "stopMusic" asked to forget the decoded music
};

/// Records every call; plays succeed unless the file was marked missing.
class RecordingAudioBackend : public AudioBackend {
public:
    /// Installs a fresh recorder into AudioEngine and returns it (owned by AudioEngine).
    static RecordingAudioBackend* install();

    bool preload(const std::string& path) override;
    void unload(const std::string& path) override;
    int play(const std::string& path, bool loop, float volume, float pitch, float pan) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    void setEffectsVolume(float volume) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void shutdown() override;

    /// Makes preload and play of this path fail, as a missing file would.
    void markMissing(const std::string& path);

    const std::vector<AudioCall>& calls() const { return calls_; }
    /// The recorded calls of one kind, in order.
    std::vector<AudioCall> callsOf(const std::string& op) const;
    void clear() { calls_.clear(); }

private:
    AudioCall& record(const std::string& op, const std::string& path = {});

    std::vector<AudioCall> calls_;
    std::set<std::string> missing_;
    int nextId_ = 0;
    bool musicPlaying_ = false;
};

} // namespace eng
