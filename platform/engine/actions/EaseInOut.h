#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

/// Ease in for the first half, out for the second, with the rate as exponent.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    float ease(float t) const override;
    float getRate() const { return rate_; }

private:
    EaseInOut() = default;
    float rate_ = 1.f;
};

}  // namespace eng
