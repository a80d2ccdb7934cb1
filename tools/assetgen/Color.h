#pragma once

#include <cstdint>
#include <string>

namespace assets {

// A colour with components in 0..1, as cairo takes them.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static Color rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0).
    Color shade(double amount) const {
        const double t = amount < 0 ? -amount : amount;
        const double target = amount < 0 ? 0.0 : 1.0;
        return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
    }
    static Color hsv(double hueDegrees, double s, double v, double a = 1.0);
};

}  // namespace assets
