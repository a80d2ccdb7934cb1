#include "ScenePainter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Canvas.h"
#include "PainterRegistry.h"
#include "SuitShapes.h"
#include "Theme.h"

namespace assets {

namespace {

// Fine grain over the whole picture, like the nap of cloth. Works on the pixels directly:
// the grain must be one pixel at every set, whatever the scale.
void addGrain(const Canvas& c, int strength, uint32_t seed) {
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    uint32_t state = seed * 2654435761u + 12345u;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int n = static_cast<int>((state >> 24) % static_cast<uint32_t>(2 * strength + 1)) - strength;
            const uint32_t p = row[x];
            const int a = static_cast<int>(p >> 24);
            if (a == 0) continue;
            auto ch = [&](int shift) {
                const int v = static_cast<int>((p >> shift) & 0xff) + n * a / 255;
                return static_cast<uint32_t>(v < 0 ? 0 : (v > a ? a : v));
            };
            row[x] = (p & 0xff000000u) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(s);
}

struct Room {
    Color felt;
    Color rim;
    Color trim;
    SuitShapes::Suit emblem;
    int pattern;  // 0 plain, 1 diamonds lattice, 2 rings, 3 rays
};

// Rooms rise in prestige: greens first, then deeper emerald and teal, then tables with gold
// trim; every room differs from its neighbours in tone, pattern or emblem.
Room roomStyle(int room) {
    const int i = (room - 1) % 24;
    const int band = i / 6;  // 0..3
    const int k = i % 6;
    const double hues[4] = {135, 150, 165, 125};
    const double hue = hues[band] + (k - 2.5) * 3.0;
    const double value = 0.50 - band * 0.05 + (k % 2) * 0.04;
    Room r;
    r.felt = Color::hsv(hue, 0.72 + band * 0.04, value);
    const Color rims[4] = {Color::rgb(110, 70, 36), Color::rgb(70, 40, 24), Color::rgb(40, 30, 30),
                           Color::rgb(20, 18, 24)};
    r.rim = rims[band];
    r.trim = band >= 2 ? Theme::gold() : Color::rgb(235, 225, 200);
    r.emblem = static_cast<SuitShapes::Suit>((i + 3) % 4);
    r.pattern = k % 4;
    return r;
}

void drawFelt(const Canvas& c, int room, bool small) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Room r = roomStyle(room);
    const double cx = w / 2, cy = h / 2, R = std::hypot(w, h) / 2;
    if (small) {
        // The tile's picture has the rim's rounded corners; outside them it is transparent.
        c.roundedRect(0, 0, w, h, std::min(w, h) * 0.12);
        cairo_clip(cr);
    }
    c.setRadial(r.felt.shade(0.18), r.felt.shade(-0.55), cx, cy * 0.95, R);
    cairo_paint(cr);

    const double m = std::min(w, h);
    cairo_save(cr);
    switch (r.pattern) {
        case 1:
            for (double y = 0; y < h + m * 0.1; y += m * 0.08) {
                for (double x = std::fmod(y / (m * 0.08), 2.0) * m * 0.04; x < w + m * 0.1; x += m * 0.08) {
                    SuitShapes::path(cr, SuitShapes::Suit::Diamonds, x - m * 0.006, y - m * 0.008, m * 0.012,
                                     m * 0.016);
                }
            }
            c.setColor(Color{1, 1, 1, 0.05});
            cairo_fill(cr);
            break;
        case 2:
            for (int i = 1; i < 8; ++i) {
                c.circle(cx, cy, m * 0.08 * i);
            }
            c.setColor(Color{1, 1, 1, 0.035});
            cairo_set_line_width(cr, m * 0.004);
            cairo_stroke(cr);
            break;
        case 3:
            for (int i = 0; i < 36; ++i) {
                const double a0 = i * M_PI / 18, a1 = a0 + M_PI / 36;
                cairo_move_to(cr, cx, cy);
                cairo_arc(cr, cx, cy, R, a0, a1);
                cairo_close_path(cr);
            }
            c.setColor(Color{1, 1, 1, 0.025});
            cairo_fill(cr);
            break;
        default:
            break;
    }
    cairo_restore(cr);

    // The playing area: an inlaid oval line and the room's emblem, faint, in the middle.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.78);
    c.circle(0, 0, m * 0.36);
    cairo_restore(cr);
    c.setColor(r.trim.withAlpha(0.35));
    cairo_set_line_width(cr, m * (small ? 0.012 : 0.005));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.78);
    c.circle(0, 0, m * 0.34);
    cairo_restore(cr);
    c.setColor(r.trim.withAlpha(0.18));
    cairo_set_line_width(cr, m * 0.0025);
    cairo_stroke(cr);
    const double es = m * 0.16;
    SuitShapes::path(cr, r.emblem, cx - es / 2, cy - es * 0.55, es, es * 1.1);
    c.setColor(Color{0, 0, 0, 0.12});
    cairo_fill_preserve(cr);
    c.setColor(r.trim.withAlpha(0.12));
    cairo_set_line_width(cr, m * 0.004);
    cairo_stroke(cr);

    // Edges darken towards the rim of the table.
    cairo_pattern_t* v = cairo_pattern_create_radial(cx, cy, m * 0.35, cx, cy, R);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, r.rim.r * 0.3, r.rim.g * 0.3, r.rim.b * 0.3, 0.65);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    if (small) {
        // The room-list tile shows the table with its rim.
        const double b = m * 0.05;
        c.roundedRect(b / 2, b / 2, w - b, h - b, m * 0.12);
        c.setVertical(r.rim.shade(0.3), r.rim.shade(-0.3), 0, h);
        cairo_set_line_width(cr, b);
        cairo_stroke(cr);
        c.roundedRect(b, b, w - 2 * b, h - 2 * b, m * 0.1);
        c.setColor(r.trim.withAlpha(0.8));
        cairo_set_line_width(cr, m * 0.01);
        cairo_stroke(cr);
    }
    addGrain(c, small ? 5 : 7, static_cast<uint32_t>(room));
}

void drawLobby(const Canvas& c, bool bet) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h * 0.42;
    const Color base = bet ? Color::rgb(90, 20, 36) : Color::rgb(26, 34, 70);
    c.setRadial(base.shade(0.3), base.shade(-0.75), cx, cy, std::hypot(w, h) * 0.6);
    cairo_paint(cr);
    // Slow rays from behind the logo.
    for (int i = 0; i < 24; ++i) {
        const double a0 = i * M_PI / 12, a1 = a0 + M_PI / 26;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, w, a0, a1);
        cairo_close_path(cr);
    }
    c.setColor(Color{1, 1, 1, 0.03});
    cairo_fill(cr);
    // Scattered suit symbols.
    uint32_t state = bet ? 99u : 7u;
    for (int i = 0; i < 70; ++i) {
        state = state * 1664525u + 1013904223u;
        const double x = (state >> 8) % 1000 / 1000.0 * w;
        state = state * 1664525u + 1013904223u;
        const double y = (state >> 8) % 1000 / 1000.0 * h;
        state = state * 1664525u + 1013904223u;
        const double s = w * (0.02 + (state >> 8) % 100 / 100.0 * 0.05);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, ((state >> 4) % 628) / 100.0);
        SuitShapes::path(cr, static_cast<SuitShapes::Suit>(i % 4), -s / 2, -s / 2, s, s * 1.1);
        cairo_restore(cr);
    }
    c.setColor(Theme::gold().withAlpha(0.07));
    cairo_fill(cr);
    addGrain(c, 3, bet ? 5u : 3u);
}

void wordmark(const Canvas& c, const std::string& word, double cx, double cy, double size, double maxWidth) {
    Canvas::TextStyle st;
    st.font = "round";
    st.size = size;
    st.maxWidth = maxWidth;
    st.fill = Theme::goldLight();
    st.outline = Color::rgb(90, 40, 10);
    st.outlineWidth = size * 0.07;
    st.shadow = true;
    c.text(word, cx, cy, st);
}

void heartBadge(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    SuitShapes::path(cr, SuitShapes::Suit::Hearts, cx - s / 2, cy - s * 0.45 + s * 0.04, s, s * 0.9);
    c.setColor(Color{0, 0, 0, 0.4});
    cairo_fill(cr);
    SuitShapes::path(cr, SuitShapes::Suit::Hearts, cx - s / 2, cy - s * 0.45, s, s * 0.9);
    c.setVertical(Color::rgb(255, 90, 100), Color::rgb(170, 10, 30), cy - s / 2, cy + s / 2);
    cairo_fill_preserve(cr);
    c.setColor(Theme::goldLight());
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
}

}  // namespace

void ScenePainter::registerInto(PainterRegistry& r) {
    r.add("felt", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        const int room = std::atoi(e.args.empty() ? "0" : e.args[0].c_str());
        if (room < 1 || room > 24) {
            error = "room must be 1..24";
            return false;
        }
        drawFelt(c, room, false);
        return true;
    });
    r.add("feltsmall", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        const int room = std::atoi(e.args.empty() ? "0" : e.args[0].c_str());
        if (room < 1 || room > 24) {
            error = "room must be 1..24";
            return false;
        }
        drawFelt(c, room, true);
        return true;
    });
    r.add("lobby", [](Canvas& c, const ManifestEntry& e, std::string&) {
        drawLobby(c, !e.args.empty() && e.args[0] == "bet");
        return true;
    });
    r.add("redband", [](Canvas& c, const ManifestEntry&, std::string&) {
        cairo_t* cr = c.cr();
        c.setVertical(Color::rgb(150, 20, 36), Color::rgb(70, 6, 16, 0.0), 0, c.height());
        cairo_paint(cr);
        c.setVertical(Color{0, 0, 0, 0.0}, Color{0, 0, 0, 0.0}, 0, 1);
        cairo_rectangle(cr, 0, 0, c.width(), 3);
        c.setColor(Theme::gold().withAlpha(0.8));
        cairo_fill(cr);
        addGrain(c, 4, 77u);
        return true;
    });
    r.add("logo", [](Canvas& c, const ManifestEntry& e, std::string&) {
        const double h = c.height();
        heartBadge(c, h * 0.5, h * 0.5, h * 0.8);
        wordmark(c, e.args.empty() ? "HEARTS" : e.args[0], (c.width() + h * 0.9) / 2, h * 0.5, h * 0.62,
                 c.width() - h * 1.1);
        return true;
    });
    r.add("biglogo", [](Canvas& c, const ManifestEntry& e, std::string&) {
        const bool wide = !e.args.empty() && e.args[0] == "wide";
        const double w = c.width(), h = c.height();
        // A fan of four aces behind the wordmark.
        cairo_t* cr = c.cr();
        const double cs = wide ? h * 0.52 : h * 0.42;
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_translate(cr, w / 2, wide ? h * 0.7 : h * 0.52);
            cairo_rotate(cr, (i - 1.5) * 0.32);
            c.roundedRect(-cs * 0.33, -cs * 1.05, cs * 0.66, cs, cs * 0.06);
            c.setColor(Color::rgb(255, 255, 255));
            cairo_fill_preserve(cr);
            c.setColor(Color::rgb(120, 120, 120));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            const auto suit = static_cast<SuitShapes::Suit>(i);
            SuitShapes::path(cr, suit, -cs * 0.14, -cs * 0.8, cs * 0.28, cs * 0.3);
            c.setColor(SuitShapes::isRed(suit) ? Color::rgb(220, 30, 40) : Color::rgb(20, 30, 50));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        if (wide) {
            wordmark(c, "HEARTS", w / 2, h * 0.75, h * 0.4, w * 0.94);
        } else {
            heartBadge(c, w / 2, h * 0.56, h * 0.2);
            wordmark(c, "HEARTS", w / 2, h * 0.8, h * 0.2, w * 0.9);
        }
        return true;
    });
}

}  // namespace assets
