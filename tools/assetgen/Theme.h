#pragma once

#include <string>

#include "Color.h"

namespace assets {

class Canvas;

// The shared look of the interface: colours and the few shapes every screen repeats, so all
// pictures read as one game.
class Theme {
public:
    static Color gold() { return Color::rgb(232, 186, 72); }
    static Color goldDark() { return Color::rgb(150, 104, 22); }
    static Color goldLight() { return Color::rgb(255, 232, 150); }
    static Color panelTop() { return Color::rgb(46, 52, 72); }
    static Color panelBottom() { return Color::rgb(22, 25, 37); }
    static Color felt() { return Color::rgb(28, 110, 60); }

    // Named button colours: gray, green, lime, blue, gold, silver.
    static bool buttonColor(const std::string& name, Color& out);

    // A dark rounded panel with a gold border; radius in points. The border's width follows
    // the panel's size unless trimWidth is given.
    static void panel(const Canvas& c, double x, double y, double w, double h, double radius, bool goldTrim = true,
                      double trimWidth = 0);
    // A glossy rounded button face in a colour.
    static void button(const Canvas& c, double x, double y, double w, double h, const Color& base);
    // A gold coin with an embossed heart.
    static void coin(const Canvas& c, double cx, double cy, double r);
    // A round dark badge with a gold ring, the backing of the icons.
    static void disc(const Canvas& c, double cx, double cy, double r, const Color& fill);
};

}  // namespace assets
