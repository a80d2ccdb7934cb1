#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.f;
    stepped_ = false;
}

void ActionInterval::step(float dt) {
    elapsed_ += std::max(0.f, dt);
    stepped_ = true;
    update(duration_ > 0.f ? std::min(1.f, elapsed_ / duration_) : 1.f);
}

bool ActionInterval::isDone() const { return stepped_ && elapsed_ >= duration_; }

}  // namespace eng
