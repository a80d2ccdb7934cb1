/*
 * Blends a node's opacity from the value found at start to a fixed end.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

bool FadeTo::initFade(float duration, std::uint8_t opacity) {
    initWithDuration(duration);
    end_ = opacity;
    return true;
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* a = new FadeTo();
    a->initFade(duration, opacity);
    a->autorelease();
    return a;
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // Worked out in float so that a fade can go down as well as up: 200 to 100 at t = 0.25 gives
    // 175.
    const float value = static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    // Rounded, since a bare cast would cut 254.6 to 254.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

}  // namespace eng
