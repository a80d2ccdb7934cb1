/*
 * Adds up frame times and hands update() the progress they amount to.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/base/StepTolerance.h"

namespace eng {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    stepped_ = false;
}

void ActionInterval::step(float dt) {
    // A negative step counts as zero, so progress does not run backwards.
    elapsed_ += std::max(0.f, dt);
    stepped_ = true;
    update(reached(elapsed_, duration_) ? 1.f : static_cast<float>(elapsed_ / duration_));
}

// Without stepped_, a zero duration would count as done before update(1) had run.
bool ActionInterval::isDone() const { return stepped_ && reached(elapsed_, duration_); }

}  // namespace eng
