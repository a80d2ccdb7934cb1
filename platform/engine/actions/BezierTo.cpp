/*
 * Carries a node along a cubic curve whose first point is read when the action starts, so a clone
 * can begin elsewhere.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace eng {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    a->initWithDuration(duration);
    a->config_ = config;
    a->autorelease();
    return a;
}

BezierTo* BezierTo::clone() const { return create(duration_, config_); }

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (!target_) return;
    const float u = 1.f - t;
    // The points are positions, not offsets from the start. At t = 0.5 the weights are 1/8, 3/8,
    // 3/8 and 1/8.
    const Vec2 p = start_ * (u * u * u) + config_.controlPoint_1 * (3.f * u * u * t) +
                   config_.controlPoint_2 * (3.f * u * t * t) + config_.endPosition * (t * t * t);
    target_->setPosition(p);
}

}  // namespace eng
