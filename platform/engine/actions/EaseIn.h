#pragma once

#include "engine/actions/ActionEaseRate.h"

namespace eng {

/// Ease in: t to the power of the rate.
class EaseIn : public ActionEaseRate<EaseIn> {
public:
    float ease(float t) const override;

private:
    friend class ActionEaseRate<EaseIn>;
    EaseIn() = default;
};

}  // namespace eng
