/*
 * Connects the game and its host in both directions: callStatic forwards a call to the current
 * host, and callNative runs a function registered under a class path and method name. The host
 * pointer and the function table are shared between threads under one mutex. It is held while they
 * are read or changed and released before either of these makes its call.
 */
#include "host/HostBridge.h"

#include <utility>

#ifndef HEARTS_HOST_PACKAGE
// Only a default: a build that defines the macro itself chooses another package.
#define HEARTS_HOST_PACKAGE "org/hearts/game"
#endif

namespace host {

std::string HostBridge::packagePath() { return HEARTS_HOST_PACKAGE; }

// With the default package, "AppActivity" becomes "org/hearts/game/AppActivity".
std::string HostBridge::classPath(const std::string& className) { return packagePath() + "/" + className; }

// Function-local statics, here and in the next two methods, are created on first use, so the
// bridge also works when called during static initialisation.
std::mutex& HostBridge::mutex() {
    static std::mutex m;
    return m;
}

std::unordered_map<std::string, HostBridge::NativeMethod>& HostBridge::natives() {
    static std::unordered_map<std::string, NativeMethod> table;
    return table;
}

std::shared_ptr<Host>& HostBridge::current() {
    static std::shared_ptr<Host> host;
    return host;
}

void HostBridge::setHost(std::shared_ptr<Host> host) {
    std::lock_guard<std::mutex> lock(mutex());
    current() = std::move(host);
}

std::shared_ptr<Host> HostBridge::getHost() {
    std::lock_guard<std::mutex> lock(mutex());
    return current();
}

std::optional<Value> HostBridge::callStatic(const std::string& classPath, const std::string& method,
                                            const std::string& signature, const std::vector<Value>& args) {
    // This copy of the shared pointer keeps the host alive through the call, even if setHost
    // replaces it meanwhile.
    const std::shared_ptr<Host> host = getHost();
    if (!host) return std::nullopt;
    return host->callStatic(classPath, method, signature, args);
}

bool HostBridge::callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                                const std::vector<Value>& args) {
    // True means that the host knew the method, since a void method answers with monostate and not
    // with nullopt.
    return callStatic(classPath, method, signature, args).has_value();
}

bool HostBridge::callStaticBool(const std::string& classPath, const std::string& method,
                                const std::string& signature) {
    const std::optional<Value> result = callStatic(classPath, method, signature, {});
    // No host, an unknown method and a result of another type all read as false.
    const bool* answer = result ? std::get_if<bool>(&*result) : nullptr;
    return answer && *answer;
}

void HostBridge::registerNative(const std::string& classPath, const std::string& method, NativeMethod fn) {
    std::lock_guard<std::mutex> lock(mutex());
    // Registering the same class and method again replaces the earlier function. The signature is
    // not part of the key, so overloads share one entry.
    natives()[classPath + "." + method] = std::move(fn);
}

bool HostBridge::callNative(const std::string& classPath, const std::string& method, const std::vector<Value>& args) {
    NativeMethod fn;
    {
        std::lock_guard<std::mutex> lock(mutex());
        auto it = natives().find(classPath + "." + method);
        if (it == natives().end()) return false;
        // Copied so that the lock can be dropped before the call. The mutex is not recursive, and
        // a native that used the bridge while it was held would block.
        fn = it->second;
    }
    fn(args);
    return true;
}

void HostBridge::clearNatives() {
    std::lock_guard<std::mutex> lock(mutex());
    // A callNative that has already copied its function still runs it after this.
    natives().clear();
}

}  // namespace host
