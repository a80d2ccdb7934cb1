#pragma once

#include "engine/actions/MoveTo.h"

namespace eng {

/// Moves the target by an offset from where it is when the action starts.
class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;

private:
    MoveBy() = default;
    Vec2 delta_;
};

}  // namespace eng
