#include "lobby/LobbyRewardedVideo.h"

#include <utility>

#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "widgets/IMListener.h"
#include "widgets/PlayerInfoLayer.h"

// The screen's part, shared with the tasks in flight so that they outlive the screen safely.
struct LobbyRewardedVideo::Side {
    Hooks hooks;
    // Kept when the screen goes: it touches no screen.
    std::function<void()> grantOffScreen;
    bool onScreen = false;
    // The events once the screen is gone (a late revenue report still gets logged).
    Events lastEvents;

    Events events() const { return onScreen && hooks.events ? hooks.events() : lastEvents; }
};

struct LobbyRewardedVideo::Request {
    std::shared_ptr<Side> owner;
    Events events;
    bool earned = false;
    bool dismissed = false;
    bool settled = false;
};

namespace {

constexpr float kLateRewardSeconds = 1.f;

void logAction(const LobbyRewardedVideo::Events& events, const std::string& action, const std::string& label) {
    ThirdPartyManager::getInstance()->logEvent(events.category, action, label, settings ? settings->level : -1, -1);
}

void toEngineThread(std::function<void()> task) {
    eng::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(task));
}

}  // namespace

LobbyRewardedVideo::LobbyRewardedVideo() : side_(std::make_shared<Side>()) {}

LobbyRewardedVideo::~LobbyRewardedVideo() {
    // The screen's own part is gone by now: its hooks are dropped without being called (a screen
    // that wants its last events kept calls stopShowingVideos() in its own destructor).
    side_->onScreen = false;
    side_->hooks = Hooks{};
}

std::shared_ptr<LobbyRewardedVideo::Request>& LobbyRewardedVideo::outstanding() {
    static std::shared_ptr<Request> request;
    return request;
}

void LobbyRewardedVideo::listenForVideos(Hooks hooks) {
    side_->grantOffScreen = hooks.grantOffScreen;
    side_->hooks = std::move(hooks);
    side_->onScreen = true;
    listenForAds();
}

void LobbyRewardedVideo::listenForChipVideos(std::unique_ptr<IMListener>& record, eng::Scene* scene, bool landscape,
                                             Events events) {
    record = std::make_unique<IMListener>();
    record->coinLabel = PlayerInfoLayer::coinLabel(scene);
    record->scene = scene;
    record->landscape = landscape;
    listenForVideos(Hooks{
        .events = [events = std::move(events)] { return events; },
        .grantOnScreen =
            [&record] {
                if (record) record->reward();
            },
        .grantOffScreen = [] { IMListener().reward(); },
        .afterDismiss = nullptr,
        .record = [&record] { return record.get(); },
    });
}

void LobbyRewardedVideo::showRewardedVideo() {
    auto request = std::make_shared<Request>();
    request->owner = side_;
    request->events = side_->events();
    outstanding() = std::move(request);
    ThirdPartyManager::getInstance()->showRewardedAdNow();
}

void LobbyRewardedVideo::stopShowingVideos() {
    if (!side_->onScreen) return;
    side_->lastEvents = side_->events();
    side_->onScreen = false;
    // The closures may hold the screen; the tasks keep the side alive without them.
    side_->hooks = Hooks{};
}

void LobbyRewardedVideo::post(std::function<void(Side&)> work) {
    toEngineThread([side = side_, work = std::move(work)] { work(*side); });
}

void LobbyRewardedVideo::settle(const std::shared_ptr<Request>& request) {
    request->settled = true;
    if (outstanding() == request) outstanding().reset();
    if (!request->earned) {
        logAction(request->events, request->events.cancelled, request->events.cancelled);
        return;
    }
    logAction(request->events, request->events.completed, request->events.completed);
    Side& owner = *request->owner;
    if (owner.onScreen)
        owner.hooks.grantOnScreen();
    else if (owner.grantOffScreen)
        owner.grantOffScreen();
}

void LobbyRewardedVideo::rewardedOnReward(int) {
    post([](Side&) {
        const std::shared_ptr<Request> request = outstanding();
        if (!request || request->settled) return;
        request->earned = true;
        // A reward reported just after the dismiss still counts.
        if (request->dismissed) settle(request);
    });
}

void LobbyRewardedVideo::rewardedOnDismiss(std::string) {
    post([](Side& listening) {
        const std::shared_ptr<Request> request = outstanding();
        if (request && !request->dismissed) {
            request->dismissed = true;
            if (request->earned) {
                settle(request);
            } else {
                // Networks may report the reward just after the dismiss: the video counts as
                // cancelled once a late reward had time to arrive.
                eng::Director::getInstance()->getScheduler()->scheduleOnce(
                    [request](float) {
                        if (!request->settled) settle(request);
                    },
                    request.get(), kLateRewardSeconds, false, "lateReward");
            }
        }
        if (listening.onScreen && listening.hooks.afterDismiss) listening.hooks.afterDismiss();
    });
}

void LobbyRewardedVideo::rewardedOnReady(std::string) {
    post([](Side& listening) {
        IMListener* record = listening.onScreen && listening.hooks.record ? listening.hooks.record() : nullptr;
        if (!record) return;
        for (eng::Node* button : record->adButtons)
            if (button) button->setOpacity(255);
    });
}

void LobbyRewardedVideo::rewardedOnAdRevenuePaid(double revenue, std::string, std::string) {
    post([revenue](Side& listening) {
        const Events events = listening.events();
        if (!events.category.empty()) logAction(events, events.revenue, revenueText(revenue));
    });
}
