#pragma once
// The bridge between the game and its host program in both directions: the game's static calls
// go to the installed host, and the host raises the game's native methods by class and name from
// any of its threads.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/Host.h"

namespace host {

/// Process-wide bridge; the host is installed by the runner (or a test) before the game starts.
class HostBridge {
public:
    /// A native method the game exports; it receives copies of the host's arguments.
    using NativeMethod = std::function<void(const std::vector<Value>& args)>;

    /// The host package in slash form (a build setting), e.g. "org/hearts/game".
    static std::string packagePath();
    /// packagePath() + "/" + className.
    static std::string classPath(const std::string& className);

    /// Replaces the host; null leaves the game with no host (every call answers "not found").
    static void setHost(std::shared_ptr<Host> host);
    static std::shared_ptr<Host> getHost();

    /// Engine thread: calls a static host method; nullopt when there is no host or no method.
    static std::optional<Value> callStatic(const std::string& classPath, const std::string& method,
                                           const std::string& signature, const std::vector<Value>& args = {});
    /// A void call; true when the method existed.
    static bool callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                               const std::vector<Value>& args = {});
    /// A boolean query; false when the method does not exist or answers anything but true.
    static bool callStaticBool(const std::string& classPath, const std::string& method, const std::string& signature);

    /// Declares a native method of a host class (the game does this once at start-up).
    static void registerNative(const std::string& classPath, const std::string& method, NativeMethod fn);
    /// Any thread: runs the game's native method; false when the game exports none by that name.
    static bool callNative(const std::string& classPath, const std::string& method, const std::vector<Value>& args);
    /// Forgets every native method (tests).
    static void clearNatives();

private:
    static std::mutex& mutex();
    static std::unordered_map<std::string, NativeMethod>& natives();
    static std::shared_ptr<Host>& current();
};

}  // namespace host
