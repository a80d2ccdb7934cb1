#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

/// Rotates the target to an angle (degrees clockwise) the short way round: the start angle is
/// taken modulo 360 and the turn is at most 180 degrees either way.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo() = default;
    float end_ = 0.f, start_ = 0.f, diff_ = 0.f;
};

}  // namespace eng
