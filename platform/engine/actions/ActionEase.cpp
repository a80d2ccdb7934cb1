/*
 * Runs the inner action on the wrapper's clock: the base step() turns time into progress, and
 * update() passes it through ease() to the inner update(), bypassing the inner step().
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace eng {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        Log::error("ease: null inner action");
        return false;
    }
    inner_ = action;
    initWithDuration(action->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action stops first, while the wrapper still has its target.
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

}  // namespace eng
