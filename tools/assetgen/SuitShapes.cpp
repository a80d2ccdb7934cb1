/*
 * Turns suit words into enum values and adds suit outlines to the current cairo path; filling or
 * stroking is left to the caller. Each symbol is laid out in a unit square and stretched to the
 * caller's box, so the coordinates are shares of its width and height. All outlines run clockwise
 * on screen, which lets a caller gather overlapping symbols in one path and fill it without holes.
 */
#include "SuitShapes.h"

#include <cmath>

namespace assets {

// Matching is exact and case-sensitive; out is left unchanged for an unknown word.
bool SuitShapes::parse(const std::string& word, Suit& out) {
    if (word == "club" || word == "clubs") { out = Suit::Clubs; return true; }
    if (word == "diamond" || word == "diamonds") { out = Suit::Diamonds; return true; }
    if (word == "spades" || word == "spade") { out = Suit::Spades; return true; }
    if (word == "heart" || word == "hearts") { out = Suit::Hearts; return true; }
    return false;
}

// Cairo curves are cubic, so each control point goes two thirds of the way from an end to the
// quadratic one. From (0.5, 0) by (0.72, 0.30) to (1, 0.5) they are about (0.647, 0.2) and (0.813,
// 0.367). A current point must exist.
void SuitShapes::quadTo(cairo_t* cr, double cx, double cy, double x, double y) {
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr, &x0, &y0);
    cairo_curve_to(cr, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0), x + 2.0 / 3.0 * (cx - x),
                   y + 2.0 / 3.0 * (cy - y), x, y);
}

// The restore drops the scale but keeps the path, so a later stroke has an even width. A zero w or
// h would put the cairo context into an error state.
void SuitShapes::path(cairo_t* cr, Suit suit, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w, h);
    cairo_new_sub_path(cr);
    switch (suit) {
        case Suit::Hearts:
            cairo_move_to(cr, 0.5, 1.0);
            cairo_curve_to(cr, 0.12, 0.70, 0.0, 0.48, 0.0, 0.29);
            cairo_curve_to(cr, 0.0, 0.11, 0.13, 0.0, 0.28, 0.0);
            cairo_curve_to(cr, 0.40, 0.0, 0.47, 0.08, 0.5, 0.18);
            cairo_curve_to(cr, 0.53, 0.08, 0.60, 0.0, 0.72, 0.0);
            cairo_curve_to(cr, 0.87, 0.0, 1.0, 0.11, 1.0, 0.29);
            cairo_curve_to(cr, 1.0, 0.48, 0.88, 0.70, 0.5, 1.0);
            cairo_close_path(cr);
            break;
        case Suit::Diamonds:
            cairo_move_to(cr, 0.5, 0.0);
            quadTo(cr, 0.72, 0.30, 1.0, 0.5);
            quadTo(cr, 0.72, 0.70, 0.5, 1.0);
            quadTo(cr, 0.28, 0.70, 0.0, 0.5);
            quadTo(cr, 0.28, 0.30, 0.5, 0.0);
            cairo_close_path(cr);
            break;
        case Suit::Spades:
            cairo_move_to(cr, 0.5, 0.0);
            cairo_curve_to(cr, 0.62, 0.16, 1.0, 0.36, 1.0, 0.56);
            cairo_curve_to(cr, 1.0, 0.72, 0.87, 0.81, 0.74, 0.81);
            cairo_curve_to(cr, 0.64, 0.81, 0.57, 0.76, 0.535, 0.69);
            cairo_curve_to(cr, 0.55, 0.82, 0.61, 0.93, 0.72, 1.0);
            cairo_line_to(cr, 0.28, 1.0);
            cairo_curve_to(cr, 0.39, 0.93, 0.45, 0.82, 0.465, 0.69);
            cairo_curve_to(cr, 0.43, 0.76, 0.36, 0.81, 0.26, 0.81);
            cairo_curve_to(cr, 0.13, 0.81, 0.0, 0.72, 0.0, 0.56);
            cairo_curve_to(cr, 0.0, 0.36, 0.38, 0.16, 0.5, 0.0);
            cairo_close_path(cr);
            break;
        case Suit::Clubs: {
            // The lower lobes' centres are 0.51 apart, which leaves a gap of 0.04 between them;
            // the small diamond plugs the middle.
            const double r = 0.235;
            cairo_arc(cr, 0.5, 0.25, r, 0, 2 * M_PI);
            cairo_close_path(cr);
            // Without a new sub-path, cairo would join the next arc to the last lobe with a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.245, 0.56, r, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.755, 0.56, r, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0.5, 0.36);
            cairo_line_to(cr, 0.62, 0.56);
            cairo_line_to(cr, 0.5, 0.66);
            cairo_line_to(cr, 0.38, 0.56);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            // Clockwise like the lobes, so the overlap stays filled under the non-zero rule.
            cairo_move_to(cr, 0.53, 0.58);
            cairo_curve_to(cr, 0.54, 0.78, 0.60, 0.92, 0.72, 1.0);
            cairo_line_to(cr, 0.28, 1.0);
            cairo_curve_to(cr, 0.40, 0.92, 0.46, 0.78, 0.47, 0.58);
            cairo_close_path(cr);
            break;
        }
    }
    cairo_restore(cr);
}

}  // namespace assets
