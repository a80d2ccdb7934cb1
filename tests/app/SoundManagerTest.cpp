/*
 * These tests put a recording backend under the audio engine and check which calls SoundManager
 * makes, so no sound card is involved. The fixture installs the recorder and an in-memory store,
 * preloads once, then empties the recording; each test reads the calls made after that. Two things
 * outlive a test and are put back: the engine's backend and the random source. The store is opened
 * afresh as well, since the stored "sound" value decides whether effects play.
 */
#include "app/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>

#include "Common/Operations.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/storage/KeyValueStore.h"

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::KeyValueStore::openInMemory();
        // The recorder has to be in place before preloadSounds, whose engine calls would otherwise
        // go to another backend.
        recorder_ = eng::RecordingAudioBackend::install();
        SoundManager::preloadSounds();
        // Drops the preload calls, so a test that counts calls starts from zero.
        recorder_->clear();
    }
    void TearDown() override {
        eng::AudioEngine::setBackend(nullptr);
        eng::KeyValueStore::openInMemory();
    }
    // Paths of the recorded "play" calls in call order, with repeats kept; empty when nothing
    // played.
    std::vector<std::string> played() const {
        std::vector<std::string> paths;
        for (const auto& call : recorder_->callsOf("play")) paths.push_back(call.path);
        return paths;
    }

    eng::RecordingAudioBackend* recorder_ = nullptr;
};

TEST_F(SoundManagerTest, EveryListedSoundIsABuiltResourceAndOnlyTheClickIsPreloaded) {
    // Called again because SetUp erased the first recording.
    SoundManager::preloadSounds();
    const std::vector<std::string>& table = SoundManager::soundTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(SoundManager::kSoundCount));
    // A set drops repeats, so equal sizes mean that no path occurs twice.
    EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), table.size()) << "a file listed twice";
    for (const std::string& path : table) {
        const std::filesystem::path built = std::filesystem::path(HEARTS_BINARY_DIR) / "res" / path;
        EXPECT_TRUE(std::filesystem::is_regular_file(built) && std::filesystem::file_size(built) > 0)
            << path << " is not among the built resources";
    }
    std::vector<std::string> preloaded;
    for (const auto& call : recorder_->callsOf("preload")) preloaded.push_back(call.path);
    // The start-up decodes only the click every screen's buttons make; the rest wait for their
    // first play.
    EXPECT_EQ(preloaded, std::vector<std::string>{"sounds/click.mp3"});
    EXPECT_FLOAT_EQ(eng::AudioEngine::getEffectsVolume(), 0.9f);
    EXPECT_EQ(eng::AudioEngine::getBackgroundMusicVolume(), 0.f);
    EXPECT_TRUE(recorder_->callsOf("playMusic").empty());
}

TEST_F(SoundManagerTest, TheEffectsCallersNameFindTheirFilesAndOthersAreIgnored) {
    const std::pair<SoundNames, const char*> named[] = {{SoundNames::Click, "sounds/click.mp3"},
                                                        {SoundNames::GiftAccept, "sounds/gift_accept.mp3"}};
    for (const auto& [name, file] : named) {
        // Clearing at the start of a pass, not at its end, leaves the last effect's call for the
        // checks after the loop.
        recorder_->clear();
        SoundManager::playSound(name);
        EXPECT_EQ(played(), std::vector<std::string>{file});
    }
    const auto calls = recorder_->callsOf("play");
    ASSERT_EQ(calls.size(), 1u);
    const auto& call = calls.front();
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.volume, 1.f);
    EXPECT_EQ(call.pitch, 1.f);
    EXPECT_EQ(call.pan, 0.f);

    recorder_->clear();
    // -1 lies just below the table and kSoundCount is the first index past its end.
    for (int bad : {-1, SoundManager::kSoundCount, 1000}) SoundManager::playSound(static_cast<SoundNames>(bad));
    EXPECT_TRUE(recorder_->calls().empty());
}

TEST_F(SoundManagerTest, TheCardMoveSoundIsOneOfThree) {
    // The fixed seed makes the 60 picks the same on each run, so the test cannot fail by chance.
    Operations::setRandomSeed(99);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) SoundManager::playSound(SoundNames::CardMove);
    // Ends the seeding before the checks, so that later tests do not inherit it.
    Operations::setRandomSource(nullptr);
    for (const std::string& path : played()) seen.insert(path);
    EXPECT_EQ(seen, (std::set<std::string>{"sounds/card_move_0.mp3", "sounds/card_move_1.mp3",
                                           "sounds/card_move_2.mp3"}));
}

TEST_F(SoundManagerTest, SoundIsOnOnlyWhenTheStoredValueIsOne) {
    // On the second pass sound is already closed, yet toggleSound must again return true: it
    // follows the stored value and does not flip the current state.
    for (int stored : {0, 2}) {
        eng::KeyValueStore::getInstance()->setIntegerForKey("sound", stored);
        EXPECT_TRUE(SoundManager::toggleSound()) << stored;
        EXPECT_TRUE(SoundManager::isSoundClosed());
        EXPECT_EQ(eng::AudioEngine::getEffectsVolume(), 0.f);
        SoundManager::playSound(SoundNames::Click);
        EXPECT_TRUE(played().empty());
    }
    eng::KeyValueStore::getInstance()->setIntegerForKey("sound", 1);
    EXPECT_FALSE(SoundManager::toggleSound());
    SoundManager::playSound(SoundNames::Click);
    // One entry also shows that the two muted clicks were not held back and played later.
    EXPECT_EQ(played(), std::vector<std::string>{"sounds/click.mp3"});
}

}  // namespace
