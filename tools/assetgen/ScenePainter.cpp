/*
 * Registers six named painters and holds the drawing helpers they share. Each painter reads its
 * arguments from the manifest entry and stacks layers from back to front, so the order of calls
 * decides what covers what. For a table, roomStyle turns the room number into a tier, colours and
 * an emblem, and drawFelt passes that Room to the pattern and inlay helpers. Grain, where used,
 * comes last because it edits finished pixels instead of drawing through cairo.
 */
#include "ScenePainter.h"

#include <algorithm>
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
    // The flush makes cairo finish pending drawing before the bytes are read, and mark_dirty at
    // the end tells it they have changed. Pixels are taken as 32-bit words with alpha on top, so
    // the canvas must be an image surface in that layout.
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    uint32_t state = seed * 2654435761u + 12345u;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // The generator steps before the transparency test, so a pixel's noise depends on its
            // place in the scan and the seed, not on which pixels are clear.
            state = state * 1664525u + 1013904223u;
            // The top byte is used because the low bits of such a generator repeat quickly. With
            // strength 7 the remainder is 0..14, so n is -7..7.
            const int n = static_cast<int>((state >> 24) % static_cast<uint32_t>(2 * strength + 1)) - strength;
            const uint32_t p = row[x];
            const int a = static_cast<int>(p >> 24);
            if (a == 0) continue;
            // Colour is premultiplied by alpha, so the noise is scaled by alpha too and the result
            // is held within 0..a; a channel above its alpha would be an invalid pixel. At alpha
            // 128 and n = 7 the change is 896 / 255 = 3.
            auto ch = [&](int shift) {
                const int v = static_cast<int>((p >> shift) & 0xff) + n * a / 255;
                return static_cast<uint32_t>(v < 0 ? 0 : (v > a ? a : v));
            };
            row[x] = (p & 0xff000000u) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(s);
}

// The rooms climb in six tiers of four as the stakes rise: cloth, pattern and rim grow richer
// from a plain green club table to black velvet in gold. Inside a tier the four rooms differ
// in tone and emblem. Patterns stay faint so that cards always stand out.
struct Room {
    int tier;        // 0..5
    Color felt;
    Color rim;       // wood or lacquer around the cloth
    Color trim;      // inlay lines and studs
    SuitShapes::Suit emblem;
};

// Rooms count from 1 and wrap after 24. Zero or less must not get here, as the remainder would be
// negative; the painters check first. Room 10 gives i = 9, so tier 2, k = 1 and emblem (9 + 3) % 4
// = 0, Clubs.
Room roomStyle(int room) {
    const int i = (room - 1) % 24;
    const int tier = i / 4, k = i % 4;
    struct Tier {
        Color felt, rim, trim;
    };
    static const Tier tiers[6] = {
        {Color::rgb(50, 136, 56), Color::rgb(122, 80, 42), Color::rgb(235, 225, 200)},    // club green, oak
        {Color::rgb(12, 88, 72), Color::rgb(88, 54, 30), Color::rgb(214, 184, 118)},     // emerald, walnut
        {Color::rgb(12, 96, 122), Color::rgb(92, 38, 26), Color::rgb(206, 212, 222)},     // teal, mahogany
        {Color::rgb(36, 58, 134), Color::rgb(38, 30, 40), Color::rgb(214, 218, 230)},     // royal blue, lacquer
        {Color::rgb(116, 26, 44), Color::rgb(26, 18, 20), Color::rgb(232, 186, 72)},      // burgundy, ebony
        {Color::rgb(64, 32, 92), Color::rgb(16, 12, 18), Color::rgb(240, 198, 84)},       // violet to black, gold
    };
    const Tier& t = tiers[tier];
    Room r;
    r.tier = tier;
    // The top tier darkens from violet towards black velvet; the others step in tone.
    r.felt = tier == 5 ? t.felt.shade(-0.18 * k) : t.felt.shade(k % 2 ? -0.1 : 0.06).shade(k >= 2 ? -0.08 : 0.0);
    r.rim = t.rim.shade(k % 2 ? -0.15 : 0.0);
    r.trim = t.trim;
    // Each tier runs through Hearts, Clubs, Diamonds, Spades. The cast relies on the order of the
    // Suit enum.
    r.emblem = static_cast<SuitShapes::Suit>((i + 3) % 4);
    return r;
}

// The cloth's weave or print, by tier.
void feltPattern(const Canvas& c, const Room& r) {
    // Each pattern is gathered into one path and painted by a single call, so places where lines
    // cross get the faint alpha once, not twice. Tier 0 falls to the default and stays plain.
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), m = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_save(cr);
    switch (r.tier) {
        case 1:  // pinstripes
            for (double x = m * 0.02; x < w; x += m * 0.035) {
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x, h);
            }
            c.setColor(Color{1, 1, 1, 0.03});
            cairo_set_line_width(cr, m * 0.002);
            cairo_stroke(cr);
            break;
        case 2:  // a diamond lattice
            // The lines run at 45 degrees over the full height, so starting at -h is what covers
            // the left side: with h = 600, the line from x = -300 enters halfway down.
            for (double d = -h; d < w + h; d += m * 0.07) {
                cairo_move_to(cr, d, 0);
                cairo_line_to(cr, d + h, h);
                cairo_move_to(cr, d, h);
                cairo_line_to(cr, d + h, 0);
            }
            c.setColor(Color{1, 1, 1, 0.028});
            cairo_set_line_width(cr, m * 0.0025);
            cairo_stroke(cr);
            break;
        case 3:  // rings from the middle
            for (int n = 1; n < 14; ++n) c.circle(cx, cy, m * 0.05 * n);
            c.setColor(Color{1, 1, 1, 0.03});
            cairo_set_line_width(cr, m * 0.003);
            cairo_stroke(cr);
            break;
        case 4:
        case 5: {  // a damask print of small suit marks, in the trim's colour
            const double step = m * 0.075, s = m * 0.022;
            int row = 0;
            for (double y = step / 2; y < h + step; y += step, ++row) {
                // Odd rows start half a step in, and adding the row to the column shifts the suit
                // order from row to row.
                for (double x = (row % 2) * step / 2; x < w + step; x += step) {
                    SuitShapes::path(cr, static_cast<SuitShapes::Suit>((row + static_cast<int>(x / step)) % 4),
                                     x - s / 2, y - s / 2, s, s * 1.1);
                }
            }
            c.setColor(r.trim.withAlpha(r.tier == 5 ? 0.055 : 0.04));
            cairo_fill(cr);
            if (r.tier == 5) {
                // Soft light fanning from the middle.
                const double R = std::hypot(w, h) / 2;
                // Wedges start every pi / 16 and are half that wide, so light and gap are equal; R
                // is half the diagonal and reaches the corners.
                for (int n = 0; n < 32; ++n) {
                    const double a0 = n * M_PI / 16, a1 = a0 + M_PI / 32;
                    cairo_move_to(cr, cx, cy);
                    cairo_arc(cr, cx, cy, R, a0, a1);
                    cairo_close_path(cr);
                }
                c.setColor(r.trim.withAlpha(0.025));
                cairo_fill(cr);
            }
            break;
        }
        default:
            break;
    }
    cairo_restore(cr);
}

// An oval around the playing area at radius rx (y squeezed); the higher tiers set studs in it.
void inlay(const Canvas& c, const Room& r, double rx, double lineWidth, double alpha) {
    // The path is built under the squeezed scale but stroked after the restore, which drops the
    // scale and keeps the path. Stroking earlier would thin the line at top and bottom. An rx of
    // 100 gives half-axes of 100 and 78.
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2, cy = c.height() / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.78);
    c.circle(0, 0, rx);
    cairo_restore(cr);
    c.setColor(r.trim.withAlpha(alpha));
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

// Paints cloth, pattern, inlay, emblem, dark edge and corner ornament, then the rim for a tile,
// and grain last. The room must already be in 1..24.
void drawFelt(const Canvas& c, int room, bool small) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Room r = roomStyle(room);
    const double cx = w / 2, cy = h / 2, R = std::hypot(w, h) / 2;
    const double m = std::min(w, h);
    if (small) {
        // The tile's picture has the rim's rounded corners; outside them it is transparent.
        c.roundedRect(0, 0, w, h, m * 0.12);
        // The clip stays in force, so it also trims everything cairo draws later, the rim
        // included. addGrain writes past it, but skips the fully clear pixels outside.
        cairo_clip(cr);
    }
    c.setRadial(r.felt.shade(0.18), r.felt.shade(-0.55), cx, cy * 0.95, R);
    cairo_paint(cr);
    feltPattern(c, r);

    // The playing area: inlaid oval lines, more of them (and studded) as the tier rises, and
    // the room's emblem, faint, in the middle.
    const double lw = small ? 1.6 : 1.0;
    inlay(c, r, m * 0.36, m * 0.005 * lw, 0.35);
    inlay(c, r, m * 0.34, m * 0.0025 * lw, 0.18);
    if (r.tier >= 2) inlay(c, r, m * 0.38, m * 0.0025 * lw, 0.22);
    if (r.tier >= 3) {
        const int studs = r.tier >= 5 ? 24 : 16;
        // Studs sit at 0.37 m, between the ovals at 0.36 m and 0.38 m, and repeat the 0.78 squeeze
        // used in inlay; change both together or the studs leave the track.
        for (int n = 0; n < studs; ++n) {
            const double a = n * 2 * M_PI / studs;
            c.circle(cx + std::cos(a) * m * 0.37, cy + std::sin(a) * m * 0.37 * 0.78, m * (small ? 0.008 : 0.005));
        }
        c.setColor(r.trim.withAlpha(0.45));
        cairo_fill(cr);
    }
    const double es = m * 0.16;
    SuitShapes::path(cr, r.emblem, cx - es / 2, cy - es * 0.55, es, es * 1.1);
    c.setColor(Color{0, 0, 0, 0.12});
    cairo_fill_preserve(cr);
    c.setColor(r.trim.withAlpha(r.tier >= 4 ? 0.2 : 0.12));
    cairo_set_line_width(cr, m * 0.004);
    cairo_stroke(cr);

    // Edges darken towards the rim of the table.
    cairo_pattern_t* v = cairo_pattern_create_radial(cx, cy, m * 0.35, cx, cy, R);
    // Clear up to 0.35 m from the middle, then rising to 65% of a very dark rim tint at the
    // corners, so the centre of the table keeps its colour.
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, r.rim.r * 0.3, r.rim.g * 0.3, r.rim.b * 0.3, 0.65);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    if (r.tier >= 4) {
        // Gold filigree in the corners, out of the way of the cards.
        for (int corner = 0; corner < 4; ++corner) {
            // The low bit picks right, the high bit bottom. Corner 3 moves the origin to (w, h)
            // and flips both axes, so one drawing made for the top left serves all four.
            cairo_save(cr);
            cairo_translate(cr, corner % 2 ? w : 0, corner / 2 ? h : 0);
            cairo_scale(cr, corner % 2 ? -1 : 1, corner / 2 ? -1 : 1);
            const double f = m * (small ? 0.22 : 0.16);
            cairo_move_to(cr, f * 0.12, f);
            cairo_curve_to(cr, f * 0.12, f * 0.4, f * 0.4, f * 0.12, f, f * 0.12);
            cairo_move_to(cr, f * 0.22, f * 0.75);
            cairo_curve_to(cr, f * 0.3, f * 0.45, f * 0.45, f * 0.3, f * 0.75, f * 0.22);
            c.setColor(r.trim.withAlpha(r.tier == 5 ? 0.5 : 0.35));
            cairo_set_line_width(cr, m * (small ? 0.01 : 0.004));
            cairo_stroke(cr);
            SuitShapes::path(cr, SuitShapes::Suit::Diamonds, f * 0.2, f * 0.2, f * 0.16, f * 0.2);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    if (small) {
        // The room-list tile shows the table with its rim.
        const double b = m * 0.05;
        // A stroke lies half on each side of its path, hence the inset of b / 2. With m = 200, b
        // is 10, the path runs 5 in and the band covers 0 to 10; the trim line then follows its
        // inner edge.
        c.roundedRect(b / 2, b / 2, w - b, h - b, m * 0.12);
        c.setVertical(r.rim.shade(0.3), r.rim.shade(-0.3), 0, h);
        cairo_set_line_width(cr, b);
        cairo_stroke(cr);
        c.roundedRect(b, b, w - 2 * b, h - 2 * b, m * 0.1);
        c.setColor(r.trim.withAlpha(0.8));
        cairo_set_line_width(cr, m * (r.tier >= 4 ? 0.016 : 0.01));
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
    // All 70 symbols form one path filled once, so overlaps are no brighter than the rest. The
    // fixed seed repeats the same layout on each run. For w = 1000 the sizes run from 20 to 69.5.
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
    // Both hearts are s wide and 0.9 s high; the dark one goes first, 0.04 s lower, and shows as a
    // shadow.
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
        // A missing argument becomes "0", and atoi gives 0 for text that is not a number, so both
        // fail the range check. Trailing text is ignored: "12x" is room 12.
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
        // Grain is scaled by alpha, so it fades out with the band: below alpha 64 it vanishes, as
        // 4 * 63 / 255 truncates to 0.
        addGrain(c, 4, 77u);
        return true;
    });
    r.add("logo", [](Canvas& c, const ManifestEntry& e, std::string&) {
        const double h = c.height();
        heartBadge(c, h * 0.5, h * 0.5, h * 0.8);
        // The x is midway between the heart's right edge and the picture's. With w = 400 and h =
        // 100 the heart spans 10 to 90, x is 245 and the width limit 290. The limit is positive
        // only while w exceeds 1.1 h.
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
        // Cards turn by -0.48, -0.16, 0.16 and 0.48 radians about a point 0.05 cs below their
        // lower edge, so the feet stay together while the tops spread.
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
