/*
 * Plays each script as one task on the host thread, handing its callbacks in order to the game's
 * natives through HostBridge. Scripts start from raise() or from callStatic(), which looks for
 * triggers after the base class has recorded and answered the call. Names of natives that were not
 * found are collected under a mutex, because the host thread adds them while another thread may be
 * reading.
 */
#include "host/ScriptedAdHost.h"

#include "host/HostBridge.h"

namespace host {

ScriptedAdHost::ScriptedAdHost() { provideAll(); }

void ScriptedAdHost::raise(Script script) {
    // One task for the whole script, so the callbacks of two scripts never interleave.
    thread_.post([this, script = std::move(script)] {
        for (const Callback& c : script) {
            if (!HostBridge::callNative(HostBridge::classPath(c.className), c.method, c.args)) {
                std::lock_guard<std::mutex> lock(missingMutex_);
                missing_.push_back(c.className + "." + c.method);
            }
        }
    });
}

void ScriptedAdHost::raiseWhenCalled(const std::string& method, Script script) {
    triggers_.emplace_back(method, std::move(script));
}

std::optional<Value> ScriptedAdHost::callStatic(const std::string& classPath, const std::string& method,
                                                const std::string& signature, const std::vector<Value>& args) {
    std::optional<Value> result = RecordingHost::callStatic(classPath, method, signature, args);
    // A method that does not exist starts no script, so after remove() of "showRewardedAd" its
    // trigger stays silent.
    if (result) {
        for (const auto& [trigger, script] : triggers_)
            if (trigger == method) raise(script);
    }
    return result;
}

std::vector<std::string> ScriptedAdHost::missingNatives() const {
    std::lock_guard<std::mutex> lock(missingMutex_);
    return missing_;
}

ScriptedAdHost::Script ScriptedAdHost::rewardedSequence(int reward) {
    return {{"AdMostAdsManager", "rewardedOnShow", {std::string("rewarded")}},
            {"AdMostAdsManager", "rewardedOnComplete", {std::string("rewarded")}},
            {"AdMostAdsManager", "rewardedOnReward", {reward}},
            {"AdMostAdsManager", "rewardedOnDismiss", {std::string("rewarded")}}};
}

ScriptedAdHost::Script ScriptedAdHost::interstitialSequence() {
    return {{"AdMostAdsManager", "interstitialOnShow", {std::string("interstitial")}},
            {"AdMostAdsManager", "interstitialOnComplete", {std::string("interstitial")}},
            {"AdMostAdsManager", "interstitialOnDismiss", {std::string("interstitial")}}};
}

}  // namespace host
