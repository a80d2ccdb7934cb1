#include "engine/actions/RepeatForever.h"

#include <cmath>

#include "engine/base/Log.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        Log::error("RepeatForever::create: null action");
        return nullptr;
    }
    auto* r = new RepeatForever();
    r->inner_ = action;
    r->autorelease();
    return r;
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    Node* const target = target_;
    inner_->step(dt);
    if (target_ != target || !inner_->isDone()) return;
    // Carry the time past the end into the next round so the rhythm does not drift; at most
    // one restart per frame, so a zero-length action repeats once per frame.
    const float length = inner_->getDuration();
    float over = inner_->getElapsed() - length;
    if (length > 0.f && over > length) over = std::fmod(over, length);
    inner_->stop();
    inner_->startWithTarget(target);
    if (length > 0.f && over > 0.f) inner_->step(over);
}

}  // namespace eng
