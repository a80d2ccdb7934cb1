#pragma once

#include <string>

class AdMostRewardedAdListener;
class AdMostInterstitalAdListener;

// The game's side of the ad network: the scene now listening for each kind of ad, and the four
// calls into the host. The pointers are read and written on the engine thread only.
class AdMostManager {
public:
    static AdMostManager* getInstance();

    void showInterstitialAd();
    void showRewardedAd();
    bool isRewardedAdAvailable();
    bool isInterstitialAdAvailable();

    // Not owned; set by a listening scene when it starts, cleared by it when it goes.
    AdMostRewardedAdListener* rewardedListener = nullptr;
    AdMostInterstitalAdListener* interstitialListener = nullptr;

    static std::string classPath();

private:
    AdMostManager() = default;
};
