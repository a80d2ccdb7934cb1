#include "engine/actions/EaseInOut.h"

#include <cmath>

namespace eng {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* a = new EaseInOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->rate_ = rate;
    a->autorelease();
    return a;
}

EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }

float EaseInOut::ease(float t) const {
    const float u = t * 2.f;
    if (u < 1.f) return 0.5f * std::pow(u, rate_);
    return 1.f - 0.5f * std::pow(2.f - u, rate_);
}

}  // namespace eng
