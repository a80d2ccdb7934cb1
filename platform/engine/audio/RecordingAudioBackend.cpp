/*
 * Stands in for a sound device by appending an entry to a list for each request and answering from
 * simple state. A path marked missing makes preload, play and playMusic report failure, yet the
 * request is still recorded. The query for playing music leaves no entry.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <memory>

#include "engine/audio/AudioEngine.h"

namespace eng {

RecordingAudioBackend* RecordingAudioBackend::install() {
    auto recorder = std::make_unique<RecordingAudioBackend>();
    // Taken before the move, which empties the unique_ptr. The pointer is valid until another
    // backend is installed.
    RecordingAudioBackend* raw = recorder.get();
    AudioEngine::setBackend(std::move(recorder));
    return raw;
}

AudioCall& RecordingAudioBackend::record(const std::string& op, const std::string& path) {
    AudioCall call;
    call.op = op;
    call.path = path;
    calls_.push_back(call);
    // Callers fill in further fields through this reference at once; the next record may
    // reallocate the list and leave it dangling.
    return calls_.back();
}

bool RecordingAudioBackend::preload(const std::string& path) {
    record("preload", path);
    return missing_.count(path) == 0;
}

void RecordingAudioBackend::unload(const std::string& path) { record("unload", path); }

int RecordingAudioBackend::play(const std::string& path, bool loop, float volume, float pitch, float pan) {
    AudioCall& call = record("play", path);
    call.loop = loop;
    call.volume = volume;
    call.pitch = pitch;
    call.pan = pan;
    // A failed play uses up no id: a good, a missing and another good path return 0, -1 and 1.
    call.id = missing_.count(path) ? -1 : nextId_++;
    return call.id;
}

void RecordingAudioBackend::stop(int id) { record("stop").id = id; }
void RecordingAudioBackend::stopAll() { record("stopAll"); }
void RecordingAudioBackend::pauseAll() { record("pauseAll"); }
void RecordingAudioBackend::resumeAll() { record("resumeAll"); }
void RecordingAudioBackend::setEffectsVolume(float volume) { record("setEffectsVolume").volume = volume; }

bool RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    record("playMusic", path).loop = loop;
    musicPlaying_ = missing_.count(path) == 0;
    return musicPlaying_;
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
    record("stopMusic").releaseData = releaseData;
    musicPlaying_ = false;
}

void RecordingAudioBackend::pauseMusic() { record("pauseMusic"); }
void RecordingAudioBackend::resumeMusic() { record("resumeMusic"); }
bool RecordingAudioBackend::isMusicPlaying() const { return musicPlaying_; }
void RecordingAudioBackend::setMusicVolume(float volume) { record("setMusicVolume").volume = volume; }

// The call list and the missing paths survive, so a test can still inspect them after the
// shutdown.
void RecordingAudioBackend::shutdown() {
    record("shutdown");
    musicPlaying_ = false;
}

void RecordingAudioBackend::markMissing(const std::string& path) { missing_.insert(path); }

// Returns copies, which stay valid when the list grows or is cleared.
std::vector<AudioCall> RecordingAudioBackend::callsOf(const std::string& op) const {
    std::vector<AudioCall> out;
    for (const auto& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

} // namespace eng
