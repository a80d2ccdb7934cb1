#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/IncentivizedReviewListener.h"

namespace eng {
class Scene;
}

// The game's one door to the host's services other than the raw ad calls: analytics, the
// interstitial policy and rewarded videos, the store-rating prompt, the launch source and the
// memory clean-up. Engine thread only. Every event also goes to a replaceable sink, which tests
// read.
class ThirdPartyManager : public IncentivizedReviewListener {
public:
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        int value = 0;
        int secondValue = 0;
    };
    using Sink = std::function<void(const Event&)>;

    static ThirdPartyManager* getInstance();

    void logEvent(const std::string& category, const std::string& action, const std::string& label, int value,
                  int secondValue);
    void logScreen(const std::string& name);
    // An empty sink drops events.
    void setSink(Sink sink);
    void setScreenSink(std::function<void(const std::string&)> sink);

    // Ads: an available interstitial is shown when forced, else for 76 of 101 draws.
    bool showInterstitialAdNow(bool force);
    bool isInterstitialAdAvailableNow();
    void showRewardedAdNow();
    bool isRewardedAdAvailableNow();

    // Store-rating prompt.
    void preload();
    bool showReview(eng::Scene* scene, bool allowed, bool counted = false);
    void incentivizedReviewOnRate() override;
    void incentivizedReviewOnDecline() override;
    void incentivizedReviewOnShow() override;

    // Game services: there are none on this platform; every call does nothing.
    virtual void onConnectionStatusChanged(int) {}
    virtual void onScoreSubmitted(const std::string&, std::int64_t, bool, bool, bool) {}
    virtual void onMyScore(const std::string&, int, int, std::int64_t) {}
    virtual void onMyScoreError(const std::string&, int, int, int, const std::string&) {}
    virtual void onPlayerCenteredScores(const std::string&, int, int, const std::string&) {}
    virtual void onPlayerCenteredScoresError(const std::string&, int, int, int, const std::string&) {}
    virtual void onIncrementalAchievementUnlocked(const std::string&) {}
    virtual void onIncrementalAchievementStep(const std::string&, double) {}
    virtual void onIncrementalAchievementStepError(const std::string&, int, int, const std::string&) {}
    virtual void onAchievementUnlocked(const std::string&, bool) {}
    virtual void onAchievementUnlockError(const std::string&, int, const std::string&) {}
    virtual void onAchievementsLoaded(bool, const std::string&) {}
    virtual void onSetSteps(const std::string&, int) {}
    virtual void onSetStepsError(const std::string&, int, int, const std::string&) {}
    virtual void onReveal(const std::string&) {}
    virtual void onRevealError(const std::string&, int, const std::string&) {}
    bool isSignedIn() { return false; }
    void signIn() {}
    void signOut() {}
    void submitAchievement(const std::string&) {}
    void submitScoreToLeaderBoard(const std::string&, int) {}
    void showLeaderboard(const std::string&) {}
    void showAchievements() {}

    // Launch source, as the host reported it.
    void setSourceOfAppLaunch(const std::string& source) { sourceOfAppLaunch = source; }
    void sendSourceOfAppLaunch();

    // Sprite-sheet bookkeeping for the memory clean-up: the last screen sheet loaded, whether
    // it changed since the last clean-up, and whether a load or unload is under way.
    void setImageFileName(const std::string& name);
    const std::string& getImageFileName() const { return imageFileName; }
    void setImageFileNameChanged(bool changed) { imageFileNameChanged = changed; }
    bool getImageFileNameChanged() const { return imageFileNameChanged; }
    void setImageFileIsInProgress(bool inProgress) { imageFileIsInProgress = inProgress; }
    bool getImageFileIsInProgress() const { return imageFileIsInProgress; }
    void loadImageFileName();
    // The host asked to free memory (already on the engine thread): reports, then posts the
    // clean-up itself to a later frame.
    void clearMemory();

    std::string sourceOfAppLaunch = "None";
    std::string imageFileName = "None";
    bool imageFileNameChanged = true;
    bool imageFileIsInProgress = false;
    // The first-use flag sent with every event; -1 until worked out.
    int firstTimeCache = -1;

private:
    ThirdPartyManager() = default;
    virtual ~ThirdPartyManager() = default;
    void reviewEvent(const char* label);
    void runMemoryCleanUp();

    Sink sink_;
    std::function<void(const std::string&)> screenSink_;
};
