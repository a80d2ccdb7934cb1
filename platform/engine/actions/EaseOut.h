#pragma once

#include "engine/actions/ActionEaseRate.h"

namespace eng {

/// Ease out: t to the power of 1 / rate.
class EaseOut : public ActionEaseRate<EaseOut> {
public:
    float ease(float t) const override;

private:
    friend class ActionEaseRate<EaseOut>;
    EaseOut() = default;
};

}  // namespace eng
