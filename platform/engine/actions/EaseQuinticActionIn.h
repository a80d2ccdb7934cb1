/*
 * Declares an easing with a fixed curve and so no rate to store.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

/// Quintic ease in: t^5.
class EaseQuinticActionIn : public ActionEase {
public:
    static EaseQuinticActionIn* create(ActionInterval* action);
    // The inner action is cloned too, so the copies share no running state.
    EaseQuinticActionIn* clone() const override;
    float ease(float t) const override;

private:
    EaseQuinticActionIn() = default;
};

}  // namespace eng
