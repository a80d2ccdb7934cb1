/*
 * Exercises the static AudioEngine interface at three depths. AudioEngineTest swaps in a recording
 * backend and reads its call log back, so default arguments, clamping and call order are checked
 * without a device. SdlMixerBackendTest drives the real mixer on SDL's dummy driver with WAV files
 * generated in a temporary directory. DefaultAudioTest joins the two, playing by name through the
 * file search paths. The backend is shared static state, so a test that installs one has to put
 * the default back before the next test runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <cstdlib>
#include <unistd.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"

namespace {

using eng::AudioEngine;
using eng::RecordingAudioBackend;
using eng::SdlMixerBackend;

// The backend is held statically by AudioEngine, so TearDown passes nullptr to keep later tests
// from logging into this recorder. The fixture keeps a plain pointer and never deletes the
// recorder itself.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { recorder = RecordingAudioBackend::install(); }
    void TearDown() override { AudioEngine::setBackend(nullptr); }
    RecordingAudioBackend* recorder = nullptr;
};

TEST_F(AudioEngineTest, RecordsEffectCallsWithTheirParameters) {
    AudioEngine::preload("sounds/click.mp3");
    // Leaves out every optional argument, so the checks on plays[0] pin the defaults: no loop,
    // volume 1, pitch 1, pan 0. The second call sets them all to other values.
    const int first = AudioEngine::play2d("sounds/click.mp3");
    const int second = AudioEngine::play2d("sounds/gold.mp3", true, 0.5f, 1.5f, -0.25f);
    AudioEngine::stop(first);
    AudioEngine::pauseAll();
    AudioEngine::resumeAll();
    AudioEngine::stopAll();

    EXPECT_NE(first, second);
    const auto plays = recorder->callsOf("play");
    // Fatal on purpose: the lines below index plays[0] and plays[1].
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].path, "sounds/click.mp3");
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 1.f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.f);
    EXPECT_FLOAT_EQ(plays[0].pan, 0.f);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.5f);
    EXPECT_FLOAT_EQ(plays[1].pan, -0.25f);

    // Compares the whole log, so an extra backend call fails the test as surely as a missing or
    // misplaced one.
    std::vector<std::string> ops;
    for (const auto& c : recorder->calls()) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"preload", "play", "play", "stop", "pauseAll", "resumeAll", "stopAll"}));
    EXPECT_EQ(recorder->callsOf("stop")[0].id, first);
}

TEST_F(AudioEngineTest, OutOfRangeParametersAreClampedBeforeTheDevice) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Volume 3 is cut to 1, pitch 0 is raised to the floor of 0.25, and pan 9 is cut to 1.
    AudioEngine::play2d("a.wav", false, 3.f, 0.f, 9.f);
    // NaN compares false with everything, so a plain min/max clamp could pass it on. The expected
    // result is the default for each parameter: 1, 1 and 0.
    AudioEngine::play2d("a.wav", false, nan, nan, nan);
    AudioEngine::setEffectsVolume(-1.f);
    EXPECT_FLOAT_EQ(AudioEngine::getEffectsVolume(), 0.f);
    // NaN must not bring the volume back to its default of 1; it stays at the 0 left by the call
    // with -1.
    AudioEngine::setEffectsVolume(nan);
    EXPECT_FLOAT_EQ(AudioEngine::getEffectsVolume(), 0.f);
    AudioEngine::setBackgroundMusicVolume(7.f);
    EXPECT_FLOAT_EQ(AudioEngine::getBackgroundMusicVolume(), 1.f);

    const auto plays = recorder->callsOf("play");
    EXPECT_FLOAT_EQ(plays[0].volume, 1.f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 0.25f);
    EXPECT_FLOAT_EQ(plays[0].pan, 1.f);
    EXPECT_FLOAT_EQ(plays[1].volume, 1.f);
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.f);
    EXPECT_FLOAT_EQ(plays[1].pan, 0.f);
}

TEST_F(AudioEngineTest, MissingEffectGivesInvalidIdAndStoppingItIsHarmless) {
    recorder->markMissing("sounds/none.mp3");
    const int id = AudioEngine::play2d("sounds/none.mp3");
    EXPECT_EQ(id, AudioEngine::INVALID_AUDIO_ID);
    // The invalid id is filtered out before the backend, which is why the log holds no stop at
    // all.
    AudioEngine::stop(id);
    EXPECT_TRUE(recorder->callsOf("stop").empty());
}

TEST_F(AudioEngineTest, MusicControlsAndEndResetTheVolumes) {
    // 0.9 differs from the default of 1, so the checks below can tell that the music calls leave
    // the effects volume alone and that end() resets it.
    AudioEngine::setEffectsVolume(0.9f);
    AudioEngine::setBackgroundMusicVolume(0.f);
    // Nothing is playing yet, but the call still reaches the backend. It becomes stops[0] and
    // shows that releaseData defaults to false.
    AudioEngine::stopBackgroundMusic();
    AudioEngine::playBackgroundMusic("sounds/theme.mp3");
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::pauseBackgroundMusic();
    AudioEngine::resumeBackgroundMusic();
    AudioEngine::stopBackgroundMusic(true);
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(AudioEngine::getEffectsVolume(), 0.9f);
    EXPECT_FLOAT_EQ(recorder->callsOf("setMusicVolume")[0].volume, 0.f);
    const auto stops = recorder->callsOf("stopMusic");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_FALSE(stops[0].releaseData);
    EXPECT_TRUE(stops[1].releaseData);

    AudioEngine::end();
    EXPECT_EQ(recorder->calls().back().op, "shutdown");
    EXPECT_FLOAT_EQ(AudioEngine::getEffectsVolume(), 1.f);
    // The recorder survives end(): the game's shutdown must not leave a test a dangling backend.
    AudioEngine::play2d("sounds/click.mp3");
    EXPECT_EQ(recorder->calls().back().op, "play");
}

std::filesystem::path toneDir() {
    // The process id keeps test processes running at the same time from deleting each other's
    // files.
    return std::filesystem::temp_directory_path() / ("hearts-audio-" + std::to_string(getpid()));
}

class SdlMixerBackendTest : public ::testing::Test {
protected:
    // Run by hand on a desktop the test would otherwise beep through the speakers.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { std::filesystem::remove_all(toneDir()); }
};

// A short 16-bit mono tone, written where the test can find it.
std::string writeTone(const std::string& name, float seconds) {
    std::filesystem::create_directories(toneDir());
    const std::string path = (toneDir() / name).string();
    const uint32_t rate = 22050;
    // Two seconds at 22050 Hz give 44100 samples, which is 88200 bytes of data.
    const auto samples = static_cast<uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write in host byte order, which matches the little-endian WAV layout on
    // little-endian machines.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 header bytes plus two per sample, so
    // 88236 for a two-second tone.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is uncompressed PCM; the next field is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, the rate times the two-byte frame written next.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // A peak of 8000 stays well inside the 16-bit range. A step of 0.05 radians per sample is
    // about 175 Hz.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
    // The stream is flushed and closed by its destructor on return, so the caller gets a complete
    // file.
    return path;
}

TEST_F(SdlMixerBackendTest, PlaysStopsAndReopensOnTheDummyDevice) {
    const std::string tone = writeTone("tone.wav", 2.f);
    SdlMixerBackend mixer;
    EXPECT_FALSE(mixer.isOpen()) << "the device opens only when a sound is needed";
    mixer.setMusicVolume(0.f);
    EXPECT_FALSE(mixer.isOpen());

    ASSERT_TRUE(mixer.preload(tone));
    EXPECT_FALSE(mixer.preload(tone + ".missing"));
    EXPECT_EQ(mixer.play(tone + ".missing", false, 1.f, 1.f, 0.f), -1);

    // The looped effect cannot run out during the checks, and the two-second tone at double speed
    // still lasts about one second.
    const int looped = mixer.play(tone, true, 0.5f, 1.f, 0.3f);
    const int faster = mixer.play(tone, false, 1.f, 2.f, -1.f);
    ASSERT_GE(looped, 0);
    ASSERT_GE(faster, 0);
    EXPECT_NE(looped, faster);
    EXPECT_TRUE(mixer.isPlaying(looped));
    EXPECT_TRUE(mixer.isPlaying(faster));

    mixer.stop(looped);
    EXPECT_FALSE(mixer.isPlaying(looped));
    EXPECT_TRUE(mixer.isPlaying(faster));
    // The freed channel goes to the next effect; the old id must not stop it.
    const int next = mixer.play(tone, false, 1.f, 1.f, 0.f);
    mixer.stop(looped);
    EXPECT_TRUE(mixer.isPlaying(next));

    mixer.pauseAll();
    EXPECT_TRUE(mixer.isPlaying(next)) << "a paused effect is still alive";
    mixer.resumeAll();
    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(next));

    mixer.shutdown();
    EXPECT_FALSE(mixer.isOpen());
    // No explicit reopen: the first play after a shutdown opens the device again.
    const int again = mixer.play(tone, false, 1.f, 1.f, 0.f);
    EXPECT_GT(again, next) << "ids are never reused, even across a shutdown";
    // Unloading has to end effects that still use the sound data.
    mixer.unload(tone);
    EXPECT_FALSE(mixer.isPlaying(again));
}

TEST_F(SdlMixerBackendTest, ManyOverlappingEffectsGrowTheChannelPool) {
    const std::string tone = writeTone("long.wav", 3.f);
    SdlMixerBackend mixer;
    std::vector<int> ids;
    // Looping keeps all 40 effects alive together. SDL_mixer has 8 channels by default, so a fixed
    // pool of that size would refuse most of them.
    for (int i = 0; i < 40; ++i) ids.push_back(mixer.play(tone, true, 1.f, 1.f, 0.f));
    for (int id : ids) EXPECT_GE(id, 0);
    EXPECT_TRUE(mixer.isPlaying(ids.front()));
    EXPECT_TRUE(mixer.isPlaying(ids.back()));
}

class DefaultAudioTest : public EngineTest {};

TEST_F(DefaultAudioTest, PackagedSoundNamesAreFoundThroughTheSearchPaths) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeTone("click.wav", 0.2f);
    eng::FileUtils::getInstance()->addSearchPath(toneDir().string() + "/", true);
    AudioEngine::setBackend(nullptr);
    // The tone was written to the temporary directory, so a valid id for the bare name depends on
    // the search path added above.
    EXPECT_GE(AudioEngine::play2d("click.wav"), 0);
    EXPECT_EQ(AudioEngine::play2d("sounds/none.wav"), AudioEngine::INVALID_AUDIO_ID);
    // Shuts the audio down before the file it played is removed.
    AudioEngine::end();
    std::filesystem::remove_all(toneDir());
}

TEST_F(DefaultAudioTest, EveryPackagedSoundDecodes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine::setBackend(nullptr);
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resourceDir() + "sounds")) {
        // A non-fatal check, so one run names every sound that fails to decode.
        EXPECT_TRUE(AudioEngine::backend().preload("sounds/" + entry.path().filename().string())) << entry.path();
        ++sounds;
    }
    // Without a minimum count, an empty directory would pass.
    EXPECT_GE(sounds, 19);
    AudioEngine::end();
}

} // namespace
