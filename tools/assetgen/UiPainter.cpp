#include "UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "Canvas.h"
#include "Glyphs.h"
#include "PainterRegistry.h"
#include "SuitShapes.h"
#include "Theme.h"

namespace assets {

namespace {

using Args = std::vector<std::string>;

std::string arg(const ManifestEntry& e, std::size_t i) { return i < e.args.size() ? e.args[i] : std::string(); }

// Caption words per language id (1 English, 2 Turkish, 5 German, 6 Portuguese, 7 French),
// worded as the game's own texts for the same tiles.
bool captionText(const std::string& kind, const std::string& language, std::string& out) {
    static const std::map<std::string, std::map<std::string, std::string>> captions = {
        {"tables", {{"1", "TABLES"}, {"2", "MASALAR"}, {"5", "TISCHE"}, {"6", "MESAS"}, {"7", "LES TABLES"}}},
        {"coins",
         {{"1", "WATCH & EARN"}, {"2", "İZLE & KAZAN"}, {"5", "KOSTENLOSE\nCHIPS"}, {"6", "VER & GANHAR"},
          {"7", "JETONS\nGRATUITS"}}},
        {"play",
         {{"1", "PLAY NOW"}, {"2", "HEMEN OYNA"}, {"5", "JETZT\nSPIELEN"}, {"6", "JOGUE AGORA"},
          {"7", "JOUEZ\nMAINTENANT"}}},
        {"free",
         {{"1", "NO BET"}, {"2", "BAHİSSİZ\nOYNA"}, {"5", "KEINE WETTE"}, {"6", "NENHUMA\nAPOSTA"},
          {"7", "AUCUN PARI"}}},
        {"missions",
         {{"1", "LEVELS &\nMISSIONS"}, {"2", "İLERLEMELİ"}, {"5", "STUFEN\nMISSIONEN"}, {"6", "NÍVEIS\nMISSÕES"},
          {"7", "NIVEAUX\nMISSIONS"}}},
    };
    const auto k = captions.find(kind);
    if (k == captions.end()) return false;
    const auto l = k->second.find(language);
    if (l == k->second.end()) return false;
    out = l->second;
    return true;
}

Canvas::TextStyle captionStyle(double size, const Color& fill) {
    Canvas::TextStyle st;
    st.font = "black";
    st.size = size;
    st.fill = fill;
    st.outline = Color::rgb(20, 16, 10);
    st.outlineWidth = size * 0.09;
    st.shadow = true;
    return st;
}

void glow(const Canvas& c, const Color& color) {
    const double r = std::max(c.width(), c.height()) / 2;
    cairo_save(c.cr());
    cairo_translate(c.cr(), c.width() / 2, c.height() / 2);
    cairo_scale(c.cr(), c.width() / (2 * r), c.height() / (2 * r));
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(p, 0.45, color.r, color.g, color.b, color.a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    cairo_pattern_destroy(p);
    cairo_restore(c.cr());
}

void tileIllustration(const Canvas& c, const std::string& kind, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    if (kind == "tables") {
        // A round felt table seen from above with four seats and cards in the middle.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.0, 0.72);
        c.circle(0, 0, s * 0.44);
        c.setVertical(Color::rgb(140, 90, 40), Color::rgb(80, 46, 18), -s * 0.44, s * 0.44);
        cairo_fill(cr);
        c.circle(0, 0, s * 0.38);
        c.setRadial(Color::rgb(60, 160, 90), Color::rgb(20, 90, 45), 0, 0, s * 0.38);
        cairo_fill(cr);
        cairo_restore(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx + (i - 1) * s * 0.12, cy);
            cairo_rotate(cr, (i - 1) * 0.35);
            c.roundedRect(-s * 0.07, -s * 0.1, s * 0.14, s * 0.2, s * 0.02);
            c.setColor(Color::rgb(255, 255, 255));
            cairo_fill(cr);
            SuitShapes::path(cr, static_cast<SuitShapes::Suit>(i + 1), -s * 0.04, -s * 0.045, s * 0.08, s * 0.09);
            c.setColor(i == 1 ? Color::rgb(20, 30, 50) : Color::rgb(220, 30, 40));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2 + M_PI / 4;
            c.circle(cx + std::cos(a) * s * 0.46, cy + std::sin(a) * s * 0.34, s * 0.07);
        }
        c.setVertical(Theme::goldLight(), Theme::goldDark(), cy - s * 0.4, cy + s * 0.4);
        cairo_fill(cr);
    } else if (kind == "coins") {
        for (int i = 0; i < 5; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx - s * 0.12, cy + s * 0.3 - i * s * 0.08);
            cairo_scale(cr, 1.0, 0.35);
            Theme::coin(c, 0, 0, s * 0.2);
            cairo_restore(cr);
        }
        Theme::coin(c, cx + s * 0.16, cy - s * 0.02, s * 0.24);
        // A play mark for "watch".
        c.circle(cx + s * 0.3, cy + s * 0.28, s * 0.12);
        c.setColor(Color::rgb(220, 40, 60));
        cairo_fill(cr);
        c.triangle(cx + s * 0.26, cy + s * 0.22, cx + s * 0.36, cy + s * 0.28, cx + s * 0.26, cy + s * 0.34);
        c.setColor(Color::rgb(255, 255, 255));
        cairo_fill(cr);
    } else if (kind == "play") {
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy + s * 0.25);
            cairo_rotate(cr, (i - 1.5) * 0.28);
            c.roundedRect(-s * 0.13, -s * 0.5, s * 0.26, s * 0.38, s * 0.03);
            c.setColor(Color::rgb(255, 255, 255));
            cairo_fill_preserve(cr);
            c.setColor(Color::rgb(90, 90, 90));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            const auto suit = static_cast<SuitShapes::Suit>(i);
            SuitShapes::path(cr, suit, -s * 0.06, -s * 0.42, s * 0.12, s * 0.13);
            c.setColor(SuitShapes::isRed(suit) ? Color::rgb(220, 30, 40) : Color::rgb(20, 30, 50));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        c.circle(cx, cy + s * 0.12, s * 0.2);
        c.setVertical(Color::rgb(120, 220, 100), Color::rgb(40, 140, 50), cy - s * 0.1, cy + s * 0.32);
        cairo_fill_preserve(cr);
        c.setColor(Color::rgb(255, 255, 255));
        cairo_set_line_width(cr, s * 0.025);
        cairo_stroke(cr);
        c.triangle(cx - s * 0.06, cy + s * 0.02, cx + s * 0.1, cy + s * 0.12, cx - s * 0.06, cy + s * 0.22);
        cairo_fill(cr);
    } else if (kind == "free") {
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy + s * 0.2);
            cairo_rotate(cr, (i - 1) * 0.35);
            c.roundedRect(-s * 0.14, -s * 0.5, s * 0.28, s * 0.4, s * 0.03);
            c.setColor(Color::rgb(255, 255, 255));
            cairo_fill_preserve(cr);
            c.setColor(Color::rgb(90, 90, 90));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        SuitShapes::path(cr, SuitShapes::Suit::Hearts, cx - s * 0.13, cy - s * 0.2, s * 0.26, s * 0.24);
        c.setColor(Color::rgb(220, 30, 40));
        cairo_fill(cr);
        // A crossed-out coin: no stake.
        Theme::coin(c, cx + s * 0.24, cy + s * 0.24, s * 0.14);
        cairo_move_to(cr, cx + s * 0.12, cy + s * 0.36);
        cairo_line_to(cr, cx + s * 0.36, cy + s * 0.12);
        c.setColor(Color::rgb(220, 40, 40));
        cairo_set_line_width(cr, s * 0.04);
        cairo_stroke(cr);
    } else if (kind == "missions") {
        // A target with a flag.
        for (int i = 0; i < 4; ++i) {
            c.circle(cx, cy, s * (0.36 - i * 0.085));
            c.setColor(i % 2 ? Color::rgb(255, 255, 255) : Color::rgb(220, 50, 60));
            cairo_fill(cr);
        }
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + s * 0.02, cy - s * 0.46);
        c.setColor(Color::rgb(90, 60, 30));
        cairo_set_line_width(cr, s * 0.025);
        cairo_stroke(cr);
        c.triangle(cx + s * 0.02, cy - s * 0.46, cx + s * 0.24, cy - s * 0.38, cx + s * 0.02, cy - s * 0.3);
        c.setColor(Theme::gold());
        cairo_fill(cr);
    }
}

// The "new" burst and its word. The menu centres both pictures on one point but draws the
// burst 60 points wide and the word 29: the word can reach no further from that point than
// its own half width, so both are placed from the pictures' middles in points as drawn (right
// and up), the burst where the word's picture still covers it.
struct NewBurst {
    double x, y, radius;  // points as drawn, from the picture's middle
    double drawnWidth;    // the width the menu gives this picture
};
constexpr NewBurst kBurstAsDrawn{0, 12, 13, 60}, kWordAsDrawn{0, 12, 13, 29};

// The burst's centre and radius in the picture's pixels.
void newBurstSpot(const Canvas& c, const NewBurst& at, double& cx, double& cy, double& r) {
    const double perPoint = c.width() / at.drawnWidth;
    cx = c.width() / 2 + at.x * perPoint;
    cy = c.height() / 2 - at.y * perPoint;
    r = at.radius * perPoint;
}

// An arrow turning clockwise round (cx, cy) at radius r from angle `from` to `to` (radians,
// y down, to > from), with its head at the end.
void turnArrow(const Canvas& c, double cx, double cy, double r, double from, double to, double width) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    const double ex = cx + std::cos(to) * r, ey = cy + std::sin(to) * r;
    const double tx = -std::sin(to), ty = std::cos(to);  // the way the arrow turns
    const double nx = std::cos(to), ny = std::sin(to);
    const double L = width * 1.6;
    c.triangle(ex + tx * L * 1.4, ey + ty * L * 1.4, ex + nx * L, ey + ny * L, ex - nx * L, ey - ny * L);
    cairo_fill(cr);
}

// A small card seen face up, centred on (cx, cy), turned by angle, with a suit mark.
void miniCard(const Canvas& c, double cx, double cy, double s, double angle, SuitShapes::Suit suit) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    c.roundedRect(-s * 0.32, -s * 0.45, s * 0.64, s * 0.9, s * 0.08);
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill_preserve(cr);
    c.setColor(Color::rgb(40, 44, 60));
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
    SuitShapes::path(cr, suit, -s * 0.17, -s * 0.18, s * 0.34, s * 0.38);
    c.setColor(SuitShapes::isRed(suit) ? Color::rgb(220, 30, 40) : Color::rgb(20, 30, 50));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The symbols of the three mission choices in a box of side s: the whole mission again (a
// flag in a turning arrow), the same hand again (one card in a turning arrow) and a new deal
// (a fan of cards flying out).
void choiceSymbol(const Canvas& c, const std::string& kind, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const Color ink = Color::rgb(255, 255, 255);
    const Color shadow = Color{0, 0, 0, 0.35};
    auto turn = [&]() {
        for (int pass = 0; pass < 2; ++pass) {
            c.setColor(pass ? ink : shadow);
            const double d = pass ? 0 : s * 0.03;
            // The gap is at the top right, under the video mark.
            turnArrow(c, cx + d, cy + d, s * 0.42, -M_PI * 0.2, M_PI * 1.38, s * 0.09);
        }
    };
    if (kind == "restart") {
        turn();
        // A flag on its pole.
        cairo_move_to(cr, cx - s * 0.12, cy + s * 0.24);
        cairo_line_to(cr, cx - s * 0.12, cy - s * 0.24);
        c.setColor(ink);
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - s * 0.12, cy - s * 0.24);
        cairo_curve_to(cr, cx, cy - s * 0.3, cx + s * 0.08, cy - s * 0.14, cx + s * 0.2, cy - s * 0.2);
        cairo_line_to(cr, cx + s * 0.2, cy - s * 0.02);
        cairo_curve_to(cr, cx + s * 0.08, cy + s * 0.04, cx, cy - s * 0.12, cx - s * 0.12, cy - s * 0.06);
        cairo_close_path(cr);
        c.setColor(Color::rgb(220, 40, 50));
        cairo_fill_preserve(cr);
        c.setColor(ink);
        cairo_set_line_width(cr, s * 0.025);
        cairo_stroke(cr);
    } else if (kind == "replay") {
        turn();
        miniCard(c, cx, cy, s * 0.5, 0, SuitShapes::Suit::Hearts);
    } else {
        const SuitShapes::Suit suits[3] = {SuitShapes::Suit::Clubs, SuitShapes::Suit::Diamonds,
                                           SuitShapes::Suit::Spades};
        for (int i = 0; i < 3; ++i) {
            const double a = (i - 1) * 0.45;
            miniCard(c, cx + std::sin(a) * s * 0.3, cy + s * 0.1 - std::cos(a) * s * 0.1, s * 0.5, a, suits[i]);
        }
        // Motion lines: the cards go out to the players.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * s * 0.36, cy + s * 0.36);
            cairo_line_to(cr, cx + side * s * 0.5, cy + s * 0.42);
            cairo_move_to(cr, cx + side * s * 0.4, cy + s * 0.24);
            cairo_line_to(cr, cx + side * s * 0.54, cy + s * 0.26);
        }
        c.setColor(ink);
        cairo_set_line_width(cr, s * 0.05);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
}

Color tileColor(const std::string& kind) {
    if (kind == "tables") return Color::rgb(40, 120, 200);
    if (kind == "coins") return Color::rgb(210, 140, 30);
    if (kind == "play") return Color::rgb(200, 40, 60);
    if (kind == "free") return Color::rgb(120, 70, 190);
    return Color::rgb(30, 150, 110);
}

void progress(const Canvas& c, const std::string& kind) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = h / 2;
    if (kind == "back") {
        c.roundedRect(0.5, 0.5, w - 1, h - 1, r);
        c.setVertical(Color::rgb(10, 12, 18), Color::rgb(40, 44, 58), 0, h);
        cairo_fill_preserve(cr);
        c.setColor(Theme::gold().withAlpha(0.8));
        cairo_set_line_width(cr, std::max(1.0, h * 0.08));
        cairo_stroke(cr);
        return;
    }
    const Color base = kind == "gold" ? Color::rgb(236, 170, 40) : Color::rgb(70, 200, 70);
    c.roundedRect(h * 0.1, h * 0.1, w - h * 0.2, h * 0.8, r * 0.8);
    c.setVertical(base.shade(0.35), base.shade(-0.25), 0, h);
    cairo_fill(cr);
    c.roundedRect(h * 0.25, h * 0.18, w - h * 0.5, h * 0.28, r * 0.3);
    c.setColor(Color{1, 1, 1, 0.35});
    cairo_fill(cr);
}

void wheelFace(const Canvas& c) {
    // 16 segments, segment 0 centred at the top, each 22.5 degrees; the scene lays a coin and
    // the prize over each, so segments carry colour only.
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2, cy = c.height() / 2, R = std::min(cx, cy) - 1;
    c.circle(cx, cy, R);
    c.setVertical(Theme::goldLight(), Theme::goldDark(), 0, c.height());
    cairo_fill(cr);
    c.circle(cx, cy, R * 0.9);
    c.setColor(Color::rgb(60, 30, 10));
    cairo_fill(cr);
    const int n = 16;
    const double inner = R * 0.88;
    const Color colours[4] = {Color::rgb(196, 28, 48), Color::rgb(30, 44, 92), Color::rgb(150, 40, 150),
                              Color::rgb(24, 120, 70)};
    for (int i = 0; i < n; ++i) {
        const double centre = -M_PI / 2 + i * 2 * M_PI / n;
        const double a0 = centre - M_PI / n, a1 = centre + M_PI / n;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, inner, a0, a1);
        cairo_close_path(cr);
        const Color seg = colours[i % 4];
        c.setRadial(seg.shade(0.3), seg.shade(-0.25), cx, cy, inner);
        cairo_fill_preserve(cr);
        c.setColor(Theme::gold());
        cairo_set_line_width(cr, R * 0.012);
        cairo_stroke(cr);
    }
    // Bulbs around the rim, one on each segment line.
    for (int i = 0; i < n; ++i) {
        const double a = -M_PI / 2 + (i + 0.5) * 2 * M_PI / n;
        c.circle(cx + std::cos(a) * R * 0.945, cy + std::sin(a) * R * 0.945, R * 0.028);
    }
    c.setColor(Color::rgb(255, 250, 220));
    cairo_fill(cr);
    // The hub.
    c.circle(cx, cy, R * 0.2);
    c.setVertical(Theme::goldLight(), Theme::goldDark(), cy - R * 0.2, cy + R * 0.2);
    cairo_fill(cr);
    c.circle(cx, cy, R * 0.15);
    c.setVertical(Color::rgb(60, 30, 10), Color::rgb(120, 70, 20), cy - R * 0.15, cy + R * 0.15);
    cairo_fill(cr);
}

// A red film camera with a white play mark in the box (x, y, w, h): the sign of a rewarded video.
void videoMark(const Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    c.roundedRect(x + w * 0.04, y + h * 0.18, w * 0.66, h * 0.64, h * 0.12);
    c.setVertical(Color::rgb(255, 90, 90), Color::rgb(190, 20, 30), y, y + h);
    cairo_fill(cr);
    c.triangle(x + w * 0.68, y + h * 0.5, x + w * 0.97, y + h * 0.22, x + w * 0.97, y + h * 0.78);
    cairo_fill(cr);
    c.triangle(x + w * 0.28, y + h * 0.34, x + w * 0.5, y + h * 0.5, x + w * 0.28, y + h * 0.66);
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill(cr);
}

}  // namespace

void UiPainter::registerInto(PainterRegistry& r) {
    r.add("icon", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        const double s = std::min(c.width(), c.height());
        Theme::disc(c, c.width() / 2, c.height() / 2, s / 2 - 1, Color::rgb(40, 48, 72));
        if (!Glyphs::draw(c, arg(e, 0), c.width() / 2, c.height() / 2, s * 0.6, Color::rgb(255, 240, 200))) {
            error = "unknown glyph '" + arg(e, 0) + "'";
            return false;
        }
        return true;
    });
    r.add("video", [](Canvas& c, const ManifestEntry&, std::string&) {
        videoMark(c, 0, 0, c.width(), c.height());
        return true;
    });
    r.add("slimarrow", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        const std::string dir = arg(e, 0);
        if (dir != "left" && dir != "right") {
            error = "expected: slimarrow left|right";
            return false;
        }
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        if (dir == "left") {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        c.roundedRect(1, 1, w - 2, h - 2, w * 0.4);
        c.setColor(Color{0, 0, 0, 0.4});
        cairo_fill(cr);
        cairo_move_to(cr, w * 0.3, h * 0.38);
        cairo_line_to(cr, w * 0.72, h * 0.5);
        cairo_line_to(cr, w * 0.3, h * 0.62);
        c.setColor(Theme::goldLight());
        cairo_set_line_width(cr, w * 0.16);
        cairo_stroke(cr);
        return true;
    });
    r.add("button", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        Color base;
        if (!Theme::buttonColor(arg(e, 0), base)) {
            error = "unknown button colour '" + arg(e, 0) + "'";
            return false;
        }
        Theme::button(c, 1, 1, c.width() - 2, c.height() - 2, base);
        return true;
    });
    r.add("toggle", [](Canvas& c, const ManifestEntry& e, std::string&) {
        cairo_t* cr = c.cr();
        const bool on = arg(e, 0) == "on";
        const double w = c.width(), h = c.height(), r = h / 2 - 2;
        c.roundedRect(2, 2, w - 4, h - 4, r);
        c.setVertical(on ? Color::rgb(60, 170, 70) : Color::rgb(70, 74, 88), on ? Color::rgb(30, 110, 40)
                                                                                : Color::rgb(40, 42, 52),
                      0, h);
        cairo_fill_preserve(cr);
        c.setColor(Theme::gold());
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // No words on the switch: it serves every language. A tick or a dash marks the state.
        const double mx = on ? w * 0.34 : w * 0.66, my = h / 2, m = h * 0.16;
        if (on) {
            cairo_move_to(cr, mx - m, my);
            cairo_line_to(cr, mx - m * 0.2, my + m * 0.8);
            cairo_line_to(cr, mx + m * 1.1, my - m * 0.9);
        } else {
            cairo_move_to(cr, mx - m, my);
            cairo_line_to(cr, mx + m, my);
        }
        c.setColor(Color::rgb(255, 255, 255, 0.9));
        cairo_set_line_width(cr, h * 0.09);
        cairo_stroke(cr);
        const double kx = on ? w - r - 4 : r + 4;
        c.circle(kx, h / 2, r - 3);
        c.setVertical(Color::rgb(255, 255, 255), Color::rgb(190, 194, 204), 0, h);
        cairo_fill(cr);
        return true;
    });
    r.add("chip", [](Canvas& c, const ManifestEntry& e, std::string&) {
        // The two moon-shot choices: the chosen one bright (dark text), the other dark (white text).
        const bool on = arg(e, 0) == "on";
        cairo_t* cr = c.cr();
        c.roundedRect(2, 2, c.width() - 4, c.height() - 4, c.height() * 0.3);
        if (on) {
            c.setVertical(Theme::goldLight(), Theme::gold(), 0, c.height());
        } else {
            c.setVertical(Color::rgb(60, 66, 84), Color::rgb(32, 36, 48), 0, c.height());
        }
        cairo_fill_preserve(cr);
        c.setColor(on ? Theme::goldDark() : Theme::gold().withAlpha(0.7));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return true;
    });
    r.add("field", [](Canvas& c, const ManifestEntry&, std::string&) {
        cairo_t* cr = c.cr();
        c.roundedRect(1.5, 1.5, c.width() - 3, c.height() - 3, std::min(c.height() * 0.3, 18.0));
        c.setVertical(Color::rgb(14, 16, 24), Color::rgb(36, 40, 54), 0, c.height());
        cairo_fill_preserve(cr);
        c.setColor(Theme::gold().withAlpha(0.85));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return true;
    });
    r.add("panel", [](Canvas& c, const ManifestEntry& e, std::string&) {
        const std::string kind = arg(e, 0);
        const double radius = kind == "bar" || kind == "under" || kind == "header" ? 10 : 22;
        if (kind == "inset") {
            // A solid inset covers the whole screen: the table must not show through it.
            const double alpha = arg(e, 1) == "solid" ? 1.0 : 0.92;
            cairo_t* cr = c.cr();
            c.roundedRect(1, 1, c.width() - 2, c.height() - 2, 16);
            c.setVertical(Color::rgb(16, 19, 28, alpha), Color::rgb(30, 34, 48, alpha), 0, c.height());
            cairo_fill_preserve(cr);
            c.setColor(Color{1, 1, 1, 0.12});
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            return true;
        }
        cairo_t* cr = c.cr();
        if (kind == "seat") {
            // A player box's back, and the same picture drawn over the box as its shade while the
            // passing panel shows its target: see-through, so a shaded box still shows its name,
            // avatar and score, dimmed.
            cairo_push_group(cr);
            Theme::panel(c, 0, 0, c.width(), c.height(), radius, true, 0);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.62);
            return true;
        }
        // The mission panel is stretched to more than twice its height on a tall screen and
        // writes its "Level" heading just under its top edge: its border stays thin.
        Theme::panel(c, 0, 0, c.width(), c.height(), radius, true, kind == "mission" ? 1.8 : 0);
        if (kind == "popup" || kind == "tile") {
            // A gold ribbon along the top edge.
            c.roundedRect(c.width() * 0.2, 3, c.width() * 0.6, 6, 3);
        } else if (kind == "mission") {
            // The mission panel writes its "Level" heading in the middle of its top edge: the
            // ribbon parts there and runs out to both sides.
            c.roundedRect(c.width() * 0.06, 3, c.width() * 0.24, 6, 3);
            c.roundedRect(c.width() * 0.70, 3, c.width() * 0.24, 6, 3);
        } else {
            return true;
        }
        c.setVertical(Theme::goldLight(), Theme::gold(), 3, 9);
        cairo_fill(cr);
        return true;
    });
    r.add("dialog", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        // The consent dialog writes its title in near black and its texts in slate grey, so
        // its three layers are light paper: the gold-edged back (its top band carries the
        // title), the front sheet and the sunken box of the text.
        const std::string kind = arg(e, 0);
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        if (kind == "back") {
            c.roundedRect(1, 3, w - 2, h - 3, 22);
            c.setColor(Color{0, 0, 0, 0.3});
            cairo_fill(cr);
            c.roundedRect(2, 2, w - 4, h - 5, 22);
            c.setVertical(Color::rgb(255, 251, 240), Color::rgb(234, 224, 200), 0, h);
            cairo_fill_preserve(cr);
            c.setVertical(Theme::goldLight(), Theme::goldDark(), 0, h);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        } else if (kind == "front") {
            c.roundedRect(1, 1, w - 2, h - 2, 16);
            c.setVertical(Color::rgb(255, 254, 250), Color::rgb(244, 240, 230), 0, h);
            cairo_fill_preserve(cr);
            c.setColor(Color::rgb(200, 184, 150));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        } else if (kind == "field") {
            // Long lines of the text run out over the edge, so the edge stays light as well.
            c.roundedRect(1.5, 1.5, w - 3, h - 3, std::min(h * 0.3, 18.0));
            c.setVertical(Color::rgb(236, 232, 222), Color::rgb(248, 246, 240), 0, h);
            cairo_fill_preserve(cr);
            c.setColor(Color::rgb(214, 204, 182));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        } else {
            error = "expected: dialog back|front|field";
            return false;
        }
        return true;
    });
    r.add("choice", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        // The mission choices: a square button in the choice's colour with its symbol. The
        // video mark covers the top right corner, so the symbol keeps to the middle.
        const std::string kind = arg(e, 0);
        Color base;
        if ((kind != "restart" && kind != "replay" && kind != "deal") || !Theme::buttonColor(arg(e, 1), base)) {
            error = "expected: choice restart|replay|deal <colour>";
            return false;
        }
        const double w = c.width(), h = c.height();
        Theme::button(c, 1, 1, w - 2, h - 2, base);
        choiceSymbol(c, kind, w / 2, h * 0.47, std::min(w, h) * 0.62);
        return true;
    });
    r.add("pill", [](Canvas& c, const ManifestEntry&, std::string&) {
        cairo_t* cr = c.cr();
        c.roundedRect(1, 1, c.width() - 2, c.height() - 2, c.height() / 2);
        c.setVertical(Color::rgb(10, 12, 18, 0.9), Color::rgb(34, 38, 52, 0.9), 0, c.height());
        cairo_fill_preserve(cr);
        c.setColor(Theme::gold());
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return true;
    });
    r.add("progress", [](Canvas& c, const ManifestEntry& e, std::string&) {
        progress(c, arg(e, 0));
        return true;
    });
    r.add("coin", [](Canvas& c, const ManifestEntry&, std::string&) {
        Theme::coin(c, c.width() / 2, c.height() / 2, std::min(c.width(), c.height()) / 2 - 1);
        return true;
    });
    r.add("coinslot", [](Canvas& c, const ManifestEntry&, std::string&) {
        // The big coin of the reward popup, drawn as a glowing gold medallion.
        glow(c, Color::rgb(255, 220, 110, 0.7));
        Theme::coin(c, c.width() / 2, c.height() / 2, std::min(c.width(), c.height()) * 0.36);
        return true;
    });
    r.add("levelstar", [](Canvas& c, const ManifestEntry&, std::string&) {
        cairo_t* cr = c.cr();
        const double cx = c.width() / 2, cy = c.height() / 2, R = std::min(cx, cy) - 2;
        c.star(cx, cy + R * 0.05, R, R * 0.5, 5);
        c.setVertical(Theme::goldLight(), Theme::goldDark(), 0, c.height());
        cairo_fill_preserve(cr);
        c.setColor(Color::rgb(120, 70, 10));
        cairo_set_line_width(cr, R * 0.04);
        cairo_stroke(cr);
        c.star(cx, cy + R * 0.05, R * 0.72, R * 0.36, 5);
        c.setVertical(Color::rgb(90, 170, 255), Color::rgb(30, 80, 190), 0, c.height());
        cairo_fill(cr);
        return true;
    });
    r.add("star", [](Canvas& c, const ManifestEntry&, std::string&) {
        const double cx = c.width() / 2, cy = c.height() / 2, R = std::min(cx, cy) - 1;
        c.star(cx, cy + R * 0.06, R, R * 0.45, 5);
        c.setVertical(Color::rgb(255, 240, 140), Color::rgb(240, 160, 20), 0, c.height());
        cairo_fill_preserve(c.cr());
        c.setColor(Color::rgb(150, 90, 10));
        cairo_set_line_width(c.cr(), R * 0.06);
        cairo_stroke(c.cr());
        return true;
    });
    r.add("badge", [](Canvas& c, const ManifestEntry&, std::string&) {
        const double R = std::min(c.width(), c.height()) / 2 - 1;
        c.circle(c.width() / 2, c.height() / 2, R);
        c.setVertical(Color::rgb(255, 90, 80), Color::rgb(190, 20, 30), 0, c.height());
        cairo_fill_preserve(c.cr());
        c.setColor(Color::rgb(255, 255, 255));
        cairo_set_line_width(c.cr(), R * 0.12);
        cairo_stroke(c.cr());
        return true;
    });
    r.add("tile", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        const std::string kind = arg(e, 0);
        const std::map<std::string, int> known = {{"tables", 0}, {"coins", 1}, {"play", 2}, {"free", 3}, {"missions", 4}};
        if (!known.count(kind)) {
            error = "unknown tile '" + kind + "'";
            return false;
        }
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        const Color base = tileColor(kind);
        // The menu draws the quick-start tile larger than its neighbours and closer to them
        // than its full picture allows (in portrait the two lower tiles start a quarter of its
        // height above its bottom edge, the two upper ones end a twentieth below its top): its
        // card leaves the lower quarter clear and reaches nearly to the top, so it stands as tall
        // as its neighbours and the caption the menu writes high on it stays inside its rim;
        // the picture is under the caption.
        const bool play = kind == "play";
        const double x = play ? w * 0.02 : 0, y = play ? h * 0.08 : 0;
        const double cw = w - 2 * x, ch = play ? h * 0.66 : h;
        c.roundedRect(x + 2, y + 4, cw - 4, ch - 5, 20);
        c.setColor(Color{0, 0, 0, 0.4});
        cairo_fill(cr);
        c.roundedRect(x + 2, y + 2, cw - 4, ch - 6, 20);
        c.setVertical(base.shade(0.25), base.shade(-0.45), y, y + ch);
        cairo_fill_preserve(cr);
        c.setColor(Theme::gold());
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Light from above.
        cairo_save(cr);
        c.roundedRect(x + 2, y + 2, cw - 4, ch - 6, 20);
        cairo_clip(cr);
        c.setRadial(Color{1, 1, 1, 0.35}, Color{1, 1, 1, 0}, w / 2, y + ch * 0.3, cw * 0.7);
        cairo_paint(cr);
        cairo_restore(cr);
        // A calm band for the caption laid over it.
        c.roundedRect(x + 10, play ? h * 0.23 : h * 0.76, cw - 20, h * 0.18, 10);
        c.setColor(Color{0, 0, 0, 0.3});
        cairo_fill(cr);
        if (play) {
            tileIllustration(c, kind, w / 2, h * 0.56, w * 0.6);
        } else {
            tileIllustration(c, kind, w / 2, h * 0.4, w * 0.82);
        }
        return true;
    });
    r.add("caption", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        std::string text;
        if (!captionText(arg(e, 0), arg(e, 1), text)) {
            error = "no caption '" + arg(e, 0) + "' for language " + arg(e, 1);
            return false;
        }
        // The menu scales a caption to a drawn width or height of its tile, so the words fill
        // the picture: as large as the height allows (capitals plus outline, shadow and the
        // dots of the Turkish capitals), shrunk to the width where the words are long.
        const auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
        Canvas::TextStyle st = captionStyle(c.height() * 0.6 / (0.72 + Canvas::TextStyle{}.lineGap * lines), Theme::goldLight());
        // The quick start's words stand inside its tile's rim, which the menu draws barely
        // wider than them.
        st.maxWidth = c.width() * (arg(e, 0) == "play" ? 0.84 : 0.92);
        c.text(text, c.width() / 2, c.height() / 2, st);
        return true;
    });
    r.add("disc", [](Canvas& c, const ManifestEntry&, std::string&) {
        Theme::disc(c, c.width() / 2, c.height() / 2, std::min(c.width(), c.height()) / 2 - 1, Color::rgb(40, 48, 72));
        return true;
    });
    r.add("turnring", [](Canvas& c, const ManifestEntry&, std::string&) {
        // The turning ring round the review's video button: a band of gold dashes, so that its turn
        // shows, just outside the button it is drawn under. The picture is shown larger than that
        // button, beside the score button: it keeps a margin, or it would reach across the score
        // button's ring.
        cairo_t* cr = c.cr();
        const double cx = c.width() / 2, cy = c.height() / 2, half = std::min(c.width(), c.height()) / 2;
        const double outer = half * 0.86, band = half * 0.1;
        constexpr int kDashes = 12;
        const double step = 2 * M_PI / kDashes;
        cairo_set_line_width(cr, band);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < kDashes; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, outer - band / 2, i * step, i * step + step * 0.55);
        }
        c.setVertical(Theme::goldLight(), Theme::goldDark(), cy - outer, cy + outer);
        cairo_stroke(cr);
        return true;
    });
    r.add("vignette", [](Canvas& c, const ManifestEntry&, std::string&) {
        // Darkens the table's edges and leaves the middle clear.
        cairo_save(c.cr());
        cairo_scale(c.cr(), c.width() / 100, c.height() / 100);
        cairo_pattern_t* p = cairo_pattern_create_radial(50, 50, 20, 50, 50, 72);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.6);
        cairo_set_source(c.cr(), p);
        cairo_paint(c.cr());
        cairo_pattern_destroy(p);
        cairo_restore(c.cr());
        return true;
    });
    r.add("plate", [](Canvas& c, const ManifestEntry& e, std::string&) {
        // Small dark plates for amounts on the player boxes, each kind with its own edge colour.
        const std::string kind = arg(e, 0);
        const Color edge = kind == "bid" ? Theme::gold() : kind == "score" ? Color::rgb(120, 200, 255)
                           : kind == "round" ? Color::rgb(255, 140, 80) : Color::rgb(140, 230, 140);
        cairo_t* cr = c.cr();
        c.roundedRect(1.5, 1.5, c.width() - 3, c.height() - 3, c.height() * 0.35);
        if (kind == "score" || kind == "bid")
            // The table's corner captions lie under these plates: their upper part lets them through.
            c.setVertical(Color::rgb(30, 34, 46, 0.1), Color::rgb(12, 14, 20, 0.95), c.height() * 0.3, c.height() * 0.55);
        else
            c.setVertical(Color::rgb(30, 34, 46, 0.95), Color::rgb(12, 14, 20, 0.95), 0, c.height());
        cairo_fill_preserve(cr);
        c.setColor(edge);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (kind == "round") {
            // The score table's round column: a little fan of cards, one per deal.
            const double s = c.height() * 0.5, cx = c.width() / 2, cy = c.height() / 2;
            miniCard(c, cx - s * 0.45, cy, s, -0.32, SuitShapes::Suit::Clubs);
            miniCard(c, cx, cy - s * 0.06, s, 0, SuitShapes::Suit::Spades);
            miniCard(c, cx + s * 0.45, cy, s, 0.32, SuitShapes::Suit::Hearts);
        }
        return true;
    });
    r.add("seatglow", [](Canvas& c, const ManifestEntry&, std::string&) {
        glow(c, Color::rgb(255, 220, 120, 0.9));
        return true;
    });
    r.add("glow", [](Canvas& c, const ManifestEntry& e, std::string&) {
        glow(c, arg(e, 0) == "warm" ? Color::rgb(255, 230, 150, 0.8) : Color::rgb(200, 230, 255, 0.8));
        return true;
    });
    r.add("row", [](Canvas& c, const ManifestEntry& e, std::string&) {
        const bool a = arg(e, 0) == "a";
        cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
        c.setColor(a ? Color::rgb(38, 44, 62, 0.92) : Color::rgb(26, 30, 44, 0.92));
        cairo_fill(c.cr());
        cairo_rectangle(c.cr(), 0, c.height() - 1, c.width(), 1);
        c.setColor(Theme::gold().withAlpha(0.35));
        cairo_fill(c.cr());
        return true;
    });
    r.add("slot", [](Canvas& c, const ManifestEntry&, std::string&) {
        cairo_t* cr = c.cr();
        c.roundedRect(3, 3, c.width() - 6, c.height() - 6, 10);
        c.setColor(Color{1, 1, 1, 0.12});
        cairo_fill_preserve(cr);
        const double dash[] = {8, 6};
        cairo_set_dash(cr, dash, 2, 0);
        c.setColor(Color{1, 1, 1, 0.7});
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        return true;
    });
    r.add("passarrow", [](Canvas& c, const ManifestEntry&, std::string&) {
        // Points left, to the seat passed to at rotation 0; the table turns it right (180) and
        // up (90) for the other two directions.
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        cairo_move_to(cr, 2, h / 2);
        cairo_line_to(cr, w * 0.58, h * 0.2);
        cairo_line_to(cr, w * 0.58, h * 0.38);
        cairo_line_to(cr, w - 2, h * 0.38);
        cairo_line_to(cr, w - 2, h * 0.62);
        cairo_line_to(cr, w * 0.58, h * 0.62);
        cairo_line_to(cr, w * 0.58, h * 0.8);
        cairo_close_path(cr);
        c.setVertical(Theme::goldLight(), Theme::gold(), 0, h);
        cairo_fill_preserve(cr);
        c.setColor(Theme::goldDark());
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        return true;
    });
    r.add("rule", [](Canvas& c, const ManifestEntry& e, std::string&) {
        // A gold line fading out at both ends, across or (vertical) up.
        const bool vertical = arg(e, 0) == "vertical";
        const double len = vertical ? c.height() : c.width();
        cairo_pattern_t* p = vertical ? cairo_pattern_create_linear(0, 0, 0, len) : cairo_pattern_create_linear(0, 0, len, 0);
        const Color g = Theme::gold();
        cairo_pattern_add_color_stop_rgba(p, 0, g.r, g.g, g.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, g.r, g.g, g.b, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, g.r, g.g, g.b, 0);
        cairo_set_source(c.cr(), p);
        cairo_paint(c.cr());
        cairo_pattern_destroy(p);
        return true;
    });
    r.add("tab", [](Canvas& c, const ManifestEntry& e, std::string&) {
        // Both tabs carry the same pale caption: the chosen one is a deep bronze under a bright
        // gold rim (a light gold face left the caption at 1.4:1), the other slate.
        const bool on = arg(e, 0) == "on";
        cairo_t* cr = c.cr();
        c.roundedRect(2, 2, c.width() - 4, c.height() - 4, 14);
        if (on) {
            c.setVertical(Color::rgb(122, 84, 22), Color::rgb(78, 50, 12), 0, c.height());
        } else {
            c.setVertical(Color::rgb(60, 66, 84), Color::rgb(30, 34, 46), 0, c.height());
        }
        cairo_fill_preserve(cr);
        c.setColor(on ? Theme::goldLight() : Theme::gold().withAlpha(0.6));
        cairo_set_line_width(cr, on ? 3 : 2);
        cairo_stroke(cr);
        return true;
    });
    r.add("locked", [](Canvas& c, const ManifestEntry&, std::string&) {
        c.roundedRect(0, 0, c.width(), c.height(), 16);
        c.setColor(Color{0, 0, 0, 0.62});
        cairo_fill(c.cr());
        const double s = std::min(c.width(), c.height()) * 0.5;
        Glyphs::draw(c, "lock", c.width() / 2, c.height() * 0.45, s, Theme::gold());
        return true;
    });
    r.add("lock", [](Canvas& c, const ManifestEntry&, std::string&) {
        Glyphs::draw(c, "lock", c.width() / 2, c.height() / 2, std::min(c.width(), c.height()), Theme::gold());
        return true;
    });
    r.add("strip", [](Canvas& c, const ManifestEntry&, std::string&) {
        // The stake strip along a room tile's bottom: dark glass with a gold edge on top.
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 0, 0, c.width(), c.height());
        c.setVertical(Color::rgb(10, 12, 20, 0.72), Color::rgb(10, 12, 20, 0.9), 0, c.height());
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, c.width(), 2);
        c.setColor(Theme::gold());
        cairo_fill(cr);
        return true;
    });
    r.add("scorebutton", [](Canvas& c, const ManifestEntry& e, std::string&) {
        // Match-length choices: the chosen one gold (dark text), the others deep blue (light text).
        const bool on = arg(e, 0) == "on";
        cairo_t* cr = c.cr();
        const double R = std::min(c.width(), c.height()) / 2 - 1;
        c.circle(c.width() / 2, c.height() / 2 + R * 0.05, R);
        c.setColor(Color{0, 0, 0, 0.4});
        cairo_fill(cr);
        // A thin rim and a wide face: the screen writes its number high on the button, and
        // "150" must stay on the face of the smaller, unchosen button.
        c.circle(c.width() / 2, c.height() / 2, R * 0.97);
        c.setVertical(Theme::goldLight(), Theme::goldDark(), 0, c.height());
        cairo_fill(cr);
        c.circle(c.width() / 2, c.height() / 2, R * 0.91);
        if (on) {
            c.setVertical(Color::rgb(255, 236, 160), Color::rgb(236, 170, 40), 0, c.height());
        } else {
            c.setVertical(Color::rgb(50, 90, 160), Color::rgb(20, 36, 80), 0, c.height());
        }
        cairo_fill(cr);
        return true;
    });
    r.add("needle", [](Canvas& c, const ManifestEntry&, std::string&) {
        // The wheel's centre pointer: a hub at the bottom and a needle up to the top segment.
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height(), hub = w * 0.45;
        c.triangle(w / 2, 2, w * 0.78, h - hub, w * 0.22, h - hub);
        c.setVertical(Theme::goldLight(), Theme::goldDark(), 0, h);
        cairo_fill_preserve(cr);
        c.setColor(Color::rgb(110, 70, 10));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        c.circle(w / 2, h - hub, hub - 1);
        c.setVertical(Theme::goldLight(), Theme::goldDark(), h - 2 * hub, h);
        cairo_fill_preserve(cr);
        c.setColor(Color::rgb(110, 70, 10));
        cairo_stroke(cr);
        c.circle(w / 2, h - hub, hub * 0.45);
        c.setColor(Color::rgb(200, 30, 50));
        cairo_fill(cr);
        return true;
    });
    r.add("videobutton", [](Canvas& c, const ManifestEntry&, std::string&) {
        Color base;
        Theme::buttonColor("gold", base);
        Theme::button(c, 1, 1, c.width() - 2, c.height() - 2, base);
        // A camera at the left end, clear of the centred caption: this button plays a video.
        const double h = c.height();
        videoMark(c, h * 0.2, h * 0.22, h * 0.62, h * 0.56);
        return true;
    });
    r.add("knob", [](Canvas& c, const ManifestEntry& e, std::string&) {
        // A slider's ball: gold or silver, with a soft shadow and a highlight.
        const bool gold = arg(e, 0) == "gold";
        cairo_t* cr = c.cr();
        const double cx = c.width() / 2, cy = c.height() / 2, R = std::min(cx, cy) - 1;
        c.circle(cx, cy + R * 0.08, R * 0.92);
        c.setColor(Color{0, 0, 0, 0.4});
        cairo_fill(cr);
        c.circle(cx, cy, R * 0.9);
        if (gold) {
            c.setVertical(Theme::goldLight(), Theme::goldDark(), cy - R, cy + R);
        } else {
            c.setVertical(Color::rgb(255, 255, 255), Color::rgb(160, 166, 182), cy - R, cy + R);
        }
        cairo_fill(cr);
        c.circle(cx, cy, R * 0.55);
        c.setVertical(gold ? Theme::gold().shade(-0.2) : Color::rgb(150, 156, 170),
                      gold ? Theme::goldLight() : Color::rgb(240, 242, 248), cy - R, cy + R);
        cairo_fill(cr);
        return true;
    });
    r.add("levelbadge", [](Canvas& c, const ManifestEntry& e, std::string&) {
        const bool light = arg(e, 0) == "light";
        cairo_t* cr = c.cr();
        const double cx = c.width() / 2, cy = c.height() / 2, R = std::min(cx, cy) - 1;
        // The seats show these as pips of ten or twelve points, so the badge is one bold
        // shape: a dark rim around a bright gold (or, unlit, grey) disc with a highlight.
        c.circle(cx, cy, R);
        c.setColor(Color::rgb(24, 20, 14));
        cairo_fill(cr);
        c.circle(cx, cy, R * 0.78);
        if (light) {
            c.setVertical(Theme::goldLight(), Theme::goldDark(), cy - R, cy + R);
        } else {
            c.setVertical(Color::rgb(110, 114, 126), Color::rgb(50, 52, 60), cy - R, cy + R);
        }
        cairo_fill(cr);
        c.circle(cx - R * 0.22, cy - R * 0.26, R * 0.24);
        c.setColor(Color{1, 1, 1, light ? 0.55 : 0.2});
        cairo_fill(cr);
        return true;
    });
    r.add("doublearrow", [](Canvas& c, const ManifestEntry&, std::string&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        for (int i = 0; i < 2; ++i) {
            const double x = w * (0.12 + i * 0.38);
            c.triangle(x, h * 0.12, x + w * 0.4, h * 0.5, x, h * 0.88);
        }
        c.setVertical(Theme::goldLight(), Theme::gold(), 0, h);
        cairo_fill_preserve(cr);
        c.setColor(Theme::goldDark());
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return true;
    });
    r.add("rays", [](Canvas& c, const ManifestEntry&, std::string&) {
        // The turning shine behind rewards, drawn at the size the popups show it (four times
        // the screen's short side). The popup's cream texts lie 200 to 500 points from the
        // middle, so the rays stay faint and have faded to nothing well before the edge; the
        // bright heart of the shine sits behind the badge or the coin.
        cairo_t* cr = c.cr();
        const double cx = c.width() / 2, cy = c.height() / 2, R = std::min(cx, cy);
        const int rays = 18;
        // Each ray is laid three times, narrower and stronger towards its axis: a soft edge.
        const double widths[3] = {1.0, 0.6, 0.28}, strengths[3] = {0.09, 0.09, 0.1};
        for (int layer = 0; layer < 3; ++layer) {
            for (int i = 0; i < rays; ++i) {
                const double axis = i * 2 * M_PI / rays, half = widths[layer] * M_PI / rays / 2;
                cairo_move_to(cr, cx, cy);
                cairo_arc(cr, cx, cy, R, axis - half, axis + half);
                cairo_close_path(cr);
            }
            cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
            const double a = strengths[layer];
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.6, a * 1.6);
            cairo_pattern_add_color_stop_rgba(p, 0.12, 1, 0.86, 0.5, a);
            cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 0.8, 0.4, a * 0.35);
            cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 0.8, 0.4, 0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R * 0.2);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.75, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.9, 0.6, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.6, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        return true;
    });
    r.add("sparkle", [](Canvas& c, const ManifestEntry& e, std::string&) {
        // The particles tint their picture with colours that fade towards black as they fall,
        // so the picture is near white: a hot core, pale arms and only a faint, light halo
        // that cannot darken what lies behind it.
        const std::string kind = arg(e, 0);
        const Color tint = kind == "gold" ? Color::rgb(255, 232, 160) : kind == "red" ? Color::rgb(255, 196, 196)
                                                                                    : Color::rgb(255, 255, 255);
        const double cx = c.width() / 2, cy = c.height() / 2, R = std::min(cx, cy);
        c.setRadial(tint.withAlpha(0.35), tint.withAlpha(0), cx, cy, R * 0.7);
        cairo_paint(c.cr());
        c.star(cx, cy, R, R * 0.3, 4);
        c.setRadial(Color::rgb(255, 255, 255), tint, cx, cy, R);
        cairo_fill(c.cr());
        c.circle(cx, cy, R * 0.28);
        c.setColor(Color::rgb(255, 255, 255));
        cairo_fill(c.cr());
        return true;
    });
    r.add("newstar", [](Canvas& c, const ManifestEntry&, std::string&) {
        // A burst at the tile's top left that carries the "new" badge.
        double cx = 0, cy = 0, R = 0;
        newBurstSpot(c, kBurstAsDrawn, cx, cy, R);
        c.star(cx, cy, R, R * 0.72, 12);
        c.setVertical(Color::rgb(255, 90, 80), Color::rgb(200, 20, 40), cy - R, cy + R);
        cairo_fill_preserve(c.cr());
        c.setColor(Color::rgb(255, 230, 150));
        cairo_set_line_width(c.cr(), 2);
        cairo_stroke(c.cr());
        return true;
    });
    r.add("newbadge", [](Canvas& c, const ManifestEntry& e, std::string&) {
        double cx = 0, cy = 0, R = 0;
        newBurstSpot(c, kWordAsDrawn, cx, cy, R);
        Canvas::TextStyle st = captionStyle(R * 0.75, Color::rgb(255, 255, 255));
        // Across the burst and inside the picture, a longer word ("YENİ") set smaller.
        st.maxWidth = std::min(R * 1.7, 2 * (c.width() - cx) - 4);
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, cy);
        cairo_rotate(c.cr(), -0.25);
        c.text(arg(e, 0), 0, 0, st);
        cairo_restore(c.cr());
        return true;
    });
    r.add("wheelface", [](Canvas& c, const ManifestEntry&, std::string&) {
        wheelFace(c);
        return true;
    });
    r.add("wheelpointer", [](Canvas& c, const ManifestEntry&, std::string&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        cairo_move_to(cr, w / 2, h - 2);
        cairo_curve_to(cr, w * 0.1, h * 0.5, 2, h * 0.3, 2, h * 0.3);
        cairo_arc(cr, w / 2, h * 0.3, w / 2 - 2, M_PI, 2 * M_PI);
        cairo_curve_to(cr, w - 2, h * 0.3, w * 0.9, h * 0.5, w / 2, h - 2);
        cairo_close_path(cr);
        c.setVertical(Theme::goldLight(), Theme::goldDark(), 0, h);
        cairo_fill_preserve(cr);
        c.setColor(Color::rgb(110, 70, 10));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        c.circle(w / 2, h * 0.3, w * 0.16);
        c.setColor(Color::rgb(220, 40, 50));
        cairo_fill(cr);
        return true;
    });
    r.add("roompanel", [](Canvas& c, const ManifestEntry&, std::string&) {
        Theme::panel(c, 0, 0, c.width(), c.height(), 18);
        return true;
    });
    r.add("resultpanel", [](Canvas& c, const ManifestEntry& e, std::string&) {
        const bool win = arg(e, 0) == "win";
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        Theme::panel(c, 0, 18, w, h - 18, 24);
        // A ribbon across the top in the result's colour.
        const Color band = win ? Color::rgb(60, 170, 70) : Color::rgb(200, 50, 55);
        cairo_move_to(cr, w * 0.08, 6);
        cairo_line_to(cr, w * 0.92, 6);
        cairo_line_to(cr, w * 0.86, 30);
        cairo_line_to(cr, w * 0.92, 54);
        cairo_line_to(cr, w * 0.08, 54);
        cairo_line_to(cr, w * 0.14, 30);
        cairo_close_path(cr);
        c.setVertical(band.shade(0.25), band.shade(-0.3), 6, 54);
        cairo_fill_preserve(cr);
        c.setColor(Theme::gold());
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int i = -1; i <= 1; ++i) {
            c.star(w / 2 + i * 40, 30 - (i == 0 ? 2 : 0), i == 0 ? 16 : 11, i == 0 ? 7 : 5, 5);
        }
        c.setColor(win ? Color::rgb(255, 225, 90) : Color::rgb(150, 150, 160));
        cairo_fill(cr);
        // The body's emblem: a cup for a won match, a cracked heart for a lost one.
        const double top = 66, bottom = h - 30, size = (bottom - top) * 0.8, cx = w / 2, cy = (top + bottom) / 2;
        c.setRadial(Color::rgb(255, 255, 255, win ? 0.22 : 0.12), Color::rgb(255, 255, 255, 0), cx, cy, size * 0.9);
        cairo_arc(cr, cx, cy, size * 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
        if (win) {
            const double s = size / 100.0, x0 = cx - 50 * s, y0 = cy - 50 * s;
            auto at = [&](double x, double y) { cairo_line_to(cr, x0 + x * s, y0 + y * s); };
            cairo_new_path(cr);
            cairo_move_to(cr, x0 + 22 * s, y0 + 6 * s);
            at(78, 6);
            cairo_curve_to(cr, x0 + 78 * s, y0 + 42 * s, x0 + 66 * s, y0 + 56 * s, x0 + 56 * s, y0 + 60 * s);
            at(56, 76);
            at(70, 82);
            at(70, 94);
            at(30, 94);
            at(30, 82);
            at(44, 76);
            at(44, 60);
            cairo_curve_to(cr, x0 + 34 * s, y0 + 56 * s, x0 + 22 * s, y0 + 42 * s, x0 + 22 * s, y0 + 6 * s);
            cairo_close_path(cr);
            c.setVertical(Theme::goldLight(), Theme::goldDark(), y0, y0 + 94 * s);
            cairo_fill_preserve(cr);
            c.setColor(Theme::goldDark().shade(-0.3));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // The handles.
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_arc(cr, cx + side * 30 * s, y0 + 24 * s, 13 * s, side < 0 ? M_PI * 0.5 : -M_PI * 0.5,
                          side < 0 ? M_PI * 1.5 : M_PI * 0.5);
                c.setColor(Theme::gold());
                cairo_set_line_width(cr, 5 * s);
                cairo_stroke(cr);
            }
            c.star(cx, y0 + 28 * s, 12 * s, 5 * s, 5);
            c.setColor(Color::rgb(255, 250, 220));
            cairo_fill(cr);
        } else {
            const double hw = size * 0.9, hh = size * 0.8;
            cairo_new_path(cr);
            SuitShapes::path(cr, SuitShapes::Suit::Hearts, cx - hw / 2, cy - hh / 2, hw, hh);
            c.setVertical(Color::rgb(200, 70, 80), Color::rgb(120, 30, 40), cy - hh / 2, cy + hh / 2);
            cairo_fill(cr);
            // The crack, zigzagging down the middle.
            cairo_new_path(cr);
            cairo_move_to(cr, cx - hw * 0.02, cy - hh * 0.32);
            cairo_line_to(cr, cx + hw * 0.07, cy - hh * 0.1);
            cairo_line_to(cr, cx - hw * 0.06, cy + hh * 0.08);
            cairo_line_to(cr, cx + hw * 0.05, cy + hh * 0.26);
            cairo_line_to(cr, cx, cy + hh * 0.45);
            c.setColor(Color::rgb(20, 22, 32));
            cairo_set_line_width(cr, size * 0.05);
            cairo_stroke(cr);
        }
        return true;
    });
}

}  // namespace assets
