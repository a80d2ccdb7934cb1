/*
 * Forwards each ad request to a static host method through HostBridge, building the class path
 * anew for every call. The signatures follow JNI: "()V" takes nothing and returns void, "()Z"
 * takes nothing and returns a boolean.
 */
#include "app/AdMostManager.h"

#include "host/HostBridge.h"

AdMostManager* AdMostManager::getInstance() {
    static AdMostManager manager;
    return &manager;
}

std::string AdMostManager::classPath() { return host::HostBridge::classPath("AdMostAdsManager"); }

void AdMostManager::showInterstitialAd() { host::HostBridge::callStaticVoid(classPath(), "showInterstitialAd", "()V"); }

void AdMostManager::showRewardedAd() { host::HostBridge::callStaticVoid(classPath(), "showRewardedAd", "()V"); }

bool AdMostManager::isRewardedAdAvailable() {
    return host::HostBridge::callStaticBool(classPath(), "isRewardedAdAvailable", "()Z");
}

bool AdMostManager::isInterstitialAdAvailable() {
    return host::HostBridge::callStaticBool(classPath(), "isInterstitialAdAvailable", "()Z");
}
