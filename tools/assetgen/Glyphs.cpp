/*
 * Turns a glyph name into cairo fills and strokes on a 100 by 100 design box, which is first moved
 * and scaled onto the square asked for. An if chain picks the branch; the caller's colour is the
 * starting source, and several branches bring fixed colours of their own for accents. Branches
 * change line width, fill rule, source and matrix freely, since one save and restore pair encloses
 * them all. A branch has to use up its path with a fill or stroke, because cairo does not keep the
 * path in the saved state and a leftover would join the next drawing. An unknown name paints
 * nothing and gives false.
 */
#include "Glyphs.h"

#include <cmath>

#include "Canvas.h"
#include "SuitShapes.h"

namespace assets {

bool Glyphs::draw(const Canvas& c, const std::string& name, double cx, double cy, double s, const Color& color) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // With cx 60 and s 40 the box starts at 40 and a design unit is 0.4, so design x 50 lands on
    // 40 + 20 = 60, the centre asked for.
    cairo_translate(cr, cx - s / 2, cy - s / 2);
    cairo_scale(cr, s / 100.0, s / 100.0);
    c.setColor(color);
    cairo_set_line_width(cr, 11);
    bool known = true;
    if (name == "back") {
        cairo_move_to(cr, 78, 50);
        cairo_line_to(cr, 26, 50);
        cairo_move_to(cr, 48, 26);
        cairo_line_to(cr, 24, 50);
        cairo_line_to(cr, 48, 74);
        cairo_stroke(cr);
    } else if (name == "close") {
        cairo_move_to(cr, 28, 28);
        cairo_line_to(cr, 72, 72);
        cairo_move_to(cr, 72, 28);
        cairo_line_to(cr, 28, 72);
        // cairo reads the width when it strokes, so setting it after the path is built still takes
        // effect.
        cairo_set_line_width(cr, 13);
        cairo_stroke(cr);
    } else if (name == "settings") {
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 50, 50);
            cairo_rotate(cr, i * M_PI / 4);
            // The tooth is added while the matrix is turned; the restore resets the matrix but
            // keeps the path, so one fill after the loop paints all eight teeth.
            cairo_rectangle(cr, -8, -42, 16, 20);
            cairo_restore(cr);
        }
        cairo_fill(cr);
        // Under even-odd the area of the inner circle is enclosed twice and stays open as the hub.
        // The teeth begin at radius 22, within the outer 30, so they join the ring without a gap.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        c.circle(50, 50, 30);
        c.circle(50, 50, 12);
        cairo_fill(cr);
    } else if (name == "profile") {
        c.circle(50, 34, 17);
        cairo_fill(cr);
        cairo_move_to(cr, 18, 84);
        cairo_curve_to(cr, 18, 58, 36, 54, 50, 54);
        cairo_curve_to(cr, 64, 54, 82, 58, 82, 84);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (name == "gift") {
        cairo_rectangle(cr, 18, 44, 64, 42);
        cairo_rectangle(cr, 12, 30, 76, 16);
        cairo_fill(cr);
        c.setColor(Color::rgb(220, 40, 60));
        cairo_rectangle(cr, 44, 30, 12, 56);
        cairo_fill(cr);
        cairo_set_line_width(cr, 7);
        cairo_move_to(cr, 50, 30);
        cairo_curve_to(cr, 30, 6, 16, 24, 50, 30);
        cairo_move_to(cr, 50, 30);
        cairo_curve_to(cr, 70, 6, 84, 24, 50, 30);
        cairo_stroke(cr);
    } else if (name == "wheel") {
        for (int i = 0; i < 8; ++i) {
            cairo_move_to(cr, 50, 50);
            // The arc joins itself to the centre point with a line, which closes into a slice of
            // 45 degrees. Odd slices are red and even ones near white, so neighbours differ.
            cairo_arc(cr, 50, 50, 38, i * M_PI / 4, (i + 1) * M_PI / 4);
            cairo_close_path(cr);
            c.setColor(i % 2 ? Color::rgb(230, 50, 60) : Color::rgb(250, 250, 250));
            cairo_fill(cr);
        }
        c.circle(50, 50, 38);
        c.setColor(color);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        c.circle(50, 50, 9);
        cairo_fill(cr);
    } else if (name == "market") {
        cairo_move_to(cr, 22, 40);
        cairo_line_to(cr, 78, 40);
        cairo_line_to(cr, 72, 86);
        cairo_line_to(cr, 28, 86);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_set_line_width(cr, 7);
        // With y pointing down, angles from pi to 2 pi pass over the top: from (34, 40) through
        // (50, 24) to (66, 40).
        cairo_arc(cr, 50, 40, 16, M_PI, 2 * M_PI);
        cairo_stroke(cr);
        SuitShapes::path(cr, SuitShapes::Suit::Hearts, 38, 52, 24, 22);
        c.setColor(Color::rgb(220, 40, 60));
        cairo_fill(cr);
    } else if (name == "exit") {
        cairo_set_line_width(cr, 9);
        cairo_move_to(cr, 54, 20);
        cairo_line_to(cr, 24, 20);
        cairo_line_to(cr, 24, 80);
        cairo_line_to(cr, 54, 80);
        cairo_stroke(cr);
        cairo_move_to(cr, 42, 50);
        cairo_line_to(cr, 82, 50);
        cairo_move_to(cr, 66, 34);
        cairo_line_to(cr, 82, 50);
        cairo_line_to(cr, 66, 66);
        cairo_stroke(cr);
    } else if (name == "eye" || name == "eyevideo") {
        cairo_move_to(cr, 10, 50);
        cairo_curve_to(cr, 30, 20, 70, 20, 90, 50);
        cairo_curve_to(cr, 70, 80, 30, 80, 10, 50);
        cairo_close_path(cr);
        cairo_fill(cr);
        c.circle(50, 50, 15);
        c.setColor(Color::rgb(30, 36, 52));
        cairo_fill(cr);
        c.circle(55, 45, 5);
        c.setColor(color);
        cairo_fill(cr);
        if (name == "eyevideo") {
            c.circle(76, 76, 20);
            c.setColor(Color::rgb(220, 40, 60));
            cairo_fill(cr);
            c.triangle(70, 66, 86, 76, 70, 86);
            c.setColor(Color::rgb(255, 255, 255));
            cairo_fill(cr);
        }
    } else if (name == "info") {
        c.circle(50, 24, 9);
        cairo_fill(cr);
        cairo_rectangle(cr, 42, 40, 16, 44);
        cairo_rectangle(cr, 34, 40, 16, 8);
        cairo_rectangle(cr, 34, 78, 32, 8);
        cairo_fill(cr);
    } else if (name == "list") {
        for (int i = 0; i < 3; ++i) {
            c.circle(24, 28 + i * 22, 7);
            // The dot is filled before the line is begun, otherwise the stroke would outline it
            // too.
            cairo_fill(cr);
            cairo_move_to(cr, 40, 28 + i * 22);
            cairo_line_to(cr, 80, 28 + i * 22);
            cairo_stroke(cr);
        }
    } else if (name == "trophy") {
        cairo_move_to(cr, 28, 16);
        cairo_line_to(cr, 72, 16);
        cairo_curve_to(cr, 72, 50, 62, 60, 50, 60);
        cairo_curve_to(cr, 38, 60, 28, 50, 28, 16);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_rectangle(cr, 44, 58, 12, 16);
        cairo_rectangle(cr, 30, 74, 40, 10);
        cairo_fill(cr);
        cairo_set_line_width(cr, 6);
        cairo_arc(cr, 28, 30, 12, M_PI / 2, 3 * M_PI / 2);
        cairo_stroke(cr);
        // The right handle needs the negative arc: running from pi / 2 down to -pi / 2 it passes 0
        // and bulges outwards.
        cairo_arc_negative(cr, 72, 30, 12, M_PI / 2, -M_PI / 2);
        cairo_stroke(cr);
    } else if (name == "cards") {
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 50, 56);
            cairo_rotate(cr, (i == 0 ? -0.3 : 0.2));
            c.roundedRect(-20, -32, 40, 60, 6);
            c.setColor(Color::rgb(255, 255, 255));
            cairo_fill_preserve(cr);
            c.setColor(Color::rgb(60, 60, 60));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            const auto suit = i == 0 ? SuitShapes::Suit::Spades : SuitShapes::Suit::Hearts;
            SuitShapes::path(cr, suit, -10, -12, 20, 22);
            c.setColor(i == 0 ? Color::rgb(20, 30, 50) : Color::rgb(220, 30, 40));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    } else if (name == "lock") {
        // The shackle comes first so that the body, whose top is at 46, covers the leg ends at 50.
        cairo_arc(cr, 50, 40, 20, M_PI, 2 * M_PI);
        cairo_line_to(cr, 70, 50);
        cairo_move_to(cr, 30, 50);
        cairo_line_to(cr, 30, 40);
        c.setColor(Color::rgb(210, 214, 224));
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        c.roundedRect(20, 46, 60, 46, 8);
        c.setVertical(color.shade(0.4), color.shade(-0.35), 46, 92);
        cairo_fill(cr);
        c.circle(50, 64, 7);
        cairo_rectangle(cr, 47, 64, 6, 14);
        c.setColor(Color::rgb(60, 40, 10));
        cairo_fill(cr);
    } else if (name == "frame") {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        c.circle(50, 52, 38);
        c.circle(50, 52, 26);
        cairo_fill(cr);
        c.star(50, 16, 12, 5, 5);
        cairo_fill(cr);
    } else {
        known = false;
    }
    // The branches set known instead of returning, so that this restore also runs for an unknown
    // name and the caller gets its matrix back.
    cairo_restore(cr);
    return known;
}

}  // namespace assets
