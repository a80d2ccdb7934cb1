/*
 * Turns hue, saturation and value into RGB components by sixths of the colour circle.
 */
#include "Color.h"

#include <cmath>

namespace assets {

Color Color::hsv(double hueDegrees, double s, double v, double a) {
    // The double fmod brings negative hues into range: -60 becomes 300, so h is 5, giving magenta.
    const double h = std::fmod(std::fmod(hueDegrees, 360.0) + 360.0, 360.0) / 60.0;
    const double c = v * s;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) { r = c; g = x; }
    else if (h < 2) { r = x; g = c; }
    else if (h < 3) { g = c; b = x; }
    else if (h < 4) { g = x; b = c; }
    else if (h < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const double m = v - c;
    return {r + m, g + m, b + m, a};
}

}  // namespace assets
