#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    /// True for an action that never finishes (a RepeatForever, or a sequence or spawn that
    /// holds one); its duration counts only the part before the repetition.
    virtual bool runsForever() const { return false; }

protected:
    float duration_ = 0.f;
};

}  // namespace eng
