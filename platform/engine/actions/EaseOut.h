#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

/// Ease out: t to the power of 1 / rate.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    float ease(float t) const override;
    float getRate() const { return rate_; }

private:
    EaseOut() = default;
    float rate_ = 1.f;
};

}  // namespace eng
