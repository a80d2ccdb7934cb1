#pragma once
// The rewarded-video half of every lobby screen (main menu, wheel, market, room list). A screen
// asks for a video with showRewardedVideo(); the network's events reach the screen that listens
// when they arrive, and each operation below only posts its work to the engine thread once
// more. The reward marks the video as earned and the dismiss grants it; a video dismissed
// without its reward counts as cancelled once a reward reported late had time to arrive.
//
// One video plays at a time, so the video asked for is the lobby's, not the screen's: the two
// hops to the engine thread leave a frame in which a tap can take the player to another screen,
// and a video watched to the end is still granted then, through the grant that touches no
// screen. Events no lobby screen asked for (the table's own videos, a late report) grant
// nothing, so the table's markers in "increasecoin" never reach the chips.

#include <functional>
#include <memory>
#include <string>

#include "app/AdListenerScene.h"

class IMListener;
namespace eng {
class Scene;
}

class LobbyRewardedVideo : public AdListenerScene {
public:
    /// What a screen reports (category "…_EVENT", label = action, the level, -1).
    struct Events {
        std::string category;
        std::string completed;
        std::string cancelled;
        std::string revenue;
    };
    /// What a screen does with its videos. Only `events` and the two grants are required.
    struct Hooks {
        /// The events of the screen's current offer (the main menu's follow its purpose).
        std::function<Events()> events;
        /// Grants an earned video while the screen is still shown.
        std::function<void()> grantOnScreen;
        /// Grants an earned video after the screen was left; must not touch the screen.
        std::function<void()> grantOffScreen;
        /// After every dismiss while the screen is shown (refreshes the offer).
        std::function<void()> afterDismiss;
        /// The record whose ad buttons come back to full opacity when a video is ready.
        std::function<IMListener*()> record;
    };

    void rewardedOnDismiss(std::string) override;
    void rewardedOnReady(std::string) override;
    void rewardedOnReward(int) override;
    void rewardedOnAdRevenuePaid(double revenue, std::string, std::string) override;

protected:
    LobbyRewardedVideo();
    ~LobbyRewardedVideo();

    /// Takes the ad listener slots with these hooks.
    void listenForVideos(Hooks hooks);
    /// The chip video of a screen that offers chips when the balance runs short: makes the
    /// screen's record (its chip label, scene and orientation) and listens with it; the reward
    /// goes through the record on the screen and through a fresh one after it.
    void listenForChipVideos(std::unique_ptr<IMListener>& record, eng::Scene* scene, bool landscape, Events events);
    /// Records the request and asks the network for the video.
    void showRewardedVideo();
    /// The screen is being left (or destroyed: call it from the screen's destructor): its hooks
    /// are never called again, its video is granted off screen.
    void stopShowingVideos();

private:
    struct Side;
    struct Request;
    static std::shared_ptr<Request>& outstanding();
    /// Ends the request: grants an earned video (on the screen or off it) or logs the cancel.
    static void settle(const std::shared_ptr<Request>& request);
    void post(std::function<void(Side&)> work);

    std::shared_ptr<Side> side_;
};
