#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0.f;
};

}  // namespace eng
