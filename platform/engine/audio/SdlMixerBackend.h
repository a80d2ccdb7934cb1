#pragma once
// The desktop's sound device through SDL_mixer. The device opens on the first effect or music,
// so a program that never plays a sound never touches the audio driver.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

/// Effects on mixer channels (grown on demand), music on SDL_mixer's music stream.
class SdlMixerBackend : public AudioBackend {
public:
    /// Maps a game path ("sounds/click.mp3") to a file; "" when there is none.
    using PathResolver = std::function<std::string(const std::string&)>;

    explicit SdlMixerBackend(PathResolver resolver = {});
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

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

    /// True once the device is open.
    bool isOpen() const { return open_; }
    /// True while the effect with this id is playing or paused.
    bool isPlaying(int id) const;

private:
    struct Channel {
        int id = -1;
        float gain = 1.f;
        std::string path;
    };
    // A copy of an effect resampled so that it plays faster or slower; the mixer cannot do it.
    struct PitchedChunk {
        std::vector<uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    bool open();
    std::string resolve(const std::string& path) const;
    Mix_Chunk* chunkFor(const std::string& path);
    Mix_Chunk* pitchedChunkFor(const std::string& path, Mix_Chunk* original, float pitch);
    int freeChannel();
    void applyChannelVolume(int channel);
    void releaseAll();

    PathResolver resolver_;
    bool open_ = false;
    bool openFailed_ = false;
    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    int nextId_ = 0;
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
    std::vector<Channel> channels_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::pair<std::string, int>, PitchedChunk> pitched_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
};

} // namespace eng
