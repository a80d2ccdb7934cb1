/*
 * Turns an offset into an end position at each start and leaves the motion to MoveTo.
 */
#include "engine/actions/MoveBy.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    a->autorelease();
    return a;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs the start_ that the base call has just read, so it must come second.
    end_ = start_ + delta_;
}

}  // namespace eng
