#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

/// An action spread over its duration; progress is elapsed / duration, a zero duration
/// completes at the first step, and steps that fall short of the duration by a hair complete
/// it (StepTolerance.h).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(elapsed_); }
    ActionInterval* clone() const override = 0;

protected:
    bool initWithDuration(float duration);

private:
    double elapsed_ = 0.0;  // double, so that long actions end on their frame
    bool stepped_ = false;
};

}  // namespace eng
