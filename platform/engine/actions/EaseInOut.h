#pragma once

#include "engine/actions/ActionEaseRate.h"

namespace eng {

/// Ease in for the first half, out for the second, with the rate as exponent.
class EaseInOut : public ActionEaseRate<EaseInOut> {
public:
    float ease(float t) const override;

private:
    friend class ActionEaseRate<EaseInOut>;
    EaseInOut() = default;
};

}  // namespace eng
