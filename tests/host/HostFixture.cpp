/*
 * Builds and takes down the surroundings of a host test: a private profile, freshly registered
 * natives and a scripted host.
 */
#include "HostFixture.h"

#include "app/AdMostManager.h"
#include "app/NativeCallbacks.h"
#include "app/ThirdPartyManager.h"
#include "host/HostBridge.h"

void HostTest::SetUp() {
    EngineTest::SetUp();
    profile = std::make_unique<InMemoryProfile>();
    host::HostBridge::clearNatives();
    NativeCallbacks::registerAll();
    scripted = std::make_shared<host::ScriptedAdHost>();
    host::HostBridge::setHost(scripted);
    ThirdPartyManager::getInstance()->firstTimeCache = -1;
}

void HostTest::TearDown() {
    // The host thread must finish before its host goes, or a late callback could arrive during the
    // teardown.
    scripted->waitIdle();
    host::HostBridge::setHost(nullptr);
    scripted.reset();
    // These managers are singletons, so listeners and sinks left in place would reach into the
    // next test.
    AdMostManager::getInstance()->rewardedListener = nullptr;
    AdMostManager::getInstance()->interstitialListener = nullptr;
    ThirdPartyManager::getInstance()->setSink(nullptr);
    profile.reset();
    EngineTest::TearDown();
}

void HostTest::deliver(int frames) {
    scripted->waitIdle();
    step(frames);
}

std::vector<std::string> texts(const ListenerNode::Log& log) {
    std::vector<std::string> out;
    for (const auto& e : log) out.push_back(e.text);
    return out;
}
