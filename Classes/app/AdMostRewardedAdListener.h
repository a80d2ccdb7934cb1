#pragma once

#include <string>

// Receives the rewarded-video events of the ad network, always on the engine thread.
class AdMostRewardedAdListener {
public:
    virtual void rewardedOnDismiss(std::string network) = 0;
    virtual void rewardedOnShow(std::string network) = 0;
    virtual void rewardedOnReady(std::string network) = 0;
    virtual void rewardedOnFail(int errorCode) = 0;
    virtual void rewardedOnComplete(std::string network) = 0;
    virtual void rewardedOnReward(int value) = 0;
    virtual void rewardedOnAdRevenuePaid(double revenue, std::string first, std::string second) = 0;

protected:
    ~AdMostRewardedAdListener() = default;
};
