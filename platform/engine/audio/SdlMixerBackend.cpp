/*
 * Plays effects and one music stream through SDL_mixer, opening the device on the first preload,
 * play or playMusic. An effect goes from its name to a cached decoded chunk, if needed to a cached
 * copy at another pitch, and then to a free mixer channel. The channels_ list mirrors the mixer's
 * channels by index and records which effect each one carries, so ids can be matched to channels
 * later. Volumes are remembered while the device is closed. Closing frees all cached sounds before
 * the mixer itself goes.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kChannelGrowth = 16;
constexpr int kMaxChannels = 128;

void warn(const std::string& message) { Log::warn("audio: " + message); }

// Converts a 0..1 gain to the mixer's integer scale, where 128 is full volume: 0.5 gives 64.
int mixVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)); }

bool isReadable(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

// The signature has to match ALSA's error handler type, because ALSA calls it through a pointer.
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints its own lines to stderr before SDL reports the failure, which
// the warning below already explains; they are muted while the device is opened. SDL loads ALSA
// at run time, so it is looked up the same way (a machine without it has nothing to mute).
class QuietAlsa {
public:
    QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_LAZY)) {
        if (library_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&ignoreAlsa);
    }
    ~QuietAlsa() {
        // A null handler brings back ALSA's default. This has to happen before dlclose, while the
        // looked-up function is sure to be loaded.
        if (setHandler_) setHandler_(nullptr);
        if (library_) dlclose(library_);
    }
    // A copy would close the same library handle twice.
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* library_;
    SetHandler setHandler_ = nullptr;
};

} // namespace

SdlMixerBackend::SdlMixerBackend(PathResolver resolver) : resolver_(std::move(resolver)) {}

SdlMixerBackend::~SdlMixerBackend() { shutdown(); }

bool SdlMixerBackend::open() {
    if (open_) return true;
    // A machine without a sound device stays silent; saying so once is enough.
    if (openFailed_) return false;
    // Lives until the function returns, so both opening calls below are covered on success and on
    // failure.
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warn(std::string("no audio device, sounds are off: ") + SDL_GetError());
        openFailed_ = true;
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        warn(std::string("cannot open the audio device, sounds are off: ") + Mix_GetError());
        // Undoes the earlier steps in reverse, so a failed attempt leaves no subsystem running.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        openFailed_ = true;
        return false;
    }
    // The device may have settled on other values than those asked for; pitched copies are built
    // to the real ones.
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    channels_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), Channel{});
    // Applies a music volume that was set while the device was closed. Effect volumes need no such
    // step, as play sets them per channel.
    Mix_VolumeMusic(mixVolume(musicVolume_));
    open_ = true;
    return true;
}

// Tries the resolver first, then the path as given if it can be opened. An empty result means not
// found.
std::string SdlMixerBackend::resolve(const std::string& path) const {
    if (resolver_) {
        std::string full = resolver_(path);
        if (!full.empty()) return full;
    }
    return isReadable(path) ? path : std::string();
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::string& path) {
    // The key is the name the caller used, not the resolved path, so unload must be given the same
    // name. Failures are not cached, so a later call tries again.
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    std::string full = resolve(path);
    if (full.empty()) {
        warn("sound not found: " + path);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (!chunk) {
        warn("cannot decode sound " + full + ": " + Mix_GetError());
        return nullptr;
    }
    chunks_[path] = chunk;
    return chunk;
}

// Returns a copy of the sound resampled for the pitch, cached by name and pitch in hundredths. If
// any step fails the original is returned, so the effect is still heard at normal speed.
Mix_Chunk* SdlMixerBackend::pitchedChunkFor(const std::string& path, Mix_Chunk* original, float pitch) {
    // Rounding limits the number of copies: 1.5 becomes 150, while 0.996 becomes 100 and uses the
    // original.
    const int key = static_cast<int>(std::lround(pitch * 100.f));
    if (key == 100) return original;
    if (auto it = pitched_.find({path, key}); it != pitched_.end()) return it->second.chunk;

    // Claiming the samples were recorded at rate*pitch and converting them to the device rate
    // yields the same sound played pitch times as fast.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(deviceRate_ * (key / 100.f))));
    SDL_AudioStream* stream = SDL_NewAudioStream(deviceFormat_, static_cast<Uint8>(deviceChannels_), sourceRate,
                                                 deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_);
    if (!stream) {
        warn(std::string("cannot change the pitch of ") + path + ": " + SDL_GetError());
        return original;
    }
    PitchedChunk pitchedChunk;
    // The flush makes the converter hand over the samples it still holds back; without it the end
    // of the sound would be missing.
    if (SDL_AudioStreamPut(stream, original->abuf, static_cast<int>(original->alen)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        pitchedChunk.samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, pitchedChunk.samples.data(),
                                           static_cast<int>(pitchedChunk.samples.size()));
        pitchedChunk.samples.resize(static_cast<size_t>(std::max(0, got)));
    }
    SDL_FreeAudioStream(stream);
    if (pitchedChunk.samples.empty()) return original;
    // The chunk only points into samples and copies nothing, so the vector must live as long as
    // the chunk. Moving it into the map below keeps its buffer in place.
    pitchedChunk.chunk =
        Mix_QuickLoad_RAW(pitchedChunk.samples.data(), static_cast<Uint32>(pitchedChunk.samples.size()));
    if (!pitchedChunk.chunk) return original;
    Mix_Chunk* chunk = pitchedChunk.chunk;
    pitched_.emplace(std::make_pair(path, key), std::move(pitchedChunk));
    return chunk;
}

// Returns the first idle channel, growing the pool from 16 in steps of 16 up to 128, or -1 when
// all are busy. A paused channel still counts as playing, so its effect is not overwritten.
int SdlMixerBackend::freeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    if (channels_.size() >= static_cast<size_t>(kMaxChannels)) return -1;
    const int first = static_cast<int>(channels_.size());
    // The list takes the size the mixer reports, so the two stay equal even if fewer channels were
    // granted.
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(first + kChannelGrowth)));
    return static_cast<int>(channels_.size()) > first ? first : -1;
}

void SdlMixerBackend::applyChannelVolume(int channel) {
    // Combines the effect's own gain with the master: 0.5 and 0.5 give 0.25, which is 32 for the
    // mixer.
    Mix_Volume(channel, mixVolume(channels_[static_cast<size_t>(channel)].gain * effectsVolume_));
}

bool SdlMixerBackend::preload(const std::string& path) { return open() && chunkFor(path) != nullptr; }

void SdlMixerBackend::unload(const std::string& path) {
    if (!open_) return;
    // Playback ends before the chunks are freed, since a channel reads straight from their
    // samples.
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].path == path) {
            Mix_HaltChannel(static_cast<int>(i));
            channels_[i] = Channel{};
        }
    }
    for (auto it = pitched_.begin(); it != pitched_.end();) {
        if (it->first.first == path) {
            // Frees only the chunk header; the samples belong to the map entry and go with the
            // erase.
            Mix_FreeChunk(it->second.chunk);
            it = pitched_.erase(it);
        } else {
            ++it;
        }
    }
    if (auto it = chunks_.find(path); it != chunks_.end()) {
        Mix_FreeChunk(it->second);
        chunks_.erase(it);
    }
}

int SdlMixerBackend::play(const std::string& path, bool loop, float volume, float pitch, float pan) {
    if (!open()) return -1;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return -1;
    chunk = pitchedChunkFor(path, chunk, pitch);
    const int channel = freeChannel();
    if (channel < 0) {
        warn("all " + std::to_string(channels_.size()) + " sound channels are busy; dropped " + path);
        return -1;
    }
    // Overwrites the record of an effect that has ended, so its old id no longer matches a
    // channel.
    Channel& slot = channels_[static_cast<size_t>(channel)];
    slot.id = nextId_++;
    slot.gain = volume;
    slot.path = path;
    applyChannelVolume(channel);
    const float clampedPan = std::clamp(pan, -1.f, 1.f);
    // Panning only lowers the far side: 0.5 gives left 128 and right 255, and 0 leaves both at
    // 255.
    const auto left = static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f - clampedPan)));
    const auto right = static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f + clampedPan)));
    Mix_SetPanning(channel, left, right);
    // For effects the count means extra repeats, so 0 plays once and -1 loops without end.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        warn("cannot play " + path + ": " + Mix_GetError());
        // Clears the record so that the channel does not keep an id the caller never received.
        slot = Channel{};
        return -1;
    }
    return slot.id;
}

void SdlMixerBackend::stop(int id) {
    if (!open_ || id < 0) return;
    // A channel is reused by later effects, so the id it carries now decides.
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].id == id) {
            Mix_HaltChannel(static_cast<int>(i));
            channels_[i] = Channel{};
            return;
        }
    }
}

bool SdlMixerBackend::isPlaying(int id) const {
    if (!open_ || id < 0) return false;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].id == id) return Mix_Playing(static_cast<int>(i)) != 0;
    return false;
}

void SdlMixerBackend::stopAll() {
    if (!open_) return;
    // Channel -1 stands for all channels in the mixer, here and in the pause and resume calls.
    Mix_HaltChannel(-1);
    std::fill(channels_.begin(), channels_.end(), Channel{});
}

void SdlMixerBackend::pauseAll() {
    if (open_) Mix_Pause(-1);
}

void SdlMixerBackend::resumeAll() {
    if (open_) Mix_Resume(-1);
}

void SdlMixerBackend::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    if (!open_) return;
    // Recomputed from each stored gain, so lowering and raising the master loses nothing.
    for (size_t i = 0; i < channels_.size(); ++i) applyChannelVolume(static_cast<int>(i));
}

bool SdlMixerBackend::playMusic(const std::string& path, bool loop) {
    if (!open()) return false;
    // The same track restarts from the loaded data. For another one the old music is stopped and
    // freed first, so a failed load leaves silence and an empty musicPath_.
    if (!music_ || musicPath_ != path) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
        std::string full = resolve(path);
        if (full.empty()) {
            warn("music not found: " + path);
            return false;
        }
        music_ = Mix_LoadMUS(full.c_str());
        if (!music_) {
            warn("cannot decode music " + full + ": " + Mix_GetError());
            return false;
        }
        musicPath_ = path;
    }
    // Unlike effects, music counts total plays, so 1 means once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        warn("cannot play music " + path + ": " + Mix_GetError());
        return false;
    }
    return true;
}

void SdlMixerBackend::stopMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    if (releaseData && music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
}

void SdlMixerBackend::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlMixerBackend::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

// Paused music counts as not playing, though the mixer itself still reports it as active.
bool SdlMixerBackend::isMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlMixerBackend::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

void SdlMixerBackend::releaseAll() {
    // Everything is halted before the chunks and the music are freed. This must run while the
    // mixer is open, so shutdown calls it before closing the audio.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [key, pitchedChunk] : pitched_) Mix_FreeChunk(pitchedChunk.chunk);
    pitched_.clear();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
    channels_.clear();
}

void SdlMixerBackend::shutdown() {
    // Cleared even when nothing is open, so that the next sound tries the device again after an
    // earlier failure.
    openFailed_ = false;
    // Makes a repeated call harmless, such as the destructor's after an explicit shutdown.
    if (!open_) return;
    releaseAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

} // namespace eng
