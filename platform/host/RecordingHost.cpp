/*
 * Keeps a table of answers keyed by class, method and signature, and a log of calls. callStatic()
 * logs first and looks up second, so a call to a method nobody provided still shows in the log.
 * Nothing here locks, so the table and the log must not be used from two threads at once.
 */
#include "host/RecordingHost.h"

#include "host/HostBridge.h"

namespace host {

void RecordingHost::provide(const std::string& className, const std::string& method, const std::string& signature,
                            Value result) {
    methods_[{className, method, signature}] = std::move(result);
}

void RecordingHost::provideAll() {
    provide("AdMostAdsManager", "showInterstitialAd", "()V");
    provide("AdMostAdsManager", "showRewardedAd", "()V");
    provide("AdMostAdsManager", "isRewardedAdAvailable", "()Z", true);
    provide("AdMostAdsManager", "isInterstitialAdAvailable", "()Z", true);
    provide("GoogleAnalyticsAdapter", "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIII)V");
    provide("GoogleAnalyticsAdapter", "logScreen", "(Ljava/lang/String;)V");
    provide("AppActivity", "showLocalNotification", "(Ljava/lang/String;II)V");
    provide("AppActivity", "cancelLocalNotification", "(I)V");
}

void RecordingHost::remove(const std::string& className, const std::string& method) {
    for (auto it = methods_.begin(); it != methods_.end();) {
        // The signature is not compared, so every overload of the name goes.
        if (std::get<0>(it->first) == className && std::get<1>(it->first) == method)
            it = methods_.erase(it);
        else
            ++it;
    }
}

std::optional<Value> RecordingHost::callStatic(const std::string& classPath, const std::string& method,
                                               const std::string& signature, const std::vector<Value>& args) {
    const std::string prefix = HostBridge::packagePath() + "/";
    // With the package "org/hearts/game", the path "org/hearts/game/AppActivity" is logged as
    // "AppActivity"; a path outside the package stays whole.
    const std::string className =
        classPath.compare(0, prefix.size(), prefix) == 0 ? classPath.substr(prefix.size()) : classPath;
    calls_.push_back({className, method, signature, args});
    auto it = methods_.find({className, method, signature});
    if (it == methods_.end()) return std::nullopt;
    // A void method answers a filled optional holding monostate, which a caller can tell from the
    // nullopt of a missing one.
    return it->second;
}

std::vector<RecordingHost::Call> RecordingHost::callsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

}  // namespace host
