#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

/// An action that happens at once, at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;

private:
    bool done_ = false;
};

}  // namespace eng
