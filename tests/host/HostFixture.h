#pragma once
// Shared by the host tests: an engine with a private profile, the game's natives exported and
// a scripted host installed; and a listener scene that writes down what reaches it.

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AdListenerScene.h"
#include "engine/scene/Node.h"
#include "host/ScriptedAdHost.h"
#include "support/EngineTest.h"
#include "support/InMemoryProfile.h"

class HostTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Lets the host thread finish, then runs frames so posted work gets its turn.
    void deliver(int frames = 2);

    std::unique_ptr<InMemoryProfile> profile;
    std::shared_ptr<host::ScriptedAdHost> scripted;
};

// A listening scene: records each event (with the thread it arrived on) in a shared log, and
// posts follow-up work for the reward the way the game's scenes do.
class ListenerNode : public eng::Node, public AdListenerScene {
public:
    struct Entry {
        std::string text;
        std::thread::id thread;
    };
    using Log = std::vector<Entry>;

    ListenerNode(std::string name, std::shared_ptr<Log> log) : name_(std::move(name)), log_(std::move(log)) {}
    using AdListenerScene::listenForAds;

    void rewardedOnShow(std::string) override { note("rewardedOnShow"); }
    void rewardedOnComplete(std::string) override { note("rewardedOnComplete"); }
    void rewardedOnReward(int value) override {
        note("rewardedOnReward " + std::to_string(value));
        postWork([this] { note("credited"); });
    }
    void rewardedOnDismiss(std::string) override { note("rewardedOnDismiss"); }
    void rewardedOnFail(int code) override { note("rewardedOnFail " + std::to_string(code)); }
    void interstitialOnShow(std::string) override { note("interstitialOnShow"); }
    void interstitialOnComplete(std::string) override { note("interstitialOnComplete"); }
    void interstitialOnDismiss(std::string) override { note("interstitialOnDismiss"); }
    void interstitialOnFail(int code) override { note("interstitialOnFail " + std::to_string(code)); }
    void interstitialOnAdRevenuePaid(double revenue, std::string a, std::string b) override {
        note("revenue " + std::to_string(revenue) + " " + a + " " + b);
    }

private:
    void note(const std::string& what) { log_->push_back({name_ + ": " + what, std::this_thread::get_id()}); }

    std::string name_;
    std::shared_ptr<Log> log_;
};

std::vector<std::string> texts(const ListenerNode::Log& log);
