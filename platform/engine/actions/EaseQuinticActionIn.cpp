/*
 * Holds the inner action back at first: halfway through the time it is at 0.03125.
 */
#include "engine/actions/EaseQuinticActionIn.h"

namespace eng {

EaseQuinticActionIn* EaseQuinticActionIn::create(ActionInterval* action) {
    auto* a = new EaseQuinticActionIn();
    // A failed init comes before autorelease(), so the object is still ours to delete.
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseQuinticActionIn* EaseQuinticActionIn::clone() const { return create(inner_->clone()); }

float EaseQuinticActionIn::ease(float t) const {
    return t * t * t * t * t;
}

}  // namespace eng
