/*
 * Joins two power curves at the midpoint: at rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

namespace eng {

float EaseInOut::ease(float t) const {
    const float u = t * 2.f;
    if (u < 1.f) return 0.5f * std::pow(u, rate_);
    return 1.f - 0.5f * std::pow(2.f - u, rate_);
}

}  // namespace eng
