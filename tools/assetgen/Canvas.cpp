/*
 * Wraps a cairo image surface and its context so that painters can work in points whatever the
 * pixel size. The constructor sets the scale; after that a painter builds a path with a shape
 * helper, picks a colour or gradient, and fills or strokes through cr(). The const methods still
 * change the shared cairo context: path, source and font carry over from one call to the next.
 * Text is measured, shrunk and drawn through that same context.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "FontBook.h"

namespace assets {

// Pixel sizes are rounded and never fall below 1. A width of 25 at scale 0.5 gives 13 pixels, so
// the x scale becomes 13 / 25 = 0.52 instead of 0.5.
Canvas::Canvas(double width, double height, double scale, const FontBook& fonts)
    : fonts_(fonts), width_(width), height_(height),
      pixelWidth_(std::max(1, static_cast<int>(std::lround(width * scale)))),
      pixelHeight_(std::max(1, static_cast<int>(std::lround(height * scale)))) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth_, pixelHeight_);
    cr_ = cairo_create(surface_);
    // Rounding the pixel size may stretch by a fraction of a pixel: map the full point box
    // onto the full pixel box so edges stay on the picture's border.
    cairo_scale(cr_, pixelWidth_ / width, pixelHeight_ / height);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    // The context goes before the surface it draws on.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius) const {
    // Capping the radius at half the shorter side keeps the corner arcs from overlapping; a large
    // radius gives a pill shape.
    const double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, cairo would join the current point to the first arc with a line.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::circle(double cx, double cy, double r) const {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

void Canvas::triangle(double x0, double y0, double x1, double y1, double x2, double y2) const {
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    cairo_close_path(cr_);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points, double rotationDeg) const {
    cairo_new_sub_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the outer and inner radius, 180 / points degrees apart: 4
        // points give 8 corners at 45 degree steps. With y downwards, a rotation of -90 puts the
        // first tip at the top.
        const double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr_);
}

void Canvas::setColor(const Color& c) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::setVertical(const Color& top, const Color& bottom, double y0, double y1) const {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, p);
    // The context holds its own reference to the pattern, so ours can be released here.
    cairo_pattern_destroy(p);
}

void Canvas::setRadial(const Color& inner, const Color& outer, double cx, double cy, double r) const {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr_, p);
    cairo_pattern_destroy(p);
}

void Canvas::selectFont(const std::string& font, double size) const {
    cairo_font_face_t* face = fonts_.face(font);
    // A font that is not found leaves the previously selected face in use.
    if (face != nullptr) {
        cairo_set_font_face(cr_, face);
    }
    cairo_set_font_size(cr_, size);
}

double Canvas::textWidth(const std::string& utf8, const std::string& font, double size) const {
    // Measuring changes the context's font, which is why text() selects its font again afterwards.
    selectFont(font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, utf8.c_str(), &ext);
    return ext.x_advance;
}

void Canvas::text(const std::string& utf8, double cx, double cy, const TextStyle& style) const {
    std::vector<std::string> lines;
    std::istringstream in(utf8);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    // An empty string yields no lines, and lines.size() - 1 below relies on there being at least
    // one.
    if (lines.empty()) {
        return;
    }
    double size = style.size;
    if (style.maxWidth > 0) {
        double widest = 0;
        for (const auto& l : lines) {
            widest = std::max(widest, textWidth(l, style.font, size));
        }
        if (widest > style.maxWidth) {
            size *= style.maxWidth / widest;
        }
    }
    selectFont(style.font, size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    // Centre on the cap height rather than the full ascent so capitals sit in the middle.
    cairo_text_extents_t cap;
    cairo_text_extents(cr_, "H", &cap);
    const double capHeight = -cap.y_bearing;
    const double lineStep = size * style.lineGap;
    const double blockHeight = capHeight + lineStep * static_cast<double>(lines.size() - 1);
    // This is the first line's baseline. Two lines with step 22 and cap height 14 make a block of
    // 36, so the baselines fall at cy - 4 and cy + 18.
    double baseline = cy - blockHeight / 2 + capHeight;

    cairo_save(cr_);
    for (const auto& l : lines) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr_, l.c_str(), &ext);
        const double x = cx - ext.x_advance / 2;
        if (style.shadow) {
            cairo_new_path(cr_);
            cairo_move_to(cr_, x + size * 0.05, baseline + size * 0.07);
            cairo_text_path(cr_, l.c_str());
            setColor(Color{0, 0, 0, 0.45});
            if (style.outlineWidth > 0) {
                // Half of the stroke falls inside the glyph, where the fill covers it, so doubling
                // leaves outlineWidth visible outside.
                cairo_set_line_width(cr_, style.outlineWidth * 2);
                cairo_stroke_preserve(cr_);
            }
            cairo_fill(cr_);
        }
        cairo_new_path(cr_);
        cairo_move_to(cr_, x, baseline);
        cairo_text_path(cr_, l.c_str());
        if (style.outlineWidth > 0) {
            setColor(style.outline);
            cairo_set_line_width(cr_, style.outlineWidth * 2);
            cairo_stroke_preserve(cr_);
        }
        setColor(style.fill);
        cairo_fill(cr_);
        baseline += lineStep;
    }
    cairo_restore(cr_);
}

}  // namespace assets
