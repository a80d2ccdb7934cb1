/*
 * Interpolates between two stored points, which are protected so that MoveBy can reuse the motion
 * and supply its own end.
 */
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

/// Moves the target to a position.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo() = default;
    Vec2 start_;
    Vec2 end_;
};

}  // namespace eng
