/*
 * Takes each kind of ad through a cycle of load, show and dismiss. load() posts a delayed task
 * that marks the kind available, show() uses that up and puts an overlay on the scene, and the
 * overlay's dismissal starts the next load. The availability flags are set on the host thread and
 * read by the game's calls on the engine thread, so mutex_ guards them.
 */
#include "host/SimulatedAdNetwork.h"

#include <climits>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "host/AdOverlay.h"
#include "host/HostBridge.h"
#include "host/HostThread.h"

namespace host {

// Matches the exact lower-case words; any other text returns false and leaves mode as it was.
bool SimulatedAdNetwork::parseMode(const std::string& text, Mode& mode) {
    if (text == "on") mode = Mode::On;
    else if (text == "off") mode = Mode::Off;
    else if (text == "fail") mode = Mode::Fail;
    else if (text == "slow") mode = Mode::Slow;
    else return false;
    return true;
}

SimulatedAdNetwork::SimulatedAdNetwork(HostThread& thread, Mode mode) : thread_(thread), mode_(mode) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    if (!overlay_) return;
    // The overlay's callbacks capture this network, so they are dropped before it goes.
    overlay_->forgetCallbacks();
    if (overlay_->getParent()) overlay_->removeFromParent();
}

std::chrono::milliseconds SimulatedAdNetwork::loadTime() const {
    return std::chrono::milliseconds(mode_ == Mode::Slow ? 8000 : 1500);
}

void SimulatedAdNetwork::start() {
    load(Kind::Interstitial);
    load(Kind::Rewarded);
}

void SimulatedAdNetwork::load(Kind kind) {
    if (mode_ == Mode::Off) return;
    thread_.post(
        [this, kind] {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                available_[static_cast<int>(kind)] = true;
            }
            raise(kind, "OnReady");
        },
        loadTime());
}

bool SimulatedAdNetwork::isAvailable(Kind kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return available_[static_cast<int>(kind)];
}

void SimulatedAdNetwork::raise(Kind kind, const char* event, bool withCode, int code) {
    // The kind's prefix and the event make the native's name: "rewarded" and "OnReady" give
    // "rewardedOnReady". The task holds its own copies of name and arguments.
    const std::string method = std::string(prefix(kind)) + event;
    std::vector<Value> args;
    if (withCode)
        args.emplace_back(code);
    else
        args.emplace_back(std::string("simulated"));
    // Raised on the host thread, as a real network's callbacks are.
    thread_.post([method, args] { HostBridge::callNative(HostBridge::classPath("AdMostAdsManager"), method, args); });
}

void SimulatedAdNetwork::show(Kind kind) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        bool& available = available_[static_cast<int>(kind)];
        // An ad asked for while another is on screen fails but keeps its availability for later.
        if (!available || overlay_) {
            // raise() only posts, so the game's callback does not run under this lock.
            raise(kind, "OnFail", true, kErrorNotReady);
            return;
        }
        available = false;
    }
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (mode_ == Mode::Fail || !scene) {
        raise(kind, "OnFail", true, kErrorShowFailed);
        // The failed show has already used the ad up, so a new load begins.
        load(kind);
        return;
    }
    const bool rewarded = kind == Kind::Rewarded;
    overlay_ = AdOverlay::create(
        rewarded, countdownSeconds(kind),
        [this, kind, rewarded] {
            raise(kind, "OnComplete");
            if (rewarded) raise(kind, "OnReward", true, 1);
        },
        [this, kind] {
            raise(kind, "OnDismiss");
            // Cleared so that the next show() is not refused for an ad still on screen.
            overlay_ = nullptr;
            load(kind);
        });
    // Posted before the overlay joins the scene, which puts it ahead of the complete and dismiss
    // callbacks in the host thread's queue.
    raise(kind, "OnShow");
    scene->addChild(overlay_.get(), INT_MAX);
}

}  // namespace host
