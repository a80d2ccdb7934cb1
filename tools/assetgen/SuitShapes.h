#pragma once

#include <string>

#include <cairo.h>

namespace assets {

// The four suit symbols as paths, so pips, icons and ornaments share one drawing.
class SuitShapes {
public:
    enum class Suit { Clubs, Diamonds, Spades, Hearts };

    // "club"/"clubs", "diamond"/"diamonds", "spades"/"spade", "heart"/"hearts"; false otherwise.
    static bool parse(const std::string& word, Suit& out);
    static bool isRed(Suit s) { return s == Suit::Diamonds || s == Suit::Hearts; }

    // Adds the symbol's outline filling the box (x, y, w, h) (y down) as a new sub-path.
    static void path(cairo_t* cr, Suit suit, double x, double y, double w, double h);

private:
    static void quadTo(cairo_t* cr, double cx, double cy, double x, double y);
};

}  // namespace assets
