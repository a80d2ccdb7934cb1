#pragma once

#include <string>

// Receives the interstitial events of the ad network, always on the engine thread.
class AdMostInterstitalAdListener {
public:
    virtual void interstitialOnDismiss(std::string network) = 0;
    virtual void interstitialOnShow(std::string network) = 0;
    virtual void interstitialOnReady(std::string network) = 0;
    virtual void interstitialOnFail(int errorCode) = 0;
    virtual void interstitialOnComplete(std::string network) = 0;
    virtual void interstitialOnClick(std::string network) = 0;
    virtual void interstitialOnAdRevenuePaid(double revenue, std::string first, std::string second) = 0;

protected:
    ~AdMostInterstitalAdListener() = default;
};
