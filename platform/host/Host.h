#pragma once
// The far side of the bridge the game uses to reach the device's host program: static methods
// looked up by class path, method name and signature, as the phone's bridge does.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

/// One argument or result crossing the bridge; monostate stands for "no value" (a void method).
using Value = std::variant<std::monostate, bool, int, double, std::string>;

/// A host program: answers the game's static calls. Called on the engine thread only.
class Host {
public:
    virtual ~Host() = default;
    /// The method's result (monostate for a void method), or nullopt when the class or the
    /// method with that signature does not exist, which is a valid answer and not an error.
    virtual std::optional<Value> callStatic(const std::string& classPath, const std::string& method,
                                            const std::string& signature, const std::vector<Value>& args) = 0;
};

}  // namespace host
