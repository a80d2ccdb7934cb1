#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace eng {

/// Runs actions one after the other; instant actions happen when their turn comes, and
/// everything due within one step happens in that step, in order. An action that runs forever
/// (a RepeatForever) ends the list: once reached it repeats for good, and the sequence never
/// finishes; steps given after it could never run and are refused with a log line.
class Sequence : public ActionInterval {
public:
    /// Sequence::create(a, b, c) — null entries (a trailing nullptr) are skipped.
    template <typename... Actions>
    static Sequence* create(Actions... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void step(float dt) override;
    bool isDone() const override;
    bool runsForever() const override { return static_cast<bool>(forever_); }

private:
    Sequence() = default;
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    RefPtr<FiniteTimeAction> forever_;  // the endless last step, stepped with the clock
    bool foreverStarted_ = false;
    std::vector<float> starts_;
    int started_ = -1;       // index of the last child started
    std::size_t finished_ = 0;  // children completed
};

}  // namespace eng
