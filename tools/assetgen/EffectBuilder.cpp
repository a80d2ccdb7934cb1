/*
 * Builds three table effects as data, draws their parts and writes three files for each.
 * heartsBroken, queenOfSpades and moonShot only fill an Effect with sizes, drawing functions and
 * key lists; no pixel is drawn until write calls each part's draw on a canvas of its own. write
 * then packs the pictures into one texture, notes where each landed, and turns the key lists into
 * JSON tracks. A part's name ties its picture, its entry and its track together. build runs this
 * for each effect and stops at the first failure.
 */
#include "EffectBuilder.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "AtlasPacker.h"
#include "Canvas.h"
#include "ImageWriter.h"
#include "SuitShapes.h"
#include "Theme.h"

namespace assets {

namespace {

using Suit = SuitShapes::Suit;
using Key = EffectBuilder::Key;

// Prints three decimals and trims what is not needed: 1.500 becomes "1.5" and 420.000 becomes
// "420". The dot is still there while zeros are stripped, so the zero of 420 itself survives. Tiny
// negative values such as -0.0001 come out as "0" rather than "-0".
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

void radialGlow(const Canvas& c, const Color& col) {
    c.setRadial(col, col.withAlpha(0), c.width() / 2, c.height() / 2, std::min(c.width(), c.height()) / 2);
    cairo_paint(c.cr());
}

void sparkle(const Canvas& c, const Color& col) {
    radialGlow(c, col.withAlpha(0.5));
    c.star(c.width() / 2, c.height() / 2, c.width() / 2, c.width() * 0.1, 4);
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill(c.cr());
}

// Half of a heart split along a zigzag crack; left or right half.
void heartHalf(const Canvas& c, bool left) {
    cairo_t* cr = c.cr();
    // The canvas is half a heart wide, but the coordinates below are those of the whole heart: a
    // canvas of 150 gives w = 300. For the right half the origin moves 150 to the left, so x =
    // 150..300 lands on the canvas.
    const double w = c.width() * 2, h = c.height();
    cairo_save(cr);
    if (!left) cairo_translate(cr, -c.width(), 0);
    // Clip to this side of the crack.
    const double crack[][2] = {{0.5, 0.1}, {0.44, 0.3}, {0.56, 0.45}, {0.45, 0.62}, {0.54, 0.78}, {0.5, 1.05}};
    // The region runs straight up from the crack's first point, so it never cuts the lobes.
    cairo_new_path(cr);
    // The polygon closes one unit outside the whole heart on the side that is kept, so the clip
    // leaves the outer edge of that side untouched.
    cairo_move_to(cr, left ? -1 : w + 1, -1);
    cairo_line_to(cr, crack[0][0] * w, -1);
    for (const auto& p : crack) cairo_line_to(cr, p[0] * w, p[1] * h);
    cairo_line_to(cr, left ? -1 : w + 1, h + 1);
    cairo_close_path(cr);
    cairo_clip(cr);
    // The inset of 6 leaves room for the 6 wide line, which reaches 3 beyond the path. The path is
    // the whole heart, so the clip cuts the line at the crack and the broken edge gets no gold.
    SuitShapes::path(cr, Suit::Hearts, 6, 6, w - 12, h - 12);
    c.setVertical(Color::rgb(255, 100, 110), Color::rgb(170, 10, 30), 0, h);
    cairo_fill_preserve(cr);
    c.setColor(Color::rgb(255, 230, 150));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Shine on the upper lobe.
    cairo_save(cr);
    cairo_translate(cr, w * 0.3, h * 0.25);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 1, 0.5);
    c.circle(0, 0, w * 0.09);
    // A finished path keeps its shape when the matrix is restored, so the flattened, tilted circle
    // stays an ellipse for the fill below. Both halves draw it, but with w = 300 it ends by x =
    // 117 and the crack never comes left of 132, so the right half's clip drops it.
    cairo_restore(cr);
    c.setColor(Color{1, 1, 1, 0.45});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Sparks bursting out from the centre along angle a.
std::vector<Key> burst(double a, double reach, double start, double duration) {
    // The angle is in radians, counted anticlockwise since keys have y up. With reach 190, start
    // 0.5 and duration 1.5 the keys fall at 0, 0.5, 0.6, 1.2 and 1.5, and the spark ends 209 from
    // the centre. start must stay below duration * 0.8 - 0.1, or the times no longer rise.
    const double x = std::cos(a) * reach, y = std::sin(a) * reach;
    return {{0, 0, 0, 0, 0.2, 0.2, 0},
            {start, 0, 0, 0, 0.3, 0.3, 0},
            {start + 0.1, x * 0.3, y * 0.3, 45, 1.0, 1.0, 255},
            {duration * 0.8, x, y, 180, 0.7, 0.7, 200},
            {duration, x * 1.1, y * 1.1, 220, 0.3, 0.3, 0}};
}

}  // namespace

// Only a reference is kept, so the FontBook must outlive the builder.
EffectBuilder::EffectBuilder(const FontBook& fonts) : fonts_(fonts) {}

EffectBuilder::Effect EffectBuilder::heartsBroken() const {
    Effect e{"kupa", 420, 420, 1.5, {}};
    e.parts.push_back({"glow", 400, 400, [](const Canvas& c) { radialGlow(c, Color::rgb(255, 80, 100, 0.8)); }, 0,
                       {{0, 0, 0, 0, 0.3, 0.3, 0},
                        {0.3, 0, 0, 0, 1.1, 1.1, 255},
                        {0.6, 0, 0, 0, 0.9, 0.9, 200},
                        {1.5, 0, 0, 0, 1.3, 1.3, 0}}});
    // Each half is centred 75 to the side of the middle, so at scale 1 their inner edges meet at x
    // = 0.
    const double hw = 150, hh = 270;
    e.parts.push_back({"heart_left", hw, hh, [](const Canvas& c) { heartHalf(c, true); }, 2,
                       {{0, -hw / 2, 0, 0, 0.2, 0.2, 0},
                        {0.25, -hw / 2, 0, 0, 1.15, 1.15, 255},
                        {0.45, -hw / 2, 0, 0, 1.0, 1.0, 255},
                        {0.6, -hw / 2 - 4, 0, -4, 1.0, 1.0, 255},
                        {1.0, -hw / 2 - 40, -20, -22, 1.0, 1.0, 255},
                        {1.5, -hw / 2 - 60, -60, -30, 0.95, 0.95, 0}}});
    // Mirror image of the left half's track: x and rotation change sign, everything else is equal.
    // Change both lists together, or the halves drift apart unevenly.
    e.parts.push_back({"heart_right", hw, hh, [](const Canvas& c) { heartHalf(c, false); }, 2,
                       {{0, hw / 2, 0, 0, 0.2, 0.2, 0},
                        {0.25, hw / 2, 0, 0, 1.15, 1.15, 255},
                        {0.45, hw / 2, 0, 0, 1.0, 1.0, 255},
                        {0.6, hw / 2 + 4, 0, 4, 1.0, 1.0, 255},
                        {1.0, hw / 2 + 40, -20, 22, 1.0, 1.0, 255},
                        {1.5, hw / 2 + 60, -60, 30, 0.95, 0.95, 0}}});
    for (int i = 0; i < 6; ++i) {
        // Six directions 60 degrees apart, beginning at 30: spark1 heads for about (165, 95), its
        // reach of 190 at that angle.
        const double a = i * M_PI / 3 + M_PI / 6;
        e.parts.push_back({"spark" + std::to_string(i + 1), 48, 48,
                           [](const Canvas& c) { sparkle(c, Color::rgb(255, 200, 120)); }, 3,
                           burst(a, 190, 0.5, 1.5)});
    }
    return e;
}

EffectBuilder::Effect EffectBuilder::queenOfSpades() const {
    Effect e{"maca", 420, 420, 1.5, {}};
    e.parts.push_back({"rays", 400, 400,
                       [](const Canvas& c) {
                           cairo_t* cr = c.cr();
                           const double cx = c.width() / 2, cy = c.height() / 2;
                           for (int i = 0; i < 14; ++i) {
                               // The full turn is split into 14 steps and each wedge fills half a
                               // step, about 12.9 degrees, leaving a gap just as wide. Every wedge
                               // starts with its own move to the centre and is closed, so the one
                               // fill below can paint them all.
                               const double a0 = i * 2 * M_PI / 14, a1 = a0 + M_PI / 14;
                               cairo_move_to(cr, cx, cy);
                               cairo_arc(cr, cx, cy, cx, a0, a1);
                               cairo_close_path(cr);
                           }
                           c.setRadial(Color::rgb(190, 150, 255, 0.8), Color::rgb(90, 40, 160, 0), cx, cy, cx);
                           cairo_fill(cr);
                       },
                       0,
                       {{0, 0, 0, 0, 0.4, 0.4, 0},
                        {0.3, 0, 0, 40, 1.0, 1.0, 230},
                        {1.2, 0, 0, 140, 1.05, 1.05, 200},
                        {1.5, 0, 0, 170, 1.1, 1.1, 0}}});
    e.parts.push_back({"spade", 220, 240,
                       [](const Canvas& c) {
                           cairo_t* cr = c.cr();
                           SuitShapes::path(cr, Suit::Spades, 8, 8, c.width() - 16, c.height() - 16);
                           c.setVertical(Color::rgb(70, 80, 110), Color::rgb(10, 12, 24), 0, c.height());
                           cairo_fill_preserve(cr);
                           c.setColor(Theme::gold());
                           cairo_set_line_width(cr, 6);
                           cairo_stroke(cr);
                       },
                       1,
                       {{0, 0, -10, 0, 0.2, 0.2, 0},
                        {0.25, 0, -10, 0, 1.2, 1.2, 255},
                        {0.4, 0, -10, 0, 1.0, 1.0, 255},
                        {1.2, 0, -10, 0, 1.03, 1.03, 255},
                        {1.5, 0, -10, 0, 1.1, 1.1, 0}}});
    // The letter stays invisible and tiny until 0.3, just after the spade's own peak at 0.25, then
    // pops to 1.2 and settles at 1.
    e.parts.push_back({"letter", 120, 120,
                       [](const Canvas& c) {
                           Canvas::TextStyle st;
                           st.font = "card";
                           st.size = 100;
                           st.fill = Theme::goldLight();
                           st.outline = Color::rgb(80, 50, 10);
                           st.outlineWidth = 4;
                           c.text("Q", c.width() / 2, c.height() / 2, st);
                       },
                       2,
                       {{0, 0, -20, 0, 0.1, 0.1, 0},
                        {0.3, 0, -20, 0, 0.1, 0.1, 0},
                        {0.45, 0, -20, 0, 1.2, 1.2, 255},
                        {0.6, 0, -20, 0, 1.0, 1.0, 255},
                        {1.2, 0, -20, 0, 1.0, 1.0, 255},
                        {1.5, 0, -20, 0, 1.0, 1.0, 0}}});
    // The crown waits at y = 260, where its lower edge, 260 - 45 = 215, lies just above the 420
    // high area (210). It drops, bounces between 118 and 126 and rests at 122: its lower edge is
    // then at 77 while the spade's top is at 110, so it sits over the tip.
    e.parts.push_back({"crown", 150, 90,
                       [](const Canvas& c) {
                           cairo_t* cr = c.cr();
                           const double w = c.width(), h = c.height();
                           cairo_move_to(cr, w * 0.1, h * 0.92);
                           cairo_line_to(cr, w * 0.04, h * 0.2);
                           cairo_line_to(cr, w * 0.3, h * 0.5);
                           cairo_line_to(cr, w * 0.5, h * 0.06);
                           cairo_line_to(cr, w * 0.7, h * 0.5);
                           cairo_line_to(cr, w * 0.96, h * 0.2);
                           cairo_line_to(cr, w * 0.9, h * 0.92);
                           cairo_close_path(cr);
                           c.setVertical(Theme::goldLight(), Theme::goldDark(), 0, h);
                           cairo_fill_preserve(cr);
                           c.setColor(Color::rgb(100, 60, 10));
                           cairo_set_line_width(cr, 3);
                           cairo_stroke(cr);
                           for (int i = 0; i < 3; ++i) {
                               c.circle(w * (0.3 + i * 0.2), h * 0.72, h * 0.08);
                           }
                           c.setColor(Color::rgb(200, 30, 60));
                           cairo_fill(cr);
                       },
                       3,
                       {{0, 0, 260, 0, 1, 1, 0},
                        {0.35, 0, 260, 0, 1, 1, 0},
                        {0.6, 0, 118, -8, 1, 1, 255},
                        {0.7, 0, 126, 4, 1, 1, 255},
                        {0.8, 0, 122, 0, 1, 1, 255},
                        {1.2, 0, 122, 0, 1, 1, 255},
                        {1.5, 0, 122, 0, 1, 1, 0}}});
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        e.parts.push_back({"spark" + std::to_string(i + 1), 48, 48,
                           [](const Canvas& c) { sparkle(c, Color::rgb(200, 170, 255)); }, 4,
                           burst(a, 170, 0.55, 1.5)});
    }
    return e;
}

EffectBuilder::Effect EffectBuilder::moonShot() const {
    Effect e{"shoot_the_moon", 440, 440, 1.5, {}};
    e.parts.push_back({"glow", 420, 420, [](const Canvas& c) { radialGlow(c, Color::rgb(150, 190, 255, 0.85)); }, 0,
                       {{0, 0, -120, 0, 0.5, 0.5, 0},
                        {0.6, 0, 20, 0, 1.0, 1.0, 220},
                        {1.2, 0, 20, 0, 1.1, 1.1, 200},
                        {1.5, 0, 20, 0, 1.2, 1.2, 0}}});
    e.parts.push_back({"moon", 220, 220,
                       [](const Canvas& c) {
                           cairo_t* cr = c.cr();
                           const double cx = c.width() / 2, cy = c.height() / 2, R = cx - 6;
                           // The moon is composed in a group, so the erasing further down works on
                           // this temporary layer and not on the canvas.
                           cairo_push_group(cr);
                           c.circle(cx, cy, R);
                           c.setRadial(Color::rgb(255, 252, 230), Color::rgb(240, 210, 120), cx - R * 0.3,
                                       cy - R * 0.3, R * 1.4);
                           cairo_fill(cr);
                           // Craters.
                           const double cr3[][3] = {{-0.3, -0.2, 0.16}, {0.25, 0.1, 0.22}, {-0.1, 0.4, 0.12},
                                                    {0.35, -0.35, 0.1}};
                           for (const auto& k : cr3) c.circle(cx + k[0] * R, cy + k[1] * R, k[2] * R);
                           c.setColor(Color::rgb(210, 180, 100, 0.5));
                           cairo_fill(cr);
                           // Cut the crescent.
                           cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
                           c.circle(cx + R * 0.55, cy - R * 0.25, R * 0.85);
                           // DEST_OUT erases by the source's alpha alone, so alpha must be 1 for a
                           // full cut and the black does not matter. The circle sits to the upper
                           // right and leaves a crescent about 78 thick at its widest.
                           c.setColor(Color{0, 0, 0, 1});
                           cairo_fill(cr);
                           // Popping the group also brings back the drawing state from before the
                           // push, so the paint below uses the normal operator again.
                           cairo_pop_group_to_source(cr);
                           cairo_paint(cr);
                       },
                       1,
                       {{0, 0, -160, -20, 0.6, 0.6, 0},
                        {0.6, 0, 20, 0, 1.05, 1.05, 255},
                        {0.8, 0, 14, 0, 1.0, 1.0, 255},
                        {1.2, 0, 20, 3, 1.0, 1.0, 255},
                        {1.5, 0, 26, 5, 1.0, 1.0, 0}}});
    const double stars[][2] = {{-150, 120}, {140, 140}, {-170, -40}, {170, -20}, {-60, 190}, {70, -150}};
    for (int i = 0; i < 6; ++i) {
        const double x = stars[i][0], y = stars[i][1];
        // Each star appears 0.1 later than the one before, the sixth at 0.8. Its last but one key
        // is at t0 + 0.3, which must stay below 1.5, so this spacing carries at most nine stars.
        const double t0 = 0.3 + i * 0.1;
        e.parts.push_back({"star" + std::to_string(i + 1), 56, 56,
                           [](const Canvas& c) {
                               radialGlow(c, Color::rgb(255, 240, 170, 0.5));
                               c.star(c.width() / 2, c.height() / 2, c.width() * 0.42, c.width() * 0.18, 5);
                               c.setColor(Color::rgb(255, 236, 130));
                               cairo_fill(c.cr());
                           },
                           2,
                           {{0, x, y, 0, 0.1, 0.1, 0},
                            {t0, x, y, 0, 0.1, 0.1, 0},
                            {t0 + 0.15, x, y, 36, 1.2, 1.2, 255},
                            {t0 + 0.3, x, y, 72, 0.9, 0.9, 255},
                            {1.5, x, y, 144, 0.6, 0.6, 0}}});
    }
    return e;
}

bool EffectBuilder::write(const Effect& e, const std::string& outDir, std::string& error) const {
    // Surfaces, sizes and packed places are matched to e.parts by index, so their order must not
    // change on the way.
    std::vector<cairo_surface_t*> surfaces;
    std::vector<std::pair<int, int>> sizes;
    for (const auto& p : e.parts) {
        Canvas c(p.width, p.height, 1.0, fonts_);
        p.draw(c);
        cairo_surface_flush(c.surface());
        // The extra reference keeps the picture alive after c goes out of scope; each one must be
        // given back, on the failure path as well.
        surfaces.push_back(cairo_surface_reference(c.surface()));
        sizes.emplace_back(c.pixelWidth(), c.pixelHeight());
    }
    AtlasPacker::Result packed;
    if (!AtlasPacker::pack(sizes, 2, 2048, packed)) {
        for (auto* s : surfaces) cairo_surface_destroy(s);
        error = e.name + ": parts do not fit one texture";
        return false;
    }
    cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packed.width, packed.height);
    cairo_t* cr = cairo_create(atlas);
    std::string regions;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        cairo_set_source_surface(cr, surfaces[i], packed.places[i].x, packed.places[i].y);
        cairo_paint(cr);
        // The context holds its own reference to its current source, so the picture can be
        // released here.
        cairo_surface_destroy(surfaces[i]);
        // Names go into the JSON unescaped and serve as its keys, so they must be unique within an
        // effect and free of quotes and backslashes.
        regions += std::string(i ? ",\n" : "\n") + "    \"" + e.parts[i].name + "\": {\"x\": " +
                   std::to_string(packed.places[i].x) + ", \"y\": " + std::to_string(packed.places[i].y) +
                   ", \"w\": " + std::to_string(sizes[i].first) + ", \"h\": " + std::to_string(sizes[i].second) + "}";
    }
    cairo_destroy(cr);

    std::string parts, tracks;
    for (std::size_t i = 0; i < e.parts.size(); ++i) {
        const Part& p = e.parts[i];
        // A part is listed at the place of its first key, so the key list must not be empty.
        const Key& k0 = p.keys.front();
        parts += std::string(i ? ",\n" : "\n") + "    {\"name\": \"" + p.name + "\", \"region\": \"" + p.name +
                 "\", \"x\": " + num(k0.x) + ", \"y\": " + num(k0.y) + ", \"z\": " + std::to_string(p.z) + "}";
        tracks += std::string(i ? ",\n" : "\n") + "        \"" + p.name + "\": [";
        for (std::size_t k = 0; k < p.keys.size(); ++k) {
            const Key& key = p.keys[k];
            tracks += std::string(k ? ", " : "") + "{\"t\": " + num(key.t) + ", \"x\": " + num(key.x) +
                      ", \"y\": " + num(key.y) + ", \"rotation\": " + num(key.rotation) + ", \"scaleX\": " +
                      num(key.scaleX) + ", \"scaleY\": " + num(key.scaleY) + ", \"opacity\": " + num(key.opacity) +
                      "}";
        }
        tracks += "]";
    }
    const std::string json = "{\n  \"width\": " + num(e.width) + ",\n  \"height\": " + num(e.height) +
                             ",\n  \"parts\": [" + parts + "\n  ],\n  \"animations\": {\n    \"animation\": {\n" +
                             "      \"duration\": " + num(e.duration) + ",\n      \"tracks\": {" + tracks +
                             "\n      }\n    }\n  }\n}\n";
    const std::string atlasJson =
        "{\n  \"texture\": \"" + e.name + ".png\",\n  \"regions\": {" + regions + "\n  }\n}\n";

    bool ok = ImageWriter::writePng(atlas, outDir + "/" + e.name + ".png", error);
    // Released whether or not the PNG was written; the loop below skips both text files if it was
    // not.
    cairo_surface_destroy(atlas);
    for (const auto& [path, text] : {std::pair{outDir + "/" + e.name + ".json", json},
                                     std::pair{outDir + "/" + e.name + ".atlas", atlasJson}}) {
        if (!ok) break;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        // Closing first pushes buffered text to the file, so this one test catches a failed open,
        // write or flush. Files written earlier stay on disk.
        if (!out) {
            error = "cannot write " + path;
            ok = false;
        }
    }
    return ok;
}

bool EffectBuilder::build(const std::string& outDir, std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        error = "cannot create " + outDir + ": " + ec.message();
        return false;
    }
    for (const Effect& e : {heartsBroken(), queenOfSpades(), moonShot()}) {
        if (!write(e, outDir, error)) {
            return false;
        }
    }
    return true;
}

}  // namespace assets
