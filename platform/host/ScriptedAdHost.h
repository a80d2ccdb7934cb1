#pragma once
// A host for tests that raises a chosen sequence of the game's native callbacks from its own
// thread, either at once or when the game makes a chosen call (e.g. shows a rewarded video).

#include <string>
#include <vector>

#include "host/HostThread.h"
#include "host/RecordingHost.h"

namespace host {

/// A recording host that also plays scripts of callbacks on a thread of its own.
class ScriptedAdHost : public RecordingHost {
public:
    /// One native call the host makes: class name (without the package), method, arguments.
    struct Callback {
        std::string className;
        std::string method;
        std::vector<Value> args;
    };
    using Script = std::vector<Callback>;

    ScriptedAdHost();

    /// Raises the script from the host thread now.
    void raise(Script script);
    /// Raises the script from the host thread each time the game calls `method` (after recording it).
    void raiseWhenCalled(const std::string& method, Script script);
    /// Blocks until the host thread has raised everything it was given.
    void waitIdle() { thread_.waitIdle(); }

    std::optional<Value> callStatic(const std::string& classPath, const std::string& method,
                                    const std::string& signature, const std::vector<Value>& args) override;

    /// Natives the game did not export (a script naming one of them has a typo).
    std::vector<std::string> missingNatives() const;

    /// The usual sequences of a real network.
    static Script rewardedSequence(int reward = 1);
    static Script interstitialSequence();

private:
    std::vector<std::pair<std::string, Script>> triggers_;
    std::vector<std::string> missing_;
    mutable std::mutex missingMutex_;
    HostThread thread_;  // last: joined before the members its tasks use go
};

}  // namespace host
