/*
 * Draws panels, buttons, coins and gold-ringed discs, and maps names to button colours. Each piece
 * stacks shapes from back to front, shadow or base first and highlights last. The painting
 * functions may change the context's colour and line width without restoring them, but leave no
 * path behind.
 */
#include "Theme.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "SuitShapes.h"

namespace assets {

// An unknown name returns false and leaves out unchanged.
bool Theme::buttonColor(const std::string& name, Color& out) {
    if (name == "gray") out = Color::rgb(120, 128, 146);
    else if (name == "green") out = Color::rgb(84, 190, 72);
    else if (name == "lime") out = Color::rgb(150, 222, 90);
    else if (name == "blue") out = Color::rgb(80, 170, 240);
    else if (name == "gold") out = Color::rgb(236, 170, 40);
    else if (name == "silver") out = Color::rgb(196, 200, 212);
    else return false;
    return true;
}

void Theme::panel(const Canvas& c, double x, double y, double w, double h, double radius, bool goldTrim,
                  double trimWidth) {
    cairo_t* cr = c.cr();
    // Without trim the border is 0, and a positive trimWidth is taken as given. Otherwise it is 2%
    // of the shorter side, held in 1.5..4: a 300 by 120 panel gets 2.4, a 400 by 400 one gets 4.
    const double bw = !goldTrim ? 0 : trimWidth > 0 ? trimWidth : std::clamp(std::min(w, h) * 0.02, 1.5, 4.0);
    // Drop shadow inside the picture's margin.
    c.roundedRect(x + 1, y + 3, w - 2, h - 3, radius);
    c.setColor(Color{0, 0, 0, 0.35});
    cairo_fill(cr);
    // Inset by half the border because the stroke straddles this path. The body ends 2 above y + h
    // while the shadow reaches it, so a strip of shadow shows below.
    c.roundedRect(x + bw / 2, y + bw / 2, w - bw, h - bw - 2, radius);
    c.setVertical(panelTop(), panelBottom(), y, y + h);
    cairo_fill_preserve(cr);
    if (goldTrim) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgb(p, 0, goldLight().r, goldLight().g, goldLight().b);
        cairo_pattern_add_color_stop_rgb(p, 0.5, gold().r, gold().g, gold().b);
        cairo_pattern_add_color_stop_rgb(p, 1, goldDark().r, goldDark().g, goldDark().b);
        cairo_set_source(cr, p);
        cairo_set_line_width(cr, bw);
        cairo_stroke(cr);
        cairo_pattern_destroy(p);
        // A faint inner line gives the border some depth.
        const double in = bw * 1.8;
        // The corner radius shrinks with the inset to follow the border, but stays at least 1.
        c.roundedRect(x + in, y + in, w - 2 * in, h - 2 * in - 2, std::max(1.0, radius - in));
        c.setColor(Color{1, 1, 1, 0.08});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else {
        // The fill kept its path for the trim's stroke; without trim it has to be dropped, or it
        // could join the caller's next shape.
        cairo_new_path(cr);
    }
}

void Theme::button(const Canvas& c, double x, double y, double w, double h, const Color& base) {
    cairo_t* cr = c.cr();
    const double r = std::min(h * 0.3, w * 0.3);
    // At h = 100 the depth is 7: the dark slab spans 7 to 100 and the face 0 to 93, so 7 of slab
    // show as the lower edge.
    const double depth = std::max(2.0, h * 0.07);
    c.roundedRect(x, y + depth, w, h - depth, r);
    c.setColor(base.shade(-0.5));
    cairo_fill(cr);
    c.roundedRect(x, y, w, h - depth, r);
    c.setVertical(base.shade(0.25), base.shade(-0.12), y, y + h - depth);
    cairo_fill_preserve(cr);
    c.setColor(base.shade(-0.35));
    // Half of this outline falls outside the face, so it reaches slightly beyond x, y and w.
    cairo_set_line_width(cr, std::max(1.0, h * 0.025));
    cairo_stroke(cr);
    // Gloss on the upper half.
    c.roundedRect(x + h * 0.1, y + h * 0.06, w - h * 0.2, (h - depth) * 0.42, r * 0.8);
    c.setVertical(Color{1, 1, 1, 0.42}, Color{1, 1, 1, 0.05}, y, y + (h - depth) * 0.5);
    cairo_fill(cr);
}

void Theme::coin(const Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    c.circle(cx, cy + r * 0.05, r * 0.94);  // the rim's shadow, kept inside r
    c.setColor(Color::rgb(120, 72, 8));
    cairo_fill(cr);
    c.circle(cx, cy, r * 0.95);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.95, 0.74, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.45, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The groove is 0.06 r wide around 0.74 r, so it spans 0.71 r to 0.77 r and the inner disc
    // fills exactly up to it.
    c.circle(cx, cy, r * 0.74);
    c.setColor(Color::rgb(176, 116, 16));
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    c.circle(cx, cy, r * 0.71);
    c.setVertical(Color::rgb(250, 200, 70), Color::rgb(222, 150, 30), cy - r, cy + r);
    cairo_fill(cr);
    // The dark heart sits 0.04 r lower than the bright one drawn over it, which makes the emblem
    // look raised.
    SuitShapes::path(cr, SuitShapes::Suit::Hearts, cx - r * 0.38, cy - r * 0.34, r * 0.76, r * 0.7);
    c.setColor(Color::rgb(170, 100, 10));
    cairo_fill(cr);
    SuitShapes::path(cr, SuitShapes::Suit::Hearts, cx - r * 0.38, cy - r * 0.38, r * 0.76, r * 0.7);
    c.setVertical(Color::rgb(255, 240, 170), Color::rgb(246, 190, 60), cy - r * 0.4, cy + r * 0.3);
    cairo_fill(cr);
    // Shine.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.35, cy - r * 0.45);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1.0, 0.45);
    c.circle(0, 0, r * 0.28);
    cairo_restore(cr);
    c.setColor(Color{1, 1, 1, 0.55});
    cairo_fill(cr);
}

void Theme::disc(const Canvas& c, double cx, double cy, double r, const Color& fill) {
    cairo_t* cr = c.cr();
    // The shadow reaches 1.05 r below the centre, so unlike a coin this needs room beyond r.
    c.circle(cx, cy + r * 0.05, r);
    c.setColor(Color{0, 0, 0, 0.35});
    cairo_fill(cr);
    c.circle(cx, cy, r * 0.96);
    c.setVertical(goldLight(), goldDark(), cy - r, cy + r);
    cairo_fill(cr);
    // Covers all but the outer part of the gold disc, leaving a ring from 0.84 r to 0.96 r.
    c.circle(cx, cy, r * 0.84);
    c.setVertical(fill.shade(0.2), fill.shade(-0.3), cy - r, cy + r);
    cairo_fill(cr);
}

}  // namespace assets
