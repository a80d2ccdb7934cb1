/*
 * Connects the game to the host's analytics, the ads and the review prompt, and clears unused
 * pictures from memory on request. Events go to the host bridge first and then to an optional
 * sink. The clean-up relies on two pieces of state that sheet loading maintains, the recorded
 * sheet name and the in-progress flag, and afterwards reloads the common sheet and the recorded
 * one.
 */
#include "app/ThirdPartyManager.h"

#include <utility>

#include "Common/Operations.h"
#include "app/AdMostManager.h"
#include "app/IncentivizedReview.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/KeyValueStore.h"
#include "host/HostBridge.h"

namespace {
// JNI form of three strings and four ints returning void. The argument list in logEvent must keep
// this order and these types.
const char* const kLogEventSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIII)V";

std::string analyticsClass() { return host::HostBridge::classPath("GoogleAnalyticsAdapter"); }
}  // namespace

ThirdPartyManager* ThirdPartyManager::getInstance() {
    static ThirdPartyManager* instance = new ThirdPartyManager();
    return instance;
}

void ThirdPartyManager::logEvent(const std::string& category, const std::string& action, const std::string& label,
                                 int value, int secondValue) {
    // -1 means not looked up yet. On a new profile FIRST_TIME reads as 1 and is stored as 0, so
    // this run's events carry 1 (0 if USED_BEFORE is stored as 0) and the next run's carry 0.
    if (firstTimeCache == -1) {
        eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
        const int first = store->getIntegerForKey("FIRST_TIME", 1);
        if (first == 1) {
            store->setIntegerForKey("FIRST_TIME", 0);
            firstTimeCache = store->getIntegerForKey("USED_BEFORE", 1) != 0 ? 1 : 0;
        } else {
            firstTimeCache = first;
        }
    }
    // Events can be logged before the settings exist; the level is then sent as -1.
    const int level = settings ? settings->level : -1;
    host::HostBridge::callStaticVoid(analyticsClass(), "logEvent", kLogEventSignature,
                                     {category, action, label, value, firstTimeCache, level, secondValue});
    // The sink gets the caller's five values, without the first-time mark and the level.
    if (sink_) sink_({category, action, label, value, secondValue});
}

void ThirdPartyManager::logScreen(const std::string& name) {
    host::HostBridge::callStaticVoid(analyticsClass(), "logScreen", "(Ljava/lang/String;)V", {name});
    if (screenSink_) screenSink_(name);
}

void ThirdPartyManager::setSink(Sink sink) { sink_ = std::move(sink); }

void ThirdPartyManager::setScreenSink(std::function<void(const std::string&)> sink) { screenSink_ = std::move(sink); }

bool ThirdPartyManager::showInterstitialAdNow(bool force) {
    AdMostManager* ads = AdMostManager::getInstance();
    if (!ads->isInterstitialAdAvailable()) return false;
    // Draws above 75 skip the ad. With both ends included, 76 of the 101 possible values let it
    // through, about three in four; a forced call skips the draw.
    if (!force && Operations::getRandomNumber(0, 100) > 75) return false;
    ads->showInterstitialAd();
    return true;
}

bool ThirdPartyManager::isInterstitialAdAvailableNow() { return AdMostManager::getInstance()->isInterstitialAdAvailable(); }

void ThirdPartyManager::showRewardedAdNow() { AdMostManager::getInstance()->showRewardedAd(); }

bool ThirdPartyManager::isRewardedAdAvailableNow() { return AdMostManager::getInstance()->isRewardedAdAvailable(); }

// Registers this manager as the review prompt's listener, so that its rate, decline and show
// callbacks are logged as events here.
void ThirdPartyManager::preload() { IncentivizedReview::getInstance()->listener = this; }

bool ThirdPartyManager::showReview(eng::Scene* scene, bool allowed, bool counted) {
    return IncentivizedReview::getInstance()->show(false, scene, allowed, counted);
}

void ThirdPartyManager::reviewEvent(const char* label) {
    logEvent("REVIEW_EVENT", "REVIEW", label, settings ? settings->level : -1, -1);
}

void ThirdPartyManager::incentivizedReviewOnRate() { reviewEvent("ON_RATE"); }

void ThirdPartyManager::incentivizedReviewOnDecline() { reviewEvent("ON_DECLINE"); }

void ThirdPartyManager::incentivizedReviewOnShow() { reviewEvent("ON_DISPLAY"); }

void ThirdPartyManager::sendSourceOfAppLaunch() {
    if (sourceOfAppLaunch != "None") sourceOfAppLaunch = "None";
}

// The changed mark is only raised here, never lowered: going from one sheet to another and back
// still counts as a change until a clean-up runs.
void ThirdPartyManager::setImageFileName(const std::string& name) {
    if (name != imageFileName) imageFileNameChanged = true;
    imageFileName = name;
}

void ThirdPartyManager::loadImageFileName() {
    logEvent("MEMORY_EVENT", "MEMORY_CLEAR_IMAGE_FILE", imageFileName, 0, -1);
    // "None" stands for no recorded sheet, so there is nothing to reload; the event above is
    // logged either way.
    if (imageFileName != "None") Operations::ImageFileAdd(imageFileName);
}

void ThirdPartyManager::clearMemory() {
    logEvent("MEMORY_EVENT", "MEMORY_CLEAR_STARTED", "MEMORY_CLEAR_STARTED", 0, -1);
    // The clean-up changes the frame and texture caches, so it is handed to the engine thread
    // instead of running on the caller's.
    eng::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [this] { runMemoryCleanUp(); });
    logEvent("MEMORY_EVENT", "MEMORY_CLEAR_ENDED", "MEMORY_CLEAR_ENDED", 0, -1);
}

void ThirdPartyManager::runMemoryCleanUp() {
    // Nothing is cleared if no new sheet was recorded since the last clean-up, or while sheets are
    // being loaded or unloaded, when fresh frames may not be in use yet. The changed mark survives
    // such a refusal, so a later request can still do the work.
    if (!imageFileNameChanged || imageFileIsInProgress) {
        logEvent("MEMORY_EVENT", "MEMORY_CLEAR_NOTNEEDED", "MEMORY_CLEAR_NOTNEEDED", 0, -1);
        return;
    }
    // The reload below records the same name again, which is no change, so the mark stays down and
    // an immediate second request does nothing.
    imageFileNameChanged = false;
    // Frames go before textures, because a texture still held by a cached frame counts as used.
    eng::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    eng::TextureCache::getInstance()->removeUnusedTextures();
    logEvent("MEMORY_EVENT", "MEMORY_CLEAR_COMMON_FILE", "MEMORY_CLEAR_COMMON_FILE", 0, -1);
    // The removal may have taken frames that the screen needs again soon, so both sheets are
    // requested anew; those the cache still counts as loaded are skipped.
    Operations::ImageFileAdd("common-1.plist");
    loadImageFileName();
}
