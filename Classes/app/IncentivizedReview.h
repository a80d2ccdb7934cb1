#pragma once

#include <string>

class IncentivizedReviewListener;

namespace eng {
class Scene;
}

// Decides when to ask the player for a store rating: limits from the packaged
// "review_config.json", launches and good moments counted in the key-value store, a fresh
// start for every new version, and the player's answer remembered.
class IncentivizedReview {
public:
    // Created on the first call (which counts the launch); every call applies the new-version reset.
    static IncentivizedReview* getInstance();

    // The prompt rule, for a good moment (counted here unless `counted`: a won deal is counted
    // with the deal's books); with force the popup goes on the running scene without any rule.
    bool show(bool force, eng::Scene* scene, bool allowed, bool counted = false);
    void userChoseOption(bool rate);
    static void userMadeSignificantEvent(int count);
    // The Rate answer: recorded, then the store page opens (an empty address opens nothing).
    void rate();

    int launchLimit = 0;
    int userEventLimit = 0;
    int launchForReminding = 0;
    int reward = 0;
    std::string url;
    IncentivizedReviewListener* listener = nullptr;

    // Tests: forget the singleton so the next call reads the configuration and counts a launch.
    static void resetForTesting();

private:
    IncentivizedReview();
    void applyNewVersionReset();
    void addPopup(eng::Scene* scene);
};
