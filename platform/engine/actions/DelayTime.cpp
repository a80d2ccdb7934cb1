/*
 * Lets time pass: the base class counts it, and the inherited update() does nothing.
 */
#include "engine/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

DelayTime* DelayTime::clone() const { return create(duration_); }

}  // namespace eng
