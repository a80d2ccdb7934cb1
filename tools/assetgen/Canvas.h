#pragma once

#include <string>

#include <cairo.h>

#include "Color.h"

namespace assets {

class FontBook;

// A picture being drawn: a cairo image surface of the resource set's pixel size whose user
// space is in points of the 1x set, so every painter draws once for all three sets.
// y grows downwards, as in cairo.
class Canvas {
public:
    Canvas(double width, double height, double scale, const FontBook& fonts);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    double width() const { return width_; }
    double height() const { return height_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    const FontBook& fonts() const { return fonts_; }

    // Path helpers (they start a new sub-path; fill or stroke afterwards).
    void roundedRect(double x, double y, double w, double h, double radius) const;
    void circle(double cx, double cy, double r) const;
    void triangle(double x0, double y0, double x1, double y1, double x2, double y2) const;
    void star(double cx, double cy, double outer, double inner, int points, double rotationDeg = -90) const;

    void setColor(const Color& c) const;
    void setVertical(const Color& top, const Color& bottom, double y0, double y1) const;
    void setRadial(const Color& inner, const Color& outer, double cx, double cy, double r) const;

    // Text centred on (cx, cy) (the middle of its ink box), one or more lines split at '\n'.
    // size is shrunk until the widest line fits maxWidth (0: no limit). An outline is stroked
    // under the fill when outlineWidth > 0; a soft drop shadow when shadow is set.
    struct TextStyle {
        std::string font = "black";
        double size = 20;
        Color fill = Color::rgb(255, 255, 255);
        Color outline = {0, 0, 0, 0};
        double outlineWidth = 0;
        bool shadow = false;
        double maxWidth = 0;
        double lineGap = 1.1;
    };
    void text(const std::string& utf8, double cx, double cy, const TextStyle& style) const;
    // Width of one line of text at a size.
    double textWidth(const std::string& utf8, const std::string& font, double size) const;

private:
    void selectFont(const std::string& font, double size) const;

    const FontBook& fonts_;
    double width_, height_;
    int pixelWidth_, pixelHeight_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace assets
