#include "engine/actions/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    // Marked first: update() may stop or restart this action.
    done_ = true;
    update(1.f);
}

}  // namespace eng
