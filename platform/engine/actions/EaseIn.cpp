/*
 * Raises progress to the rate: at rate 2, 0.5 becomes 0.25.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

namespace eng {

float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

}  // namespace eng
