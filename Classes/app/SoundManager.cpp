#include "app/SoundManager.h"

#include "Common/Operations.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/KeyValueStore.h"

namespace {

std::vector<std::string> g_soundTable;

constexpr const char* kSoundFiles[SoundManager::kSoundCount] = {
    "sounds/card_move_0.mp3",     "sounds/card_move_1.mp3",  "sounds/card_move_2.mp3",
    "sounds/card_distribute.mp3", "sounds/special_0.wav",    "sounds/special_1.wav",
    "sounds/applause.mp3",        "sounds/click.mp3",        "sounds/card_draw_0.mp3",
    "sounds/gift_accept.mp3",     "sounds/pass.mp3",         "sounds/dragging.mp3",
    "sounds/special_2.wav",       "sounds/card_move_bot_0.mp3", "sounds/notification_0.mp3",
    "sounds/bonus.mp3",           "sounds/gold.mp3",         "sounds/error.mp3",
    "sounds/queenspades.mp3",
};

}  // namespace

SoundManager::SoundManager() {
    applyStoredSound();
    eng::AudioEngine::setBackgroundMusicVolume(0.f);
    eng::AudioEngine::stopBackgroundMusic(false);
}

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

void SoundManager::applyStoredSound() {
    soundOn = eng::KeyValueStore::getInstance()->getIntegerForKey("sound", 1) == 1;
    eng::AudioEngine::setEffectsVolume(soundOn ? 0.9f : 0.f);
}

const std::vector<std::string>& SoundManager::soundTable() { return g_soundTable; }

void SoundManager::playSound(SoundNames n) {
    if (!instance().soundOn) return;
    int index = static_cast<int>(n);
    if (index < 0 || static_cast<size_t>(index) >= g_soundTable.size()) return;
    if (n == SoundNames::CardMove) index = Operations::getRandomNumber(0, 2);
    eng::AudioEngine::play2d(g_soundTable[static_cast<size_t>(index)], false, 1.f, 1.f, 0.f);
}

void SoundManager::preloadSounds() {
    if (g_soundTable.empty()) g_soundTable.assign(std::begin(kSoundFiles), std::end(kSoundFiles));
    // The device opens now, with the buttons' click decoded for the menu's first tap. The other
    // effects belong to the table and the rewards; each is decoded when it first plays (a few
    // kilobytes, well within the frame that plays it) instead of all of them at every start.
    eng::AudioEngine::preload(g_soundTable[static_cast<std::size_t>(SoundNames::Click)]);
    toggleSound();
    toggleBackGroundMusic();
}

bool SoundManager::toggleSound() {
    SoundManager& manager = instance();
    manager.applyStoredSound();
    return !manager.soundOn;
}

bool SoundManager::toggleBackGroundMusic() {
    instance().musicOn = false;
    eng::AudioEngine::setBackgroundMusicVolume(0.f);
    eng::AudioEngine::stopBackgroundMusic(false);
    return true;
}

bool SoundManager::isSoundClosed() { return !instance().soundOn; }

void SoundManager::startBackGroundMusic() {
    instance();
    eng::AudioEngine::setBackgroundMusicVolume(0.15f);
}

void SoundManager::stopBackGroundMusic() {
    instance();
    eng::AudioEngine::setBackgroundMusicVolume(0.f);
    eng::AudioEngine::stopBackgroundMusic(false);
}

// Effect ids are not kept, so stopping "the" playing effect stops every effect.
void SoundManager::stopPlayingSound() {
    instance();
    eng::AudioEngine::stopAll();
}
