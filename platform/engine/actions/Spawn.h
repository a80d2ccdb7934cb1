#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace eng {

/// Runs actions together; it lasts as long as the longest, or for good when one of them runs
/// forever (a shine that keeps turning after the panel has faded in).
class Spawn : public ActionInterval {
public:
    template <typename... Actions>
    static Spawn* create(Actions... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void step(float dt) override;
    bool isDone() const override;
    bool runsForever() const override { return !forever_.empty(); }

private:
    Spawn() = default;
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<RefPtr<FiniteTimeAction>> forever_;  // stepped with the clock, never finished
    std::vector<bool> finished_;
};

}  // namespace eng
