/*
 * Moves the inner action ahead early: halfway through the time, u is -0.5 and the result 0.96875.
 */
#include "engine/actions/EaseQuinticActionOut.h"

namespace eng {

EaseQuinticActionOut* EaseQuinticActionOut::create(ActionInterval* action) {
    auto* a = new EaseQuinticActionOut();
    // A failed init comes before autorelease(), so the object is still ours to delete.
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

EaseQuinticActionOut* EaseQuinticActionOut::clone() const { return create(inner_->clone()); }

float EaseQuinticActionOut::ease(float t) const {
    const float u = t - 1.f;
    return u * u * u * u * u + 1.f;
}

}  // namespace eng
