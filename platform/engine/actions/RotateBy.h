#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

/// Rotates the target by an angle (degrees clockwise) from where it starts.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy() = default;
    float delta_ = 0.f, start_ = 0.f;
};

}  // namespace eng
