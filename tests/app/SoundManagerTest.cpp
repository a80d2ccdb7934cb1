#include "app/SoundManager.h"

#include <gtest/gtest.h>

#include <set>

#include "Common/Operations.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/storage/KeyValueStore.h"

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::KeyValueStore::openInMemory();
        recorder_ = eng::RecordingAudioBackend::install();
        SoundManager::preloadSounds();
        recorder_->clear();
    }
    void TearDown() override {
        eng::AudioEngine::setBackend(nullptr);
        eng::KeyValueStore::openInMemory();
    }
    std::vector<std::string> played() const {
        std::vector<std::string> paths;
        for (const auto& call : recorder_->callsOf("play")) paths.push_back(call.path);
        return paths;
    }

    eng::RecordingAudioBackend* recorder_ = nullptr;
};

TEST_F(SoundManagerTest, PreloadFillsTheTableOnceAndKeepsTheMusicSilent) {
    SoundManager::preloadSounds();
    const std::vector<std::string> expected = {
        "sounds/card_move_0.mp3",      "sounds/card_move_1.mp3",    "sounds/card_move_2.mp3",
        "sounds/card_distribute.mp3",  "sounds/special_0.wav",      "sounds/special_1.wav",
        "sounds/applause.mp3",         "sounds/click.mp3",          "sounds/card_draw_0.mp3",
        "sounds/gift_accept.mp3",      "sounds/pass.mp3",           "sounds/dragging.mp3",
        "sounds/special_2.wav",        "sounds/card_move_bot_0.mp3", "sounds/notification_0.mp3",
        "sounds/bonus.mp3",            "sounds/gold.mp3",           "sounds/error.mp3",
        "sounds/queenspades.mp3"};
    EXPECT_EQ(SoundManager::soundTable(), expected);
    std::vector<std::string> preloaded;
    for (const auto& call : recorder_->callsOf("preload")) preloaded.push_back(call.path);
    EXPECT_EQ(preloaded, expected);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getEffectsVolume(), 0.9f);
    EXPECT_EQ(eng::AudioEngine::getBackgroundMusicVolume(), 0.f);
    EXPECT_TRUE(recorder_->callsOf("playMusic").empty());
}

TEST_F(SoundManagerTest, EachIndexPlaysItsFileAndOutOfRangeIndexesAreIgnored) {
    for (int i = 1; i < SoundManager::kSoundCount; ++i) SoundManager::playSound(static_cast<SoundNames>(i));
    std::vector<std::string> expected(SoundManager::soundTable().begin() + 1, SoundManager::soundTable().end());
    EXPECT_EQ(played(), expected);
    for (const auto& call : recorder_->callsOf("play")) {
        EXPECT_FALSE(call.loop);
        EXPECT_EQ(call.volume, 1.f);
        EXPECT_EQ(call.pitch, 1.f);
        EXPECT_EQ(call.pan, 0.f);
    }
    recorder_->clear();
    for (int bad : {-1, 19, 1000}) SoundManager::playSound(static_cast<SoundNames>(bad));
    EXPECT_TRUE(recorder_->calls().empty());
}

TEST_F(SoundManagerTest, TheCardMoveSoundIsOneOfThree) {
    Operations::setRandomSeed(99);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) SoundManager::playSound(SoundNames::CardMove);
    Operations::setRandomSource(nullptr);
    for (const std::string& path : played()) seen.insert(path);
    EXPECT_EQ(seen, (std::set<std::string>{"sounds/card_move_0.mp3", "sounds/card_move_1.mp3",
                                           "sounds/card_move_2.mp3"}));
}

TEST_F(SoundManagerTest, SoundIsOnOnlyWhenTheStoredValueIsOne) {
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
    EXPECT_EQ(played(), std::vector<std::string>{"sounds/click.mp3"});
}

}  // namespace
