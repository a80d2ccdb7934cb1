#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

/// An action spread over its duration; progress is elapsed / duration, a zero duration
/// completes at the first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    bool initWithDuration(float duration);

private:
    float elapsed_ = 0.f;
    bool stepped_ = false;
};

}  // namespace eng
