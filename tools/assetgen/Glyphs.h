#pragma once

#include <string>

#include "Color.h"

namespace assets {

class Canvas;

// Simple pictograms drawn into a square box: the symbols on icon buttons.
class Glyphs {
public:
    // Draws glyph name centred at (cx, cy) within a square of side s; false for an unknown name.
    static bool draw(const Canvas& c, const std::string& name, double cx, double cy, double s, const Color& color);
};

}  // namespace assets
