/*
 * Puts a scripted ad host behind the table and collects the analytics events in a vector. Script
 * entries run on the host's thread, so raise() waits for the host to go idle and then steps the
 * engine, which lets the work they queued take effect before a test checks it.
 */
#include "AdTableScene.h"

#include <algorithm>

#include "app/NativeCallbacks.h"
#include "host/HostBridge.h"

void AdTableScene::SetUp() {
    TableScene::SetUp();
    host::HostBridge::clearNatives();
    NativeCallbacks::registerAll();
    ads = std::make_shared<host::ScriptedAdHost>();
    host::HostBridge::setHost(ads);
    ThirdPartyManager::getInstance()->setSink([this](const ThirdPartyManager::Event& e) { events.push_back(e); });
}

void AdTableScene::TearDown() {
    // Waiting first keeps a late callback from reaching a table that is being torn down.
    ads->waitIdle();
    TableScene::TearDown();
    host::HostBridge::setHost(nullptr);
    ads.reset();
    // The sink captured this fixture, so it must not outlive it.
    ThirdPartyManager::getInstance()->setSink(nullptr);
}

void AdTableScene::raise(const std::vector<std::string>& methods) {
    host::ScriptedAdHost::Script script;
    for (const std::string& method : methods) {
        std::vector<host::Value> args{std::string("ad")};
        if (method == "rewardedOnReward" || method == "rewardedOnFail" || method == "interstitialOnFail") args = {1};
        if (method.ends_with("OnAdRevenuePaid")) args = {std::string("net"), std::string("unit"), 0.0125};
        script.push_back({"AdMostAdsManager", method, args});
    }
    ads->raise(script);
    ads->waitIdle();
    step(2);
}

int AdTableScene::count(const std::string& action) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.action == action; }));
}
