#pragma once
// A host for tests: records every static call and answers only the methods it was told about,
// so a test sees what the game asked for and how it copes with a method that is missing.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/Host.h"

namespace host {

/// Records calls; a method exists only once `provide` named it (by class name, method, signature).
class RecordingHost : public Host {
public:
    /// One static call the game made; className is the class path without the package.
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::vector<Value> args;
    };

    /// Makes a method exist, answering `result` (monostate for void methods).
    void provide(const std::string& className, const std::string& method, const std::string& signature,
                 Value result = std::monostate{});
    /// Every method of the phone's host that the game calls, answering true to the two queries.
    void provideAll();
    void remove(const std::string& className, const std::string& method);

    std::optional<Value> callStatic(const std::string& classPath, const std::string& method,
                                    const std::string& signature, const std::vector<Value>& args) override;

    const std::vector<Call>& calls() const { return calls_; }
    /// The recorded calls of one method, oldest first.
    std::vector<Call> callsOf(const std::string& method) const;
    void clearCalls() { calls_.clear(); }

private:
    std::map<std::tuple<std::string, std::string, std::string>, Value> methods_;
    std::vector<Call> calls_;
};

}  // namespace host
