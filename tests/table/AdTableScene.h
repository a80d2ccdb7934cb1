#pragma once
// A game table whose ad host is scripted: the host raises the ad events from its own thread, as
// the network does, and they reach the table through the ad bridge. The analytics events the
// table sends are kept for the test.

#include <memory>
#include <string>
#include <vector>

#include "TableScene.h"
#include "app/ThirdPartyManager.h"
#include "host/ScriptedAdHost.h"

class AdTableScene : public TableScene {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Raises the callbacks from the host thread, waits for them and lets the engine run their work.
    void raise(const std::vector<std::string>& methods);
    /// How many events of that action the table has sent.
    int count(const std::string& action) const;

    std::shared_ptr<host::ScriptedAdHost> ads;
    std::vector<ThirdPartyManager::Event> events;
};
