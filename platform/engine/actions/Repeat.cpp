/*
 * Plays one inner action several times inside a single interval, mapping the overall fraction to a
 * round and a fraction within it. One update may finish several rounds, with a stop and a fresh
 * start between them.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"
#include "engine/base/StepTolerance.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        Log::error("Repeat::create: null action");
        return nullptr;
    }
    auto* r = new Repeat();
    r->inner_ = action;
    r->times_ = times;
    r->initWithDuration(action->getDuration() * static_cast<float>(times));
    r->autorelease();
    return r;
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    // With zero times the inner action is never started, and stop and update leave it alone too.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round update has already stopped the inner action.
    if (done_ < times_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const float time = t * duration_;
    const float length = inner_->getDuration();
    Node* const target = target_;
    while (done_ < times_) {
        const float start = length * static_cast<float>(done_);
        // With 3 rounds of 1 s and t = 0.6, time is 1.8: round 0 completes, then round 1 gets 0.8.
        // At t = 1 the remaining rounds complete whatever the rounding.
        if (t >= 1.f || reached(time, start + length)) {
            inner_->update(1.f);
            // The inner action may have stopped this one during its update; going on would restart
            // it.
            if (target_ != target) return;
            inner_->stop();
            if (++done_ < times_) inner_->startWithTarget(target);
        } else {
            inner_->update((time - start) / length);
            break;
        }
    }
}

}  // namespace eng
