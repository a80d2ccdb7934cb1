/*
 * Declares an easing with a fixed curve and so no rate to store.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

/// Quintic ease out: 1 + (t - 1)^5.
class EaseQuinticActionOut : public ActionEase {
public:
    // Returns null when the action is null.
    static EaseQuinticActionOut* create(ActionInterval* action);
    EaseQuinticActionOut* clone() const override;
    float ease(float t) const override;

private:
    EaseQuinticActionOut() = default;
};

}  // namespace eng
