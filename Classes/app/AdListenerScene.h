#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/AdMostInterstitalAdListener.h"
#include "app/AdMostRewardedAdListener.h"

// What every scene that listens for ads shares: it takes both listener slots of AdMostManager
// when it starts, gives each back when it goes unless a newer scene has taken it, and runs work
// it posts to the engine thread only while it is still alive, so a scene replaced in between is
// never touched. Handlers a scene does not override do nothing.
class AdListenerScene : public AdMostRewardedAdListener, public AdMostInterstitalAdListener {
public:
    void rewardedOnDismiss(std::string) override {}
    void rewardedOnShow(std::string) override {}
    void rewardedOnReady(std::string) override {}
    void rewardedOnFail(int) override {}
    void rewardedOnComplete(std::string) override {}
    void rewardedOnReward(int) override {}
    void rewardedOnAdRevenuePaid(double, std::string, std::string) override {}
    void interstitialOnDismiss(std::string) override {}
    void interstitialOnShow(std::string) override {}
    void interstitialOnReady(std::string) override {}
    void interstitialOnFail(int) override {}
    void interstitialOnComplete(std::string) override {}
    void interstitialOnClick(std::string) override {}
    void interstitialOnAdRevenuePaid(double, std::string, std::string) override {}

    /// The revenue as the ad events carry it: fixed point, six decimals.
    static std::string revenueText(double revenue);

protected:
    AdListenerScene();
    ~AdListenerScene();
    AdListenerScene(const AdListenerScene&) = delete;
    AdListenerScene& operator=(const AdListenerScene&) = delete;

    // Takes both listener slots.
    void listenForAds();
    // Runs `work` on the engine thread at the next frame, unless this scene is gone by then.
    void postWork(std::function<void()> work);

private:
    std::shared_ptr<bool> alive_;
};
