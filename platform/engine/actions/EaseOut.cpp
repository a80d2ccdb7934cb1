/*
 * Raises progress to 1 / rate: at rate 2, 0.25 becomes 0.5.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

namespace eng {

float EaseOut::ease(float t) const {
    return std::pow(t, 1.f / rate_);
}

}  // namespace eng
