#pragma once
// The desktop's ad network: interstitials and rewarded videos that become available after a
// load time (again after each ad), are shown as an engine-drawn overlay, and raise the game's ad
// callbacks from the host thread in the order a real network does: show, complete, reward
// (rewarded only), dismiss.

#include <chrono>
#include <mutex>
#include <string>

#include "engine/base/RefPtr.h"

namespace host {

class AdOverlay;
class HostThread;

/// A simulated ad network; the game's calls arrive on the engine thread.
class SimulatedAdNetwork {
public:
    /// on: loads quickly; off: nothing ever becomes available; fail: ads load but fail to show;
    /// slow: loads take several seconds.
    enum class Mode { On, Off, Fail, Slow };
    enum class Kind { Interstitial, Rewarded };

    /// The error codes raised with the fail callbacks.
    static constexpr int kErrorNotReady = 1;
    static constexpr int kErrorShowFailed = 2;

    /// Parses "on", "off", "fail" or "slow".
    static bool parseMode(const std::string& text, Mode& mode);

    SimulatedAdNetwork(HostThread& thread, Mode mode);
    ~SimulatedAdNetwork();

    /// Starts loading both kinds.
    void start();
    bool isAvailable(Kind kind) const;
    void show(Kind kind);
    /// The overlay on screen, or null.
    AdOverlay* overlay() const { return overlay_.get(); }

    std::chrono::milliseconds loadTime() const;
    /// Seconds the player waits before the close button (rewarded, interstitial).
    static int countdownSeconds(Kind kind) { return kind == Kind::Rewarded ? 5 : 3; }

private:
    void load(Kind kind);
    void raise(Kind kind, const char* event, bool withCode = false, int code = 0);
    static const char* prefix(Kind kind) { return kind == Kind::Rewarded ? "rewarded" : "interstitial"; }

    HostThread& thread_;
    Mode mode_;
    mutable std::mutex mutex_;
    bool available_[2] = {false, false};
    eng::RefPtr<AdOverlay> overlay_;
};

}  // namespace host
