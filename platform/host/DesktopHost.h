#pragma once
// The host program on a Linux desktop, standing in for the phone's activity, ad manager and
// analytics adapter: analytics go to a JSON-lines file, ads to a simulated network drawn by
// the engine, reminders to a JSON file; addresses the game opens are recorded and shown.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "host/AnalyticsLog.h"
#include "host/Host.h"
#include "host/HostThread.h"
#include "host/NotificationStore.h"
#include "host/SimulatedAdNetwork.h"

namespace host {

/// The desktop's host: answers the game's static calls and raises its callbacks from a thread.
class DesktopHost : public Host {
public:
    /// What the command line asked of the host.
    struct Options {
        bool verbose = false;
        SimulatedAdNetwork::Mode ads = SimulatedAdNetwork::Mode::On;
        /// Non-empty: the game starts as if opened this way (e.g. "notification").
        std::string launchSource;
    };

    /// Files go to the engine's writable directory.
    explicit DesktopHost(Options options);
    ~DesktopHost() override;

    /// After the game has exported its natives: starts the ads loading, reports the launch
    /// source and watches the addresses `app` opens.
    void start(eng::Application& app);

    /// Gives the application its own way of opening addresses back.
    void stop();

    std::optional<Value> callStatic(const std::string& classPath, const std::string& method,
                                    const std::string& signature, const std::vector<Value>& args) override;

    AnalyticsLog& analytics() { return analytics_; }
    NotificationStore& notifications() { return notifications_; }
    SimulatedAdNetwork& ads() { return ads_; }
    HostThread& thread() { return thread_; }

private:
    Options options_;
    AnalyticsLog analytics_;
    NotificationStore notifications_;
    SimulatedAdNetwork ads_;
    eng::Application* app_ = nullptr;
    eng::Application::Spawner previousSpawner_;
    HostThread thread_;  // last: joined before the members its tasks use go
};

}  // namespace host
