#include "engine/actions/EaseIn.h"

#include <cmath>

namespace eng {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* a = new EaseIn();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->rate_ = rate;
    a->autorelease();
    return a;
}

EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }

float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

}  // namespace eng
