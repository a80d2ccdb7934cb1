#include "engine/actions/EaseOut.h"

#include <cmath>

namespace eng {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* a = new EaseOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->rate_ = rate;
    a->autorelease();
    return a;
}

EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }

float EaseOut::ease(float t) const {
    return std::pow(t, 1.f / rate_);
}

}  // namespace eng
