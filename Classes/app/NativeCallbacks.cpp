/*
 * Connects events raised by the host to the ad listeners and the third-party manager. registerAll
 * gives the bridge one handler per event; a handler pulls typed values out of the argument list
 * and captures them by copy in a task for the engine's scheduler. When an ad task runs, toRewarded
 * or toInterstitial looks up the listener and delivers the call, or drops the event if none is
 * set.
 */
#include "app/NativeCallbacks.h"

#include <string>
#include <utility>
#include <vector>

#include "app/AdMostInterstitalAdListener.h"
#include "app/AdMostManager.h"
#include "app/AdMostRewardedAdListener.h"
#include "app/ThirdPartyManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "host/HostBridge.h"

namespace {

using host::Value;
using Args = std::vector<Value>;

// A missing or null string arrives as an empty text, a missing number as 0.
std::string text(const Args& args, std::size_t i) {
    // get_if yields null for a value of another type, so a number in this place reads as empty
    // text instead of throwing.
    const std::string* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : std::string();
}

// Nothing is converted: a double of 3.0 in this place reads as 0.
int integer(const Args& args, std::size_t i) {
    const int* v = i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
    return v ? *v : 0;
}

double real(const Args& args, std::size_t i) {
    if (i >= args.size()) return 0.0;
    if (const double* d = std::get_if<double>(&args[i])) return *d;
    // A whole amount may arrive as an int, so 2 is accepted and returned as 2.0.
    if (const int* v = std::get_if<int>(&args[i])) return *v;
    return 0.0;
}

// The task may run after the host's call has returned, so it must own what it uses; a captured
// reference to the argument list could dangle.
void toEngine(std::function<void()> task) {
    eng::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(task));
}

// The listener is read when the task runs, not when the host raised the event.
void toRewarded(std::function<void(AdMostRewardedAdListener*)> deliver) {
    toEngine([deliver = std::move(deliver)] {
        // If the listener is gone by now, the event is lost; it is not kept for the next listener.
        if (AdMostRewardedAdListener* l = AdMostManager::getInstance()->rewardedListener) deliver(l);
    });
}

// Takes the same route as toRewarded but has its own listener pointer, so the two kinds of ad can
// be heard by different objects.
void toInterstitial(std::function<void(AdMostInterstitalAdListener*)> deliver) {
    toEngine([deliver = std::move(deliver)] {
        if (AdMostInterstitalAdListener* l = AdMostManager::getInstance()->interstitialListener) deliver(l);
    });
}

// Registers under the ad manager's class path; the method text is the name under which the host
// raises the event, so it must match exactly.
void ads(const char* method, host::HostBridge::NativeMethod fn) {
    host::HostBridge::registerNative(AdMostManager::classPath(), method, std::move(fn));
}

}  // namespace

void NativeCallbacks::registerAll() {
    // The revenue reports carry two Strings and then the double; listeners get the double first.
    ads("interstitialOnDismiss", [](const Args& a) {
        // The init-capture copies the text now, while `a` is still valid, and only the inner
        // lambda travels to the engine thread. The other handlers that take arguments follow this
        // pattern.
        toInterstitial([s = text(a, 0)](AdMostInterstitalAdListener* l) { l->interstitialOnDismiss(s); });
    });
    ads("interstitialOnShow", [](const Args& a) {
        toInterstitial([s = text(a, 0)](AdMostInterstitalAdListener* l) { l->interstitialOnShow(s); });
    });
    ads("interstitialOnReady", [](const Args& a) {
        toInterstitial([s = text(a, 0)](AdMostInterstitalAdListener* l) { l->interstitialOnReady(s); });
    });
    ads("interstitialOnFail", [](const Args& a) {
        // A failure carries a number where the neighbouring events carry text, so it has to be
        // read with integer().
        toInterstitial([v = integer(a, 0)](AdMostInterstitalAdListener* l) { l->interstitialOnFail(v); });
    });
    ads("interstitialOnComplete", [](const Args& a) {
        toInterstitial([s = text(a, 0)](AdMostInterstitalAdListener* l) { l->interstitialOnComplete(s); });
    });
    ads("interstitialOnClick", [](const Args& a) {
        toInterstitial([s = text(a, 0)](AdMostInterstitalAdListener* l) { l->interstitialOnClick(s); });
    });
    ads("interstitialOnAdRevenuePaid", [](const Args& a) {
        // Positions matter: 0 and 1 are read as text and 2 as the number. Reading position 0 as a
        // number would give 0.0.
        toInterstitial([s1 = text(a, 0), s2 = text(a, 1), r = real(a, 2)](AdMostInterstitalAdListener* l) {
            l->interstitialOnAdRevenuePaid(r, s1, s2);
        });
    });
    ads("rewardedOnDismiss", [](const Args& a) {
        toRewarded([s = text(a, 0)](AdMostRewardedAdListener* l) { l->rewardedOnDismiss(s); });
    });
    ads("rewardedOnShow", [](const Args& a) {
        toRewarded([s = text(a, 0)](AdMostRewardedAdListener* l) { l->rewardedOnShow(s); });
    });
    ads("rewardedOnReady", [](const Args& a) {
        toRewarded([s = text(a, 0)](AdMostRewardedAdListener* l) { l->rewardedOnReady(s); });
    });
    ads("rewardedOnComplete", [](const Args& a) {
        toRewarded([s = text(a, 0)](AdMostRewardedAdListener* l) { l->rewardedOnComplete(s); });
    });
    ads("rewardedOnFail", [](const Args& a) {
        toRewarded([v = integer(a, 0)](AdMostRewardedAdListener* l) { l->rewardedOnFail(v); });
    });
    ads("rewardedOnReward", [](const Args& a) {
        // A reward event without a number still reaches the listener, with 0.
        toRewarded([v = integer(a, 0)](AdMostRewardedAdListener* l) { l->rewardedOnReward(v); });
    });
    ads("rewardedOnAdRevenuePaid", [](const Args& a) {
        toRewarded([s1 = text(a, 0), s2 = text(a, 1), r = real(a, 2)](AdMostRewardedAdListener* l) {
            l->rewardedOnAdRevenuePaid(r, s1, s2);
        });
    });

    // The two events below belong to the activity's class and not to the ad manager's, so they are
    // registered directly and not through ads().
    const std::string activity = host::HostBridge::classPath("AppActivity");
    host::HostBridge::registerNative(activity, "cameFromNotification", [](const Args& a) {
        // No listener is involved here; the manager is fetched inside the task, hence on the
        // engine thread.
        toEngine([s = text(a, 0)] { ThirdPartyManager::getInstance()->setSourceOfAppLaunch(s); });
    });
    host::HostBridge::registerNative(activity, "clearMemoryOfGame", [](const Args&) {
        toEngine([] { ThirdPartyManager::getInstance()->clearMemory(); });
    });
}
