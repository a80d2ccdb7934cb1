/*
 * Answers the game's static calls by matching class path, method name and signature, then passing
 * the arguments to the analytics log, the ad network or the notification store. start also puts a
 * wrapper around the application's spawner, so that opened addresses are logged and shown before
 * the former spawner runs. That wrapper refers to this object, so stop has to put the former
 * spawner back before the host goes away; the destructor does so too.
 */
#include "host/DesktopHost.h"

#include <cstdio>
#include <utility>

#include "engine/core/Application.h"
#include "engine/storage/FileUtils.h"
#include "host/HostBridge.h"
#include "host/HostToast.h"

namespace host {

namespace {

// A missing argument or one of another type reads as an empty string, so a short argument list
// cannot fail here. integer does the same with 0.
std::string text(const std::vector<Value>& args, std::size_t i) {
    const std::string* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : std::string();
}

int integer(const std::vector<Value>& args, std::size_t i) {
    const int* v = i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
    return v ? *v : 0;
}

// What a void method answers.
const std::optional<Value> kDone{std::in_place, std::monostate{}};

std::string writable(const char* name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

}  // namespace

DesktopHost::DesktopHost(Options options)
    : options_(std::move(options)),
      analytics_(writable("analytics.jsonl"), options_.verbose),
      notifications_(writable("notifications.json")),
      ads_(thread_, options_.ads) {}

DesktopHost::~DesktopHost() {
    // The thread's tasks are cancelled first, while the members they use still exist.
    thread_.cancelAll();
    stop();
}

void DesktopHost::stop() {
    // app_ is set only between start and stop, so a repeated stop, such as the destructor's after
    // an explicit one, changes nothing.
    if (app_) app_->setSpawner(previousSpawner_);
    app_ = nullptr;
}

void DesktopHost::start(eng::Application& app) {
    ads_.start();
    if (!options_.launchSource.empty()) {
        // The task runs on the host's thread after start may have returned, so it owns a copy of
        // the source. The game's native must be registered by then, or the call finds nothing to
        // run.
        thread_.post([source = options_.launchSource] {
            HostBridge::callNative(HostBridge::classPath("AppActivity"), "cameFromNotification", {source});
        });
    }
    app_ = &app;
    // Saved before the replacement below. A second start without a stop in between would save the
    // wrapper itself as the former spawner.
    previousSpawner_ = app.getSpawner();
    app.setSpawner([this, open = previousSpawner_](const std::vector<std::string>& argv) {
        // The address is taken from the second element; a shorter list is logged with an empty
        // one.
        const std::string address = argv.size() > 1 ? argv[1] : std::string();
        analytics_.logHostAction("openAddress", address);
        HostToast::show("Opening " + address);
        // Without a former spawner the result is false, though the address has still been logged
        // and shown.
        return open && open(argv);
    });
}

std::optional<Value> DesktopHost::callStatic(const std::string& classPath, const std::string& method,
                                             const std::string& signature, const std::vector<Value>& args) {
    using Kind = SimulatedAdNetwork::Kind;
    if (classPath == HostBridge::classPath("GoogleAnalyticsAdapter")) {
        // The signatures are JNI descriptors: this one takes three strings and four ints and
        // returns void, matching argument indexes 0 to 6 below.
        if (method == "logEvent" && signature == "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIII)V") {
            analytics_.logEvent(text(args, 0), text(args, 1), text(args, 2), integer(args, 3), integer(args, 4),
                                integer(args, 5), integer(args, 6));
            return kDone;
        }
        if (method == "logScreen" && signature == "(Ljava/lang/String;)V") {
            analytics_.logScreen(text(args, 0));
            return kDone;
        }
    } else if (classPath == HostBridge::classPath("AdMostAdsManager")) {
        if (signature == "()V" && (method == "showInterstitialAd" || method == "showRewardedAd")) {
            ads_.show(method == "showRewardedAd" ? Kind::Rewarded : Kind::Interstitial);
            return kDone;
        }
        // Z is the JNI code for boolean, so the answer has to be a bool value for callStaticBool
        // to accept it.
        if (signature == "()Z" && (method == "isInterstitialAdAvailable" || method == "isRewardedAdAvailable"))
            return Value{ads_.isAvailable(method == "isRewardedAdAvailable" ? Kind::Rewarded : Kind::Interstitial)};
    } else if (classPath == HostBridge::classPath("AppActivity")) {
        if (method == "showLocalNotification" && signature == "(Ljava/lang/String;II)V") {
            // The game passes text, delay in seconds, then id, while the store takes the id first.
            notifications_.schedule(integer(args, 2), text(args, 0), integer(args, 1));
            if (options_.verbose)
                std::printf("notification %d scheduled in %d s: %s\n", integer(args, 2), integer(args, 1),
                            text(args, 0).c_str());
            return kDone;
        }
        if (method == "cancelLocalNotification" && signature == "(I)V") {
            notifications_.cancel(integer(args, 0));
            return kDone;
        }
    }
    // Reached for an unknown class, and for a known class whose method or signature does not
    // match. It differs from kDone, which holds a value and so counts as an answered call.
    return std::nullopt;
}

}  // namespace host
