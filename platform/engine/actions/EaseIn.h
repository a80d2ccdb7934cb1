#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

/// Ease in: t to the power of the rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    float ease(float t) const override;
    float getRate() const { return rate_; }

private:
    EaseIn() = default;
    float rate_ = 1.f;
};

}  // namespace eng
