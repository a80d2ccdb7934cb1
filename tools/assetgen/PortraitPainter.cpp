/*
 * Draws the portrait pictures: avatars, ring frames, a plain ring, a mask and a shade, each
 * registered under a painter name. An avatar argument becomes an index, lookFor() derives a Look
 * from it by integer arithmetic, and drawAvatar() paints the layers from back to front.
 * drawFrame() splits its number into a metal and an ornament family. Both work in a 180 by 180
 * design space scaled to the canvas. Nothing is random or remembered, so the same argument gives
 * the same picture. Many shapes are built as a path under a temporary matrix and painted once that
 * matrix is undone.
 */
#include "PortraitPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Canvas.h"
#include "PainterRegistry.h"
#include "SuitShapes.h"

namespace assets {

namespace {

// "p1".."p12" are the avatar table's entries 0..11, "j13".."j21" entries 12..20 and
// "j1".."j12" entries 21..32.
int avatarIndex(const std::string& seed) {
    if (seed.size() < 2) return -1;
    // "p3" gives 3 and so index 2. The j seeds need two rules: "j14" gives 13, while "j5" gives
    // 25. Anything outside the three ranges ends as -1, so a valid result lies in 0..32, which the
    // tables indexed by index / 11 depend on.
    const int n = std::atoi(seed.c_str() + 1);
    if (seed[0] == 'p' && n >= 1 && n <= 12) return n - 1;
    if (seed[0] == 'j' && n >= 13 && n <= 21) return n - 1;
    if (seed[0] == 'j' && n >= 1 && n <= 12) return 20 + n;
    return -1;
}

// The face's outline: half-width w and crown height t above the eye line, then the jaw (j:
// how far the cheeks run straight down, jw: the jaw's width low down, b: the chin's depth
// below the eye line, chin: the chin's half-width).
struct HeadShape {
    double w, t, j, jw, b, chin;
};

// Look::shape picks the row as index % 5, so that modulus has to follow the number of rows.
// Lengths are in units of the 180 design space.
constexpr HeadShape kShapes[5] = {
    {36, 40, 30, 26, 42, 8},   // round
    {31, 44, 30, 20, 47, 6},   // long oval
    {37, 38, 36, 34, 40, 16},  // square jaw
    {38, 40, 16, 16, 44, 2},   // heart, pointed chin
    {42, 36, 26, 30, 36, 12},  // wide
};

// Only builds the path; the caller paints it. It starts at the left end of the eye line, goes over
// the crown to the right, then down the jaw, across the chin and back up. The round shape at (90,
// 82) reaches x 54 on the left, y 42 at the crown and y 124 at the chin.
void headPath(cairo_t* cr, const HeadShape& s, double cx, double cy) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s.w, cy);
    cairo_curve_to(cr, cx - s.w, cy - s.t * 0.75, cx - s.w * 0.55, cy - s.t, cx, cy - s.t);
    cairo_curve_to(cr, cx + s.w * 0.55, cy - s.t, cx + s.w, cy - s.t * 0.75, cx + s.w, cy);
    cairo_curve_to(cr, cx + s.w, cy + s.j, cx + s.jw, cy + s.b, cx + s.chin, cy + s.b);
    cairo_line_to(cr, cx - s.chin, cy + s.b);
    cairo_curve_to(cr, cx - s.jw, cy + s.b, cx - s.w, cy + s.j, cx - s.w, cy);
    cairo_close_path(cr);
}

// Everything that makes one face: the avatar table's 33 entries each get their own mix.
struct Look {
    // shape is a row of kShapes and eyes a case of drawEyes(). glasses: 0 none, 1 round, 2 square,
    // 3 dark. beard: 0 none, 1 full, 2 goatee, 3 moustache, 4 stubble. hairStyle and mouth are
    // cases of the switches in drawAvatar().
    int shape, eyes, age, glasses, beard, hairStyle, mouth;
    Color skin, hair, iris;
};

// Each trait cycles through its choices with its own step, so that neighbouring indexes differ in
// several traits at once. Index 14 gives shape 4, eyes 1, age 0, square glasses, hair style 4, no
// beard and mouth 3.
Look lookFor(int index) {
    // The sizes of these three tables are the moduli used below for skin, hair and iris; change
    // them together.
    static const Color skins[6] = {Color::rgb(255, 222, 196), Color::rgb(240, 196, 160), Color::rgb(214, 160, 118),
                                   Color::rgb(176, 120, 84),  Color::rgb(130, 86, 58),   Color::rgb(250, 210, 170)};
    static const Color hairs[7] = {Color::rgb(40, 30, 25),   Color::rgb(110, 70, 35), Color::rgb(220, 180, 90),
                                   Color::rgb(170, 60, 30),  Color::rgb(90, 60, 50),  Color::rgb(25, 25, 40),
                                   Color::rgb(120, 40, 120)};
    static const Color irises[4] = {Color::rgb(90, 56, 30), Color::rgb(50, 110, 190), Color::rgb(60, 140, 80),
                                    Color::rgb(140, 110, 50)};
    // 0, 1 or 2 for the indexes 0..32.
    const int tone = index / 11;
    Look l;
    l.shape = index % 5;
    l.eyes = (index + index / 5) % 5;
    l.age = (index / 2 + index) % 3;  // young, grown, old
    // One index in three wears glasses, and the kinds take turns: index 2 gets 1, index 5 gets 2,
    // index 8 gets 3, index 11 gets 1 again.
    l.glasses = index % 3 == 2 ? 1 + (index / 3) % 3 : 0;
    l.hairStyle = (index + tone * 2) % 6;
    // Has to be known before the beard is chosen. drawAvatar() repeats this test, so a new long
    // style must be added in both places.
    const bool longHair = l.hairStyle == 2 || l.hairStyle == 4;
    // Long hair or age 0 rules a beard out. Index 3 has age 1 and hair style 3, so it gets (6 + 0)
    // % 5 = 1, a full beard.
    l.beard = longHair || l.age == 0 ? 0 : (index * 2 + index / 4) % 5;
    l.mouth = (index * 3 + 1) % 4;
    l.skin = skins[(index * 5 + 1) % 6];
    l.hair = l.age == 2 ? (index % 2 ? Color::rgb(236, 236, 240) : Color::rgb(168, 168, 176))
                        : hairs[(index * 3 + index / 7) % 7];
    l.iris = irises[(index * 7 + 2) % 4];
    // Some of the old have lost the hair on top.
    if (l.age == 2 && !longHair && index % 2 == 0) l.hairStyle = 6;
    return l;
}

// Draws both eyes on the line ey, dx to either side of cx. A case paints from back to front, so
// white, iris, pupil and glint must keep their order.
void drawEyes(const Canvas& c, const Look& l, double cx, double ey, double dx) {
    cairo_t* cr = c.cr();
    const Color dark = Color::rgb(35, 30, 35);
    // side is -1 for the left eye and 1 for the right, and also serves as the mirror factor.
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * dx;
        switch (l.eyes) {
            case 0:  // bright dots
                c.circle(x, ey, 4.2);
                c.setColor(dark);
                cairo_fill(cr);
                c.circle(x + 1, ey - 1, 1.3);
                c.setColor(Color{1, 1, 1, 0.9});
                cairo_fill(cr);
                break;
            case 1:  // almond eyes with a coloured iris and a lid line
                cairo_move_to(cr, x - 8, ey);
                cairo_curve_to(cr, x - 4, ey - 6, x + 4, ey - 6, x + 8, ey);
                cairo_curve_to(cr, x + 4, ey + 4.5, x - 4, ey + 4.5, x - 8, ey);
                c.setColor(Color::rgb(255, 255, 255));
                // The path is kept because it becomes the clip next: the iris and pupil are then
                // cut off at the lids. cairo_clip uses the path up, so the circles start from an
                // empty one.
                cairo_fill_preserve(cr);
                cairo_save(cr);
                cairo_clip(cr);
                c.circle(x, ey - 0.5, 3.8);
                c.setColor(l.iris);
                cairo_fill(cr);
                c.circle(x, ey - 0.5, 1.8);
                c.setColor(dark);
                cairo_fill(cr);
                cairo_restore(cr);
                // Drawn after the restore, since the clip would cut away the outer part of the
                // line. It runs half a unit past the white at both corners.
                cairo_move_to(cr, x - 8.5, ey);
                cairo_curve_to(cr, x - 4, ey - 6.5, x + 4, ey - 6.5, x + 8.5, ey);
                c.setColor(dark);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                break;
            case 2:  // closed in a laugh
                cairo_move_to(cr, x - 6, ey + 1.5);
                cairo_curve_to(cr, x - 3, ey - 4.5, x + 3, ey - 4.5, x + 6, ey + 1.5);
                c.setColor(dark);
                cairo_set_line_width(cr, 2.6);
                cairo_stroke(cr);
                break;
            case 3:  // big round eyes
                c.circle(x, ey, 6.5);
                c.setColor(Color::rgb(255, 255, 255));
                cairo_fill_preserve(cr);
                c.setColor(dark);
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
                // The iris moves 0.8 away from the nose on either side, whereas the glint below is
                // shifted to the right in both eyes, as if lit from one side.
                c.circle(x + side * 0.8, ey + 0.5, 4.2);
                c.setColor(l.iris);
                cairo_fill(cr);
                c.circle(x + side * 0.8, ey + 0.5, 2.2);
                c.setColor(dark);
                cairo_fill(cr);
                c.circle(x + side * 0.8 + 1.3, ey - 1, 1.2);
                c.setColor(Color::rgb(255, 255, 255));
                cairo_fill(cr);
                break;
            default:  // heavy lids, half closed
                c.circle(x, ey + 1, 4.6);
                c.setColor(Color::rgb(255, 255, 255));
                cairo_fill(cr);
                c.circle(x, ey + 1.8, 3.2);
                c.setColor(l.iris.shade(-0.3));
                cairo_fill(cr);
                // The lid is a skin-coloured box over the upper part of the finished eyeball, from
                // ey - 5 to ey + 0.2; the dark line then marks its lower edge.
                cairo_rectangle(cr, x - 6, ey - 5, 12, 5.2);
                c.setColor(l.skin.shade(-0.12));
                cairo_fill(cr);
                cairo_move_to(cr, x - 6, ey + 0.2);
                cairo_line_to(cr, x + 6, ey + 0.2);
                c.setColor(dark);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                break;
        }
    }
}

void drawAvatar(const Canvas& c, int index) {
    // index must be 0..32, as tone picks from arrays of three. The scale set here is not undone,
    // so the context still has design units when this returns.
    cairo_t* cr = c.cr();
    const double s = c.width() / 180.0;
    // Width and height are scaled separately, so the 180 by 180 design fills the canvas even if it
    // is not square.
    cairo_scale(cr, s, c.height() / 180.0);
    // cy is the eye line, not the middle of the picture; the parts of the face are placed relative
    // to it.
    const double cx = 90, cy = 82;

    // Background: eleven hues in three tones (pastel, vivid, deep), so no two pictures share
    // a backdrop and pictures of a similar hue differ in tone as well.
    const int tone = index / 11;
    // Hues lie 360 / 11, about 32.7 degrees, apart, and each tone shifts them by 11, a third of
    // that step, so the three rounds interleave. Index 14 has tone 1 and hue 3 * 32.7 + 11, about
    // 109.
    const double hue = (index % 11) * (360.0 / 11) + tone * 11.0;
    const double sat[3] = {0.35, 0.7, 0.8}, val[3] = {0.98, 0.9, 0.62};
    // The cap is needed for the deep tone, where 0.8 + 0.3 would exceed 1.
    c.setRadial(Color::hsv(hue, sat[tone], val[tone]), Color::hsv(hue + 20, std::min(1.0, sat[tone] + 0.3), val[tone] * 0.6),
                70, 60, 140);
    cairo_paint(cr);
    // Soft rays behind the head.
    for (int i = 0; i < 12; ++i) {
        // A ray starts every 30 degrees and is pi / 14, about 13 degrees, wide, so the gaps are
        // wider than the rays. The radius 150 reaches past the farthest corner, which is about 135
        // away.
        const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
        cairo_move_to(cr, cx, 80);
        cairo_arc(cr, cx, 80, 150, a0, a1);
        cairo_close_path(cr);
    }
    c.setColor(Color{1, 1, 1, 0.07});
    cairo_fill(cr);

    const Look l = lookFor(index);
    const HeadShape& head = kShapes[l.shape];
    // The shirt's hue is turned at least 150 degrees from the backdrop's, so the two stand apart.
    const Color shirt = Color::hsv(hue + 150 + tone * 40, 0.65, tone == 2 ? 0.9 : 0.7);
    // Picks the accessory in the last switch; 0 and 1 mean none.
    const int extra = (index * 2 + tone) % 5;
    const bool longHair = l.hairStyle == 2 || l.hairStyle == 4;

    auto outline = [&](const Color& fill) {
        // Paints the current path and uses it up: first the fill, which keeps the path, then a
        // darker edge on the same path. The line width follows the matrix in force, so this is
        // called after any stretching has been undone.
        c.setColor(fill);
        cairo_fill_preserve(cr);
        c.setColor(fill.shade(-0.45));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    };
    // Hair was cut for a head 36 wide: it follows the face's width.
    auto fitHair = [&]() {
        // Stretches x about the middle line cx and leaves y alone. On the wide head, 42, a point
        // 46 from the middle moves to 46 * 42 / 36, about 53.7. Calls belong between a save and a
        // restore, or everything drawn later would be stretched too.
        cairo_translate(cr, cx, 0);
        cairo_scale(cr, head.w / 36.0, 1.0);
        cairo_translate(cr, -cx, 0);
    };

    // Long hair falls behind the shoulders.
    if (longHair) {
        cairo_save(cr);
        fitHair();
        // The ends at y 150 are hidden by the shoulders, which are painted next and begin at about
        // y 130.
        cairo_move_to(cr, cx - 46, 150);
        cairo_curve_to(cr, cx - 62, 90, cx - 50, 30, cx, 28);
        cairo_curve_to(cr, cx + 50, 30, cx + 62, 90, cx + 46, 150);
        cairo_close_path(cr);
        // The points were transformed as they were added, so the path keeps its stretched form
        // after the restore.
        cairo_restore(cr);
        outline(l.hair);
    }
    // Shoulders and shirt.
    cairo_move_to(cr, 14, 190);
    // The shape runs on to y 190, below the picture's edge at 180, so its bottom outline does not
    // show.
    cairo_curve_to(cr, 18, 150, 50, 132, cx, 130);
    cairo_curve_to(cr, 130, 132, 162, 150, 166, 190);
    cairo_close_path(cr);
    outline(shirt);
    // Collar / neckline.
    cairo_move_to(cr, cx - 20, 132);
    cairo_line_to(cr, cx, 156);
    cairo_line_to(cr, cx + 20, 132);
    c.setColor(shirt.shade(0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Neck.
    cairo_rectangle(cr, cx - 13, 110, 26, 26);
    c.setColor(l.skin.shade(-0.12));
    cairo_fill(cr);
    // Ears, then the head over them.
    c.circle(cx - head.w, cy + 4, 7);
    // The ears are centred on the sides of the head; painting the head afterwards hides their
    // inner halves.
    c.circle(cx + head.w, cy + 4, 7);
    c.setColor(l.skin.shade(-0.08));
    cairo_fill_preserve(cr);
    c.setColor(l.skin.shade(-0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    headPath(cr, head, cx, cy);
    outline(l.skin);

    // Half the distance between the eyes, shared by eyes, brows, cheeks and glasses so that they
    // line up. The narrow head, 31, gives 11.8; the widest, 42, would give 16 and is held at 14.
    const double dx = std::min(14.0, head.w * 0.38);
    if (l.age == 2) {
        // Lines of age: the forehead, the corners of the eyes and beside the mouth.
        for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, cx - 12, cy - 24 + k * 5);
            cairo_curve_to(cr, cx - 5, cy - 27 + k * 5, cx + 5, cy - 27 + k * 5, cx + 12, cy - 24 + k * 5);
        }
        for (int side = -1; side <= 1; side += 2) {
            const double x = cx + side * (dx + 9);
            cairo_move_to(cr, x, cy - 3);
            cairo_line_to(cr, x + side * 4, cy - 5);
            cairo_move_to(cr, x, cy + 1);
            cairo_line_to(cr, x + side * 4, cy + 2);
            cairo_move_to(cr, cx + side * 9, cy + 13);
            cairo_curve_to(cr, cx + side * 13, cy + 17, cx + side * 14, cy + 22, cx + side * 13, cy + 25);
        }
        c.setColor(l.skin.shade(-0.35));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    drawEyes(c, l, cx, cy, dx);
    // Brows: thin and high on the young, bushy on the old.
    const double browW = l.age == 2 ? 4.2 : l.age == 0 ? 2.2 : 3;
    const double lift = l.age == 0 ? 2 : 0;
    // The left brow runs from its outer to its inner end and the right one the other way. Odd
    // indexes raise both inner ends by 2 more units.
    cairo_move_to(cr, cx - dx - 7, cy - 11 - lift);
    cairo_line_to(cr, cx - dx + 6, cy - 12 - lift - (index % 2) * 2);
    cairo_move_to(cr, cx + dx - 6, cy - 12 - lift - (index % 2) * 2);
    cairo_line_to(cr, cx + dx + 7, cy - 11 - lift);
    c.setColor(l.age == 2 ? l.hair.shade(-0.2) : l.hair.shade(-0.3));
    cairo_set_line_width(cr, browW);
    // The round cap stays in force for the nose and mouth strokes, until it is set back to butt
    // before the hair.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Nose.
    if (l.shape % 2 == 0) {
        // Even shapes get a nose seen slightly from the side; the odd ones get a small curve under
        // its tip.
        cairo_move_to(cr, cx + 1, cy + 2);
        cairo_curve_to(cr, cx - 4, cy + 10, cx - 4, cy + 13, cx + 2, cy + 13);
    } else {
        cairo_move_to(cr, cx - 4, cy + 12);
        cairo_curve_to(cr, cx - 2, cy + 15, cx + 2, cy + 15, cx + 4, cy + 12);
    }
    c.setColor(l.skin.shade(-0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // Beards: full, goatee, moustache or stubble, in the hair's colour.
    const double my = cy + 21;
    // Full beard and stubble share one outline that follows the jaw of the head shape and passes
    // the chin by up to 7 units. Its upper edge lies above the mouth line my, so the mouth has to
    // be painted later.
    if (l.beard == 1 || l.beard == 4) {
        cairo_move_to(cr, cx - head.w + 1, cy + 10);
        cairo_curve_to(cr, cx - head.w + 1, cy + head.j, cx - head.jw, cy + head.b + 5, cx, cy + head.b + 7);
        cairo_curve_to(cr, cx + head.jw, cy + head.b + 5, cx + head.w - 1, cy + head.j, cx + head.w - 1, cy + 10);
        cairo_curve_to(cr, cx + head.w * 0.6, cy + 24, cx + 14, cy + 16, cx, cy + 17);
        cairo_curve_to(cr, cx - 14, cy + 16, cx - head.w * 0.6, cy + 24, cx - head.w + 1, cy + 10);
        cairo_close_path(cr);
        if (l.beard == 1) {
            outline(l.hair.shade(-0.15));
        } else {
            // Stubble is the same area at one fifth opacity and without an edge, so the skin shows
            // through.
            c.setColor(l.hair.shade(-0.3).withAlpha(0.2));
            cairo_fill(cr);
        }
    } else if (l.beard == 2) {
        // A goatee: a tuft from under the lip to a point below the chin.
        const double top = my + 6, tip = cy + head.b + 6;
        // The sides bend at 60 percent of the length. Index 1 has the long oval head: top is 82 +
        // 21 + 6 = 109, tip is 82 + 47 + 6 = 135, and the bend is at 124.6.
        cairo_move_to(cr, cx - 8, top);
        cairo_curve_to(cr, cx - 9, top + (tip - top) * 0.6, cx - 3, tip - 2, cx, tip);
        cairo_curve_to(cr, cx + 3, tip - 2, cx + 9, top + (tip - top) * 0.6, cx + 8, top);
        cairo_curve_to(cr, cx + 4, top + 2, cx - 4, top + 2, cx - 8, top);
        cairo_close_path(cr);
        outline(l.hair.shade(-0.15));
    }
    // The moustache completes the full beard and the goatee as well as standing alone; stubble
    // goes without.
    if (l.beard == 1 || l.beard == 2 || l.beard == 3) {
        cairo_move_to(cr, cx, my - 5);
        cairo_curve_to(cr, cx + 8, my - 8, cx + 17, my - 5, cx + 17, my + 1);
        cairo_curve_to(cr, cx + 12, my - 2, cx + 6, my - 1, cx, my - 1);
        cairo_curve_to(cr, cx - 6, my - 1, cx - 12, my - 2, cx - 17, my + 1);
        cairo_curve_to(cr, cx - 17, my - 5, cx - 8, my - 8, cx, my - 5);
        cairo_close_path(cr);
        outline(l.hair.shade(l.beard == 3 ? -0.1 : -0.2));
    }
    // Mouth: smile, grin, calm line or a crooked smile.
    switch (l.mouth) {
        case 1:
            // The grin is a dark mouth with a straight upper edge. Its path is kept for the clip,
            // so the white strip of teeth is cut to the lips, and the restore lifts the clip
            // again.
            cairo_move_to(cr, cx - 11, my + 1);
            cairo_curve_to(cr, cx - 6, my + 12, cx + 6, my + 12, cx + 11, my + 1);
            cairo_close_path(cr);
            c.setColor(Color::rgb(120, 30, 40));
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip(cr);
            cairo_rectangle(cr, cx - 11, my, 22, 3.5);
            c.setColor(Color::rgb(255, 255, 255));
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        case 2:
            cairo_move_to(cr, cx - 8, my + 3);
            cairo_line_to(cr, cx + 8, my + 3);
            c.setColor(Color::rgb(150, 60, 60));
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            break;
        case 3:
            cairo_move_to(cr, cx - 9, my + 3);
            cairo_curve_to(cr, cx - 2, my + 6, cx + 6, my + 4, cx + 11, my - 1);
            c.setColor(Color::rgb(160, 60, 60));
            cairo_set_line_width(cr, 2.8);
            cairo_stroke(cr);
            break;
        default:
            cairo_move_to(cr, cx - 12, my);
            cairo_curve_to(cr, cx - 5, my + 8, cx + 5, my + 8, cx + 12, my);
            c.setColor(Color::rgb(170, 60, 60));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
    }
    // The cheeks are placed by dx, like the eyes, and are mostly transparent so that the skin tone
    // still shows.
    if (l.age == 0) {
        // Rosy cheeks on the young, and freckles on some.
        c.circle(cx - dx - 8, cy + 14, 5.5);
        c.circle(cx + dx + 8, cy + 14, 5.5);
        c.setColor(Color::rgb(240, 110, 110, 0.35));
        cairo_fill(cr);
        if (index % 2) {
            for (int k = 0; k < 4; ++k) {
                c.circle(cx - dx - 10 + (k % 2) * 5, cy + 9 + (k / 2) * 3, 1);
                c.circle(cx + dx + 5 + (k % 2) * 5, cy + 9 + (k / 2) * 3, 1);
            }
            c.setColor(l.skin.shade(-0.4));
            cairo_fill(cr);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);

    // Hair on top: one of six cuts, or (some of the old) only a ring of hair at the sides.
    cairo_save(cr);
    // From here to the restore the points are stretched to the head. The cases only build a path;
    // the outline() after the switch paints it, with a line of even width because the stretch is
    // gone by then.
    fitHair();
    cairo_new_path(cr);
    switch (l.hairStyle) {
        case 0:  // short crop
            cairo_move_to(cr, cx - 38, 78);
            // The outer curve goes over the crown, and the second one returns along the hairline
            // to the start.
            cairo_curve_to(cr, cx - 42, 36, cx + 42, 36, cx + 38, 78);
            cairo_curve_to(cr, cx + 28, 58, cx - 20, 52, cx - 38, 78);
            break;
        case 1:  // side parting
            cairo_move_to(cr, cx - 39, 84);
            cairo_curve_to(cr, cx - 44, 30, cx + 44, 34, cx + 39, 84);
            cairo_curve_to(cr, cx + 36, 60, cx + 10, 52, cx - 10, 60);
            cairo_curve_to(cr, cx - 24, 64, cx - 34, 70, cx - 39, 84);
            break;
        case 2:  // long with fringe
            cairo_move_to(cr, cx - 40, 90);
            cairo_curve_to(cr, cx - 46, 34, cx + 46, 34, cx + 40, 90);
            cairo_curve_to(cr, cx + 30, 64, cx - 30, 64, cx - 40, 90);
            break;
        case 3:  // spiky
            cairo_move_to(cr, cx - 38, 78);
            for (int i = 0; i <= 6; ++i) {
                // Seven spikes, 76 / 6 or about 12.7 apart, with tips alternating between y 36 and
                // 44 and notches at y 58.
                const double x = cx - 38 + i * 76.0 / 6;
                cairo_line_to(cr, x - 5, 36 + (i % 2) * 8);
                cairo_line_to(cr, x, 58);
            }
            cairo_line_to(cr, cx + 38, 78);
            cairo_curve_to(cr, cx + 20, 60, cx - 20, 60, cx - 38, 78);
            break;
        case 4:  // bun
            c.circle(cx, 36, 16);
            cairo_move_to(cr, cx - 39, 86);
            cairo_curve_to(cr, cx - 44, 40, cx + 44, 40, cx + 39, 86);
            cairo_curve_to(cr, cx + 30, 62, cx - 30, 62, cx - 39, 86);
            break;
        case 5:  // curls
            for (int i = 0; i < 7; ++i) {
                // The angles run from pi to 2 pi in steps of 30 degrees, which puts seven circles
                // over the upper half of the head: from x 56 on the left, over y 40 at the top, to
                // x 124 on the right.
                const double a = M_PI + i * M_PI / 6;
                c.circle(cx + std::cos(a) * 34, 74 + std::sin(a) * 34, 12);
            }
            break;
        default:  // bald on top
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, cx + side * 37, 90);
                cairo_curve_to(cr, cx + side * 42, 70, cx + side * 36, 58, cx + side * 26, 54);
                cairo_curve_to(cr, cx + side * 30, 64, cx + side * 31, 76, cx + side * 30, 90);
                cairo_close_path(cr);
            }
            break;
    }
    cairo_restore(cr);
    outline(l.hair);
    if (l.hairStyle == 6) {
        // The shine of a bald crown.
        cairo_save(cr);
        cairo_translate(cr, cx - 10, cy - head.t + 12);
        cairo_rotate(cr, -0.4);
        cairo_scale(cr, 1.0, 0.45);
        c.circle(0, 0, 9);
        cairo_restore(cr);
        c.setColor(Color{1, 1, 1, 0.4});
        cairo_fill(cr);
    }

    // Glasses: round rims, square frames or dark shades.
    if (l.glasses > 0) {
        // Both rims go into one path. It is painted after the hair, so the frames lie over a
        // fringe.
        for (int side = -1; side <= 1; side += 2) {
            const double x = cx + side * dx;
            if (l.glasses == 1) {
                c.circle(x, cy, 10);
            } else {
                c.roundedRect(x - 11, cy - 8, 22, 15, l.glasses == 3 ? 6 : 2.5);
            }
        }
        if (l.glasses == 3) {
            c.setColor(Color::rgb(20, 22, 30, 0.92));
            // Dark lenses are filled but the path is kept, because the stroke below still has to
            // draw the rims.
            cairo_fill_preserve(cr);
        }
        // The bridge runs from rim to rim: a round rim is 10 from its centre, the others 11, half
        // of their width of 22. With dx 14 and round glasses it spans cx - 4 to cx + 4.
        cairo_move_to(cr, cx - dx + (l.glasses == 1 ? 10 : 11), cy - 1);
        cairo_line_to(cr, cx + dx - (l.glasses == 1 ? 10 : 11), cy - 1);
        c.setColor(l.glasses == 2 ? Color::rgb(120, 40, 30) : Color::rgb(30, 30, 30));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }

    // One accessory that sets the picture apart.
    switch (extra) {
        case 2:  // cap in the shirt's colour
            // The bun of style 4 rises to y 20, above the cap's crown, so this style goes without
            // a cap.
            if (l.hairStyle == 4) break;
            cairo_save(cr);
            fitHair();
            cairo_move_to(cr, cx - 40, 62);
            cairo_curve_to(cr, cx - 40, 22, cx + 40, 22, cx + 40, 62);
            cairo_close_path(cr);
            cairo_restore(cr);
            outline(shirt.shade(-0.2));
            cairo_save(cr);
            fitHair();
            // The peak is painted after the crown to cover its lower edge, and points to the
            // right, beyond the side of the head.
            cairo_move_to(cr, cx - 40, 62);
            cairo_curve_to(cr, cx - 10, 54, cx + 40, 56, cx + 62, 66);
            cairo_line_to(cr, cx + 40, 62);
            cairo_close_path(cr);
            cairo_restore(cr);
            outline(shirt.shade(-0.35));
            break;
        case 3:  // earrings
            // Only the long styles wear them. The top of an earring is at cy + 12, just under the
            // ear, which ends at cy + 11.
            if (!longHair) break;
            c.circle(cx - head.w - 1, cy + 16, 4);
            c.circle(cx + head.w + 1, cy + 16, 4);
            c.setColor(Color::rgb(250, 210, 80));
            cairo_fill(cr);
            break;
        case 4: {  // a suit badge on the shirt
            // The cast takes the four suits to be numbered 0 to 3. Index 14 has extra 4 and shows
            // suit 2.
            SuitShapes::Suit suit = static_cast<SuitShapes::Suit>(index % 4);
            SuitShapes::path(cr, suit, cx + 26, 152, 22, 24);
            c.setColor(SuitShapes::isRed(suit) ? Color::rgb(220, 30, 40) : Color::rgb(25, 25, 35));
            // The path is kept for the white edge, which lifts the badge off a shirt of similar
            // colour.
            cairo_fill_preserve(cr);
            c.setColor(Color{1, 1, 1, 0.9});
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
        default:
            break;
    }
}

struct Metal {
    // Top, middle and bottom colour of the band's gradient; light and dark also serve for
    // highlights and edges.
    Color light, mid, dark;
};

Metal metalFor(int i) {
    static const Metal metals[8] = {
        {Color::rgb(255, 236, 160), Color::rgb(222, 170, 50), Color::rgb(140, 95, 20)},   // gold
        {Color::rgb(245, 248, 252), Color::rgb(180, 188, 200), Color::rgb(100, 108, 120)},  // silver
        {Color::rgb(250, 200, 160), Color::rgb(196, 120, 70), Color::rgb(110, 60, 30)},   // bronze
        {Color::rgb(255, 150, 160), Color::rgb(200, 30, 60), Color::rgb(110, 10, 30)},    // ruby
        {Color::rgb(160, 255, 190), Color::rgb(30, 170, 90), Color::rgb(10, 90, 45)},     // emerald
        {Color::rgb(160, 200, 255), Color::rgb(40, 100, 220), Color::rgb(15, 40, 120)},   // sapphire
        {Color::rgb(220, 170, 255), Color::rgb(140, 60, 200), Color::rgb(70, 20, 110)},   // amethyst
        {Color::rgb(120, 120, 130), Color::rgb(50, 50, 60), Color::rgb(15, 15, 20)},      // onyx
    };
    // The remainder lets the caller pass the whole frame number: 13 picks entry 5, sapphire.
    return metals[i % 8];
}

// Frame n: metal from n, ornament family from n / 8, so the 32 read as 4 families x 8 metals.
void drawFrame(const Canvas& c, int n) {
    cairo_t* cr = c.cr();
    // As in drawAvatar(), the scale stays on the context afterwards.
    cairo_scale(cr, c.width() / 180.0, c.height() / 180.0);
    const double cx = 90, cy = 90;
    // The band covers radii 75 to 89, which leaves one unit free at the edge of the picture. Its
    // middle, outer - ring / 2 = 82, is the track that beads, studs, gems and leaves sit on.
    const double outer = 89, ring = 14;
    const int family = n / 8;
    // Green leaves would vanish on the emerald band: that laurel frame is pearl instead.
    const Metal m = family == 2 && n % 8 == 4
                        ? Metal{Color::rgb(255, 255, 255), Color::rgb(226, 222, 236), Color::rgb(150, 146, 170)}
                        : metalFor(n);

    // The ring itself: a band with a light top and a dark bottom edge.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Even-odd fills only between the two circles, so the middle stays transparent.
    c.circle(cx, cy, outer);
    c.circle(cx, cy, outer - ring);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 180);
    cairo_pattern_add_color_stop_rgb(p, 0, m.light.r, m.light.g, m.light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, m.mid.r, m.mid.g, m.mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, m.dark.r, m.dark.g, m.dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up the one created
    // here.
    cairo_pattern_destroy(p);
    // Back to winding for the ornaments: under even-odd, overlapping feathers of a wing would
    // leave holes where they cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The edge lines are 1.6 wide and moved in by half of that, so they end exactly at 89 and 75
    // instead of spilling over the band.
    c.circle(cx, cy, outer - 0.8);
    c.circle(cx, cy, outer - ring + 0.8);
    c.setColor(m.dark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    c.circle(cx, cy, outer - ring / 2);
    c.setColor(m.light.withAlpha(0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    switch (family) {
        case 0:  // beads around the band
            for (int i = 0; i < 24; ++i) {
                const double a = i * 2 * M_PI / 24;
                c.circle(cx + std::cos(a) * (outer - ring / 2), cy + std::sin(a) * (outer - ring / 2), 2.6);
            }
            c.setColor(m.light);
            cairo_fill(cr);
            break;
        case 1: {  // a dark bezel with four large suit gems and studs between them
            c.circle(cx, cy, outer - ring / 2);
            c.setColor(Color::rgb(20, 20, 28, 0.85));
            cairo_set_line_width(cr, ring * 0.45);
            cairo_stroke(cr);
            for (int i = 0; i < 8; ++i) {
                const double a = -M_PI / 4 + i * M_PI / 4;
                // The angles start at -45 degrees in steps of 45. The even steps are the four
                // diagonals; the odd ones are skipped because the gems sit there.
                if (i % 2 == 1) continue;
                c.circle(cx + std::cos(a) * (outer - ring / 2), cy + std::sin(a) * (outer - ring / 2), 4);
            }
            c.setColor(m.light);
            cairo_fill(cr);
            for (int i = 0; i < 4; ++i) {
                // Top, right, bottom, left, for suits 0 to 3 in that order.
                const double a = -M_PI / 2 + i * M_PI / 2;
                const double x = cx + std::cos(a) * (outer - ring / 2), y = cy + std::sin(a) * (outer - ring / 2);
                c.circle(x, y, 15);
                c.setVertical(m.light, m.dark, y - 15, y + 15);
                cairo_fill(cr);
                const auto suit = static_cast<SuitShapes::Suit>(i);
                SuitShapes::path(cr, suit, x - 9, y - 10, 18, 20);
                c.setColor(SuitShapes::isRed(suit) ? Color::rgb(230, 30, 40) : Color::rgb(20, 20, 30));
                cairo_fill(cr);
            }
            break;
        }
        case 2:  // a green laurel wreath up both sides, tied with a ribbon at the bottom
            for (int side = -1; side <= 1; side += 2) {
                for (int i = 0; i < 8; ++i) {
                    // pi / 2 is the bottom of the ring. Side -1 climbs on the right and side 1 on
                    // the left, from 0.4 to 2.5 radians away, which leaves a gap of about 37
                    // degrees on either side of the top.
                    const double a = M_PI / 2 + side * (0.4 + i * 0.3);
                    const double x = cx + std::cos(a) * (outer - ring / 2), y = cy + std::sin(a) * (outer - ring / 2);
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, a + side * 0.7);
                    // The circle of radius 13 becomes a leaf 26 long and about 11 wide. The matrix
                    // is undone before the stroke, so the leaf's edge keeps an even width.
                    cairo_scale(cr, 1.0, 0.42);
                    c.circle(0, 0, 13);
                    cairo_restore(cr);
                }
            }
            // One gradient over the whole height colours the sixteen leaves together, so the shade
            // depends on how high a leaf sits.
            c.setVertical(Color::rgb(140, 210, 90), Color::rgb(40, 120, 40), 0, 180);
            cairo_fill_preserve(cr);
            c.setColor(Color::rgb(20, 70, 20));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // The ribbon is painted after the leaves and fills the opening they leave at the
            // bottom.
            cairo_move_to(cr, cx - 22, 170);
            cairo_line_to(cr, cx, 160);
            cairo_line_to(cr, cx + 22, 170);
            cairo_line_to(cr, cx + 14, 178);
            cairo_line_to(cr, cx, 168);
            cairo_line_to(cr, cx - 14, 178);
            cairo_close_path(cr);
            c.setColor(m.mid);
            cairo_fill(cr);
            break;
        default: {  // wings at the sides, a crown on top and stars below: the grandest family
            for (int side = -1; side <= 1; side += 2) {
                for (int f = 0; f < 4; ++f) {
                    cairo_save(cr);
                    cairo_translate(cr, cx + side * 80, cy + 4 - f * 9);
                    // side as the x scale mirrors the feather, so one set of coordinates serves
                    // both wings. Each next feather sits 9 units higher and is 3 shorter.
                    cairo_scale(cr, side, 1);
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, 10, -6, 22 - f * 2, -4, 28 - f * 3, 6);
                    cairo_curve_to(cr, 18, 4, 8, 6, 0, 10);
                    cairo_close_path(cr);
                    cairo_restore(cr);
                }
            }
            c.setVertical(Color::rgb(255, 255, 255), m.light, 40, 120);
            cairo_fill_preserve(cr);
            c.setColor(m.dark);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_move_to(cr, cx - 34, 22);
            cairo_line_to(cr, cx - 40, 4);
            cairo_line_to(cr, cx - 18, 12);
            cairo_line_to(cr, cx, 2);
            cairo_line_to(cr, cx + 18, 12);
            cairo_line_to(cr, cx + 40, 4);
            cairo_line_to(cr, cx + 34, 22);
            cairo_close_path(cr);
            // The gradient ends at 22, the base line of the crown.
            c.setVertical(Color::rgb(255, 240, 170), Color::rgb(210, 150, 30), 0, 22);
            cairo_fill_preserve(cr);
            c.setColor(Color::rgb(120, 80, 10));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            c.circle(cx, 12, 3.5);
            c.setColor(m.mid);
            cairo_fill(cr);
            for (int i = -1; i <= 1; ++i) {
                // The middle star sits 4 units higher than its neighbours.
                c.star(cx + i * 22, 166 - (i == 0 ? 4 : 0), 9, 4, 5);
            }
            c.setColor(Color::rgb(255, 225, 90));
            cairo_fill_preserve(cr);
            c.setColor(Color::rgb(140, 90, 10));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            break;
        }
    }
}

}  // namespace

void PortraitPainter::registerInto(PainterRegistry& r) {
    r.add("avatar", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        // A wrong number of arguments and an unknown seed both become -1 and share one message,
        // before anything is drawn.
        const int index = e.args.size() == 1 ? avatarIndex(e.args[0]) : -1;
        if (index < 0) {
            error = "expected: avatar p1..p12 | j1..j21";
            return false;
        }
        drawAvatar(c, index);
        return true;
    });
    r.add("pframe", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        if (e.args.size() != 1) {
            error = "expected: pframe <0..31 | plain>";
            return false;
        }
        // Has to be tested before atoi, which would turn "plain" into 0, a valid frame number.
        if (e.args[0] == "plain") {
            // The computer players' plain ring.
            cairo_t* cr = c.cr();
            cairo_scale(cr, c.width() / 180.0, c.height() / 180.0);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            c.circle(90, 90, 89);
            c.circle(90, 90, 76);
            c.setVertical(Color::rgb(90, 96, 110), Color::rgb(40, 44, 54), 0, 180);
            cairo_fill(cr);
            return true;
        }
        const int n = std::atoi(e.args[0].c_str());
        // The limit keeps the family, n / 8, within 0..3.
        if (n < 0 || n > 31) {
            error = "frame number must be 0..31";
            return false;
        }
        drawFrame(c, n);
        return true;
    });
    r.add("mask", [](Canvas& c, const ManifestEntry&, std::string&) {
        // Works in canvas units; on a canvas that is not square the smaller side sets the circle,
        // so it fits inside.
        c.circle(c.width() / 2, c.height() / 2, std::min(c.width(), c.height()) / 2);
        c.setColor(Color::rgb(255, 255, 255));
        cairo_fill(c.cr());
        return true;
    });
    r.add("shade", [](Canvas& c, const ManifestEntry& e, std::string&) {
        // Dims what lies under it: a round picture, or (square) a whole tile.
        if (!e.args.empty() && e.args[0] == "square") {
            cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
            c.setColor(Color{0.02, 0.03, 0.06, 0.66});
        } else {
            // Without "square" the circle is the same as the mask's, and it darkens from 0.35
            // opacity at the top to 0.7 at the bottom.
            c.circle(c.width() / 2, c.height() / 2, std::min(c.width(), c.height()) / 2);
            c.setVertical(Color{0, 0, 0, 0.35}, Color{0, 0, 0, 0.7}, 0, c.height());
        }
        cairo_fill(c.cr());
        return true;
    });
}

}  // namespace assets
