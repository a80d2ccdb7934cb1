/*
 * Paints playing cards and their parts with cairo. registerInto binds painter names to lambdas
 * that check the manifest arguments, look up one of four face styles and call the draw methods.
 * drawCard combines the others: frame, court picture if there is one, corner indices, then pips or
 * the small court symbols. It works in a fixed 176 x 264 space that its callers scale to the
 * canvas, while the single-part painters use the canvas size directly. All of them share one cairo
 * context, so a leftover path, line width or transform would affect whatever is drawn next.
 */
#include "CardPainter.h"

#include <cmath>
#include <vector>

#include "Canvas.h"
#include "FontBook.h"
#include "PainterRegistry.h"

namespace assets {

namespace {

using Suit = SuitShapes::Suit;

// Full cards are laid out in these units, and the painters that call drawCard must scale the
// context to match.
constexpr double kCardW = 176, kCardH = 264;
// Court pictures keep the proportions of 303 x 486 and stand at 0.65 of the card's height.
constexpr double kCourtH = 0.65 * kCardH;
// This comes to about 107 wide for a height of 171.6.
constexpr double kCourtW = kCourtH * 303.0 / 486.0;

// Text that does not start with a number reads as 0 and is rejected. out is overwritten even on
// failure, so it may be used only after a true result.
bool faceNumber(const std::string& arg, int& out, std::string& error) {
    out = std::atoi(arg.c_str());
    if (out < 1 || out > 4) {
        error = "card face must be 1..4, got '" + arg + "'";
        return false;
    }
    return true;
}

// A pip's place in the table's layout, in y-up card coordinates, and whether it is upside down.
struct Pip {
    // The coordinates give the pip's centre, not its corner.
    double x, y;
    bool flipped;
};

// Takes the pip's size and returns centres, keeping pips 35 from the sides and 25 from the top and
// bottom. Pips in the lower half are flipped. A value that is not listed, such as a court letter,
// gives an empty list.
std::vector<Pip> pipLayout(const std::string& value, double pw, double ph) {
    const double W = kCardW, H = kCardH;
    const double Lx = 35 + pw / 2, Cx = W / 2, Rx = W - 35 - pw / 2;
    // For a pip 53.5 high, T is 212.25, B is 51.75 and M is 132.
    const double T = H - 25 - ph / 2, B = 25 + ph / 2, M = H / 2;
    // The nine and the ten stand in four evenly spaced rows.
    const double upper = T - (T - B) / 3, lower = B + (T - B) / 3;
    if (value == "2") return {{Cx, T, false}, {Cx, B, true}};
    if (value == "3") return {{Cx, T, false}, {Cx, M, false}, {Cx, B, true}};
    if (value == "4") return {{Lx, T, false}, {Rx, T, false}, {Lx, B, true}, {Rx, B, true}};
    if (value == "5") return {{Lx, T, false}, {Rx, T, false}, {Cx, M, false}, {Lx, B, true}, {Rx, B, true}};
    if (value == "6")
        return {{Lx, T, false}, {Rx, T, false}, {Lx, M, false}, {Rx, M, false}, {Lx, B, true}, {Rx, B, true}};
    if (value == "7" || value == "8") {
        // T and B lie equally far from M, so T - (M - B) / 2 is halfway between the top and middle
        // rows: 212.25 - 40.125 = 172.125. The eight adds the mirrored pip at 91.875.
        std::vector<Pip> p = {{Lx, T, false}, {Rx, T, false}, {Lx, M, false}, {Rx, M, false},
                              {Cx, T - (M - B) / 2, false}, {Lx, B, true}, {Rx, B, true}};
        if (value == "8") p.push_back({Cx, B + (M - B) / 2, true});
        return p;
    }
    if (value == "9")
        return {{Lx, T, false}, {Lx, upper, false}, {Rx, upper, false}, {Rx, T, false}, {Cx, M, false},
                {Lx, B, true},  {Rx, B, true},      {Lx, lower, true},  {Rx, lower, true}};
    if (value == "10")
        return {{Lx, T, false}, {Lx, upper, false}, {Rx, upper, false}, {Rx, T, false},
                {Cx, (T + upper) / 2, false}, {Lx, B, true}, {Rx, B, true}, {Lx, lower, true},
                {Rx, lower, true}, {Cx, (B + lower) / 2, true}};
    if (value == "A") return {{Cx, M, false}};
    return {};
}

// Maps the words used in the manifest to the letters that drawCard and pipLayout compare against;
// numbers and single letters pass through unchanged.
std::string shortValue(const std::string& word) {
    if (word == "jack") return "J";
    if (word == "queen") return "Q";
    if (word == "king") return "K";
    if (word == "ace") return "A";
    return word;
}

}  // namespace

// Returns a reference into a table built on first use, so it stays valid for the whole run. number
// counts from 1, which faceNumber has checked for manifest input.
const CardPainter::Face& CardPainter::face(int number) {
    // Values are matched to Face by position, so a change in the order of its members must be
    // repeated in all four entries.
    static const Face faces[4] = {
        // 1: classic white card, traditional court colours.
        {Color::rgb(255, 255, 255), Color::rgb(236, 236, 232), Color::rgb(150, 150, 150), Color::rgb(0, 0, 0, 0),
         Color::rgb(233, 14, 14), Color::rgb(18, 70, 103), Color::rgb(250, 246, 232),
         {Color::rgb(200, 32, 42), Color::rgb(28, 63, 140), Color::rgb(231, 181, 44)}, Color::rgb(34, 34, 34),
         1.6, 12, true, false, "card"},
        // 2: modern flat card, rounder, with geometric courts and the narrow index face.
        {Color::rgb(252, 250, 245), Color::rgb(252, 250, 245), Color::rgb(20, 112, 120),
         Color::rgb(20, 112, 120, 0.45), Color::rgb(233, 14, 14), Color::rgb(18, 70, 103),
         Color::rgb(218, 238, 236), {Color::rgb(222, 74, 56), Color::rgb(12, 102, 112), Color::rgb(238, 166, 32)},
         Color::rgb(10, 84, 92), 3.0, 16, false, false, "bebas", 1.6},
        // 3: royal ivory card with a gold double border and corner ornaments.
        {Color::rgb(255, 252, 240), Color::rgb(244, 232, 205), Color::rgb(184, 140, 52), Color::rgb(184, 140, 52),
         Color::rgb(233, 14, 14), Color::rgb(18, 70, 103), Color::rgb(250, 240, 214),
         {Color::rgb(120, 30, 60), Color::rgb(70, 38, 120), Color::rgb(214, 168, 60)}, Color::rgb(150, 108, 30),
         2.4, 10, true, true, "card"},
        // 4: vintage parchment in a heavy brown border with corner marks, and muted courts.
        {Color::rgb(246, 234, 206), Color::rgb(222, 200, 158), Color::rgb(96, 62, 36), Color::rgb(96, 62, 36, 0.7),
         Color::rgb(233, 14, 14), Color::rgb(18, 70, 103), Color::rgb(236, 218, 180),
         {Color::rgb(150, 60, 45), Color::rgb(60, 80, 90), Color::rgb(196, 150, 90)}, Color::rgb(96, 62, 36),
         4.0, 6, true, true, "card"},
    };
    return faces[(number - 1) % 4];
}

// Paints paper, border and the optional inner border and corner diamonds from the origin, so the
// caller places it through the transform.
void CardPainter::drawFrame(const Canvas& c, double w, double h, const Face& f) {
    cairo_t* cr = c.cr();
    // A stroke is centred on its path, so half its width plus 0.5 keeps it inside the picture: a
    // border of 3 has its path at 2 and its outer edge at 0.5.
    const double inset = f.borderWidth / 2 + 0.5;
    c.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset, f.radius);
    // Half the diagonal is the distance from the centre to a corner, so the edge colour is reached
    // exactly there.
    c.setRadial(f.paper, f.paperEdge, w / 2, h / 2, std::hypot(w, h) / 2);
    // The path is kept for the border stroke.
    cairo_fill_preserve(cr);
    c.setColor(f.border);
    cairo_set_line_width(cr, f.borderWidth);
    cairo_stroke(cr);
    // A transparent inner border colour means the face has none.
    if (f.innerBorder.a > 0) {
        // With a border of 2.4 the inset is 1.7 and the inner line sits at 7.1.
        const double in = inset + f.borderWidth + 3;
        c.roundedRect(in, in, w - 2 * in, h - 2 * in, std::max(2.0, f.radius - 4));
        c.setColor(f.innerBorder);
        cairo_set_line_width(cr, f.borderWidth * 0.5);
        cairo_stroke(cr);
    }
    if (f.ornaments) {
        // Small gold diamonds in the corners between the two borders.
        const double d = inset + f.borderWidth + 3;
        const double pts[4][2] = {{d, d}, {w - d, d}, {d, h - d}, {w - d, h - d}};
        for (const auto& p : pts) {
            // The offsets are half of 8 x 10, which centres each diamond on its point; all four
            // collect in one path for a single fill.
            SuitShapes::path(cr, Suit::Diamonds, p[0] - 4, p[1] - 5, 8, 10);
        }
        c.setColor(f.trim);
        cairo_fill(cr);
    }
}

// Draws the symbol inside the given box and leaves the context with an empty path. The source
// colour and perhaps the line width are changed, so callers set their own afterwards.
void CardPainter::drawSuit(const Canvas& c, Suit suit, double x, double y, double w, double h, const Face& f) {
    cairo_t* cr = c.cr();
    // The symbol keeps a wide margin inside its picture: the table packs pips edge to edge,
    // and the nines and tens need air between their pips and against the corner index.
    const double mx = w * 0.13, my = h * 0.12;
    // The margins on both sides leave 74% of the width and 76% of the height for the symbol.
    x += mx;
    y += my;
    w -= 2 * mx;
    h -= 2 * my;
    const Color base = SuitShapes::isRed(suit) ? f.red : f.black;
    SuitShapes::path(cr, suit, x, y, w, h);
    if (f.outlineFigures) {
        // The gradient spans the symbol's own height, so small and large pips shade alike.
        c.setVertical(base.shade(0.18), base.shade(-0.25), y, y + h);
    } else {
        c.setColor(base);
    }
    cairo_fill_preserve(cr);
    if (f.ornaments) {
        c.setColor(f.trim.withAlpha(0.8));
        cairo_set_line_width(cr, std::max(0.6, w * 0.02));
        cairo_stroke(cr);
    } else {
        // The fill above kept the path; left in place, it would become part of the next shape
        // drawn.
        cairo_new_path(cr);
    }
}

// Paints the upper half of a court figure from back to front, so the order of the blocks decides
// what covers what. hh is the half's height and the middle line lies at y = hh. A rank other than
// 'k' or 'q' is drawn as the jack. The scaling below is not undone here, so the caller must save
// and restore the context around the call.
void CardPainter::drawCourtHalf(const Canvas& c, Suit suit, char rank, double w, double hh, const Face& f) {
    cairo_t* cr = c.cr();
    const bool red = SuitShapes::isRed(suit);
    // Red and black suits swap the robe and panel colours, so one face style gives two colour
    // schemes.
    const Color main = red ? f.robe[0] : f.robe[1];
    const Color second = red ? f.robe[1] : f.robe[0];
    const Color gold = f.robe[2];
    const Color skin = Color::rgb(248, 214, 180);
    // For the 107 wide picture on a card this is about 1.28; below a width of about 67 the minimum
    // of 0.8 applies.
    const double lw = std::max(0.8, w * 0.012);
    cairo_set_line_width(cr, lw);
    // Outlined faces draw every part in the face's line colour; the flat face edges each part
    // in a deeper tone of its own colour, so its figures still read at a glance.
    auto finish = [&](const Color& fill) {
        // Fills and edges the current path and then clears it. The edge uses whatever line width
        // is set, so blocks that change the width put lw back before the next call.
        c.setColor(fill);
        cairo_fill_preserve(cr);
        c.setColor(f.outlineFigures ? f.trim : fill.shade(-0.4));
        cairo_stroke(cr);
    };

    // The figure stands a little smaller than its half, so crowns and feathers keep clear of
    // the picture's edge; the shoulders still meet the middle line.
    cairo_translate(cr, w / 2, hh);
    // Scaling about (w / 2, hh) leaves the middle line in place: the top edge moves down to 0.12
    // hh and the left edge in to 0.06 w.
    cairo_scale(cr, 0.88, 0.88);
    cairo_translate(cr, -w / 2, -hh);

    const double cx = w / 2;
    // All head parts are measured in headR from headY, so changing these two moves face, hair and
    // headwear together.
    const double headY = hh * 0.39, headR = hh * 0.165;

    // Robe: square shoulders falling straight to the middle line, so the two halves meet as
    // one figure; a centre panel in the second colour carries the suit.
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.07, hh);
    cairo_line_to(cr, w * 0.10, hh * 0.74);
    cairo_curve_to(cr, w * 0.12, hh * 0.62, w * 0.26, hh * 0.58, cx - headR * 0.7, hh * 0.57);
    cairo_line_to(cr, cx + headR * 0.7, hh * 0.57);
    cairo_curve_to(cr, w * 0.74, hh * 0.58, w * 0.88, hh * 0.62, w * 0.90, hh * 0.74);
    cairo_line_to(cr, w * 0.93, hh);
    cairo_close_path(cr);
    finish(main);
    cairo_new_path(cr);
    // The panel widens from 0.18 w at the neck to 0.30 w at the middle line, where the other
    // half's panel meets it.
    cairo_move_to(cr, cx - w * 0.15, hh);
    cairo_line_to(cr, cx - w * 0.09, hh * 0.6);
    cairo_line_to(cr, cx + w * 0.09, hh * 0.6);
    cairo_line_to(cr, cx + w * 0.15, hh);
    cairo_close_path(cr);
    finish(second);
    // Gold trim down the panel's edges and dots along its middle.
    cairo_move_to(cr, cx - w * 0.15, hh);
    cairo_line_to(cr, cx - w * 0.09, hh * 0.6);
    cairo_move_to(cr, cx + w * 0.15, hh);
    cairo_line_to(cr, cx + w * 0.09, hh * 0.6);
    cairo_set_line_width(cr, lw * 2.2);
    c.setColor(gold);
    cairo_stroke(cr);
    cairo_set_line_width(cr, lw);
    // The dots lie at 0.66, 0.72 and 0.78 hh; the suit emblem, painted later from 0.74 hh down,
    // goes over the lowest.
    for (int i = 0; i < 3; ++i) c.circle(cx, hh * (0.66 + i * 0.06), w * 0.012);
    c.setColor(gold);
    cairo_fill(cr);
    // Sleeves with cuffs; the near hand holds the figure's emblem of rank.
    for (int side = -1; side <= 1; side += 2) {
        // The transform shapes a circle into a tilted ellipse, mirrored by side. It is undone
        // before finish, because a stroke made under the uneven scale would vary in thickness; the
        // path itself survives the restore.
        cairo_save(cr);
        cairo_translate(cr, cx + side * w * 0.3, hh * 0.82);
        cairo_rotate(cr, side * -0.35);
        cairo_scale(cr, 0.55, 1.0);
        c.circle(0, 0, hh * 0.2);
        cairo_restore(cr);
        finish(second.shade(0.12));
    }
    // The hand is drawn after the emblem of rank so that it appears to grip the lower end.
    const double handX = cx - w * 0.26, handY = hh * 0.93;
    // This save keeps the line widths set in the branches below from reaching the outline of the
    // hand.
    cairo_save(cr);
    // A drawn-out line serves as the blade, and the short crossbar at 0.8 hh stays above the hand
    // at 0.93 hh.
    if (rank == 'k') {
        // A sword held upright.
        cairo_move_to(cr, handX, handY);
        cairo_line_to(cr, handX, hh * 0.2);
        cairo_set_line_width(cr, lw * 3);
        c.setColor(Color::rgb(205, 210, 220));
        cairo_stroke(cr);
        cairo_move_to(cr, handX - w * 0.07, hh * 0.8);
        cairo_line_to(cr, handX + w * 0.07, hh * 0.8);
        cairo_set_line_width(cr, lw * 3.2);
        c.setColor(gold);
        cairo_stroke(cr);
    } else if (rank == 'q') {
        // A flower.
        cairo_move_to(cr, handX, handY);
        cairo_line_to(cr, handX + w * 0.02, hh * 0.58);
        cairo_set_line_width(cr, lw * 1.6);
        c.setColor(Color::rgb(60, 130, 60));
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            // Five petals stand 72 degrees apart around the stem's tip; the gold centre is painted
            // over the place where they meet.
            const double a = i * 2 * M_PI / 5;
            c.circle(handX + w * 0.02 + std::cos(a) * w * 0.045, hh * 0.54 + std::sin(a) * w * 0.045, w * 0.04);
        }
        c.setColor(red ? Color::rgb(230, 80, 100) : Color::rgb(250, 250, 250));
        cairo_fill(cr);
        c.circle(handX + w * 0.02, hh * 0.54, w * 0.025);
        c.setColor(gold);
        cairo_fill(cr);
    } else {
        // A halberd.
        cairo_move_to(cr, handX, handY);
        cairo_line_to(cr, handX, hh * 0.14);
        cairo_set_line_width(cr, lw * 1.8);
        c.setColor(Color::rgb(120, 80, 40));
        cairo_stroke(cr);
        // The blade's straight side lies on the shaft, and its upper corner at 0.12 hh stands just
        // above the shaft's end at 0.14 hh.
        c.triangle(handX, hh * 0.12, handX + w * 0.1, hh * 0.24, handX, hh * 0.34);
        c.setColor(Color::rgb(205, 210, 220));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    c.circle(handX, handY, w * 0.045);
    finish(skin);
    // Collar.
    cairo_new_path(cr);
    // Two curves between the same end points form a crescent that covers the robe's neckline at
    // 0.57 hh.
    cairo_move_to(cr, cx - headR * 1.3, hh * 0.57);
    cairo_curve_to(cr, cx - headR, hh * 0.69, cx + headR, hh * 0.69, cx + headR * 1.3, hh * 0.57);
    cairo_curve_to(cr, cx + headR, hh * 0.63, cx - headR, hh * 0.63, cx - headR * 1.3, hh * 0.57);
    cairo_close_path(cr);
    finish(rank == 'q' ? Color::rgb(255, 255, 255) : gold);
    // Emblem of the suit on the chest.
    {
        // On a 107 wide picture the emblem is about 15 x 16.5.
        const double ew = w * 0.14, eh = ew * 1.1;
        SuitShapes::path(cr, suit, cx - ew / 2, hh * 0.74, ew, eh);
        c.setColor(red ? f.red : f.black);
        cairo_fill_preserve(cr);
        c.setColor(gold);
        cairo_set_line_width(cr, lw * 0.8);
        cairo_stroke(cr);
        // Restores the common width for the hair and head outlines that follow.
        cairo_set_line_width(cr, lw);
    }

    // Hair behind the head.
    cairo_new_path(cr);
    // Hair goes down before the head, so the head hides its middle. The queen's reaches 0.62 hh
    // and falls over the collar.
    if (rank == 'q') {
        cairo_move_to(cr, cx - headR * 1.25, hh * 0.62);
        cairo_curve_to(cr, cx - headR * 1.6, headY, cx - headR * 1.1, headY - headR * 1.3, cx, headY - headR * 1.1);
        cairo_curve_to(cr, cx + headR * 1.1, headY - headR * 1.3, cx + headR * 1.6, headY, cx + headR * 1.25,
                       hh * 0.62);
        cairo_close_path(cr);
        finish(Color::rgb(200, 140, 60));
    } else {
        // Shifted up by 0.1 and 1.08 times as large, the circle shows 0.18 headR above the head
        // and ends just inside the chin.
        c.circle(cx, headY - headR * 0.1, headR * 1.08);
        finish(rank == 'k' ? Color::rgb(235, 235, 235) : Color::rgb(120, 70, 30));
    }
    // Head.
    c.circle(cx, headY, headR);
    finish(skin);
    // Face.
    cairo_new_path(cr);
    // Eyes and nose sit relative to the head's centre, and both eyes go into one fill.
    c.circle(cx - headR * 0.38, headY - headR * 0.08, headR * 0.09);
    c.circle(cx + headR * 0.38, headY - headR * 0.08, headR * 0.09);
    c.setColor(Color::rgb(40, 30, 30));
    cairo_fill(cr);
    // The nose is an open line that is stroked without a fill; the mouth below reuses its thinner
    // width.
    cairo_move_to(cr, cx, headY - headR * 0.02);
    cairo_line_to(cr, cx - headR * 0.08, headY + headR * 0.28);
    cairo_line_to(cr, cx + headR * 0.05, headY + headR * 0.30);
    cairo_set_line_width(cr, lw * 0.8);
    c.setColor(Color::rgb(170, 110, 90));
    cairo_stroke(cr);
    cairo_move_to(cr, cx - headR * 0.25, headY + headR * 0.52);
    cairo_curve_to(cr, cx - headR * 0.1, headY + headR * 0.62, cx + headR * 0.1, headY + headR * 0.62,
                   cx + headR * 0.25, headY + headR * 0.52);
    c.setColor(Color::rgb(190, 60, 60));
    cairo_stroke(cr);
    cairo_set_line_width(cr, lw);
    if (rank == 'k') {
        // Beard.
        cairo_new_path(cr);
        // The beard runs from cheek to cheek. On the middle axis it covers about 0.55 to 1.15
        // headR below the head's centre, which hides the chin at 1.0.
        cairo_move_to(cr, cx - headR * 0.95, headY + headR * 0.1);
        cairo_curve_to(cr, cx - headR * 0.9, headY + headR * 1.5, cx + headR * 0.9, headY + headR * 1.5,
                       cx + headR * 0.95, headY + headR * 0.1);
        cairo_curve_to(cr, cx + headR * 0.6, headY + headR * 0.7, cx - headR * 0.6, headY + headR * 0.7,
                       cx - headR * 0.95, headY + headR * 0.1);
        cairo_close_path(cr);
        finish(Color::rgb(235, 235, 235));
    }

    // Headwear.
    cairo_new_path(cr);
    // Headwear is measured from the crown of the head, at 0.39 - 0.165 = 0.225 hh. The king's
    // middle point rises 1.15 headR above it, to about 0.035 hh, so there is little room for
    // anything taller.
    const double top = headY - headR;
    if (rank == 'k') {
        cairo_move_to(cr, cx - headR * 1.05, top + headR * 0.25);
        cairo_line_to(cr, cx - headR * 1.15, top - headR * 0.9);
        cairo_line_to(cr, cx - headR * 0.55, top - headR * 0.35);
        cairo_line_to(cr, cx, top - headR * 1.15);
        cairo_line_to(cr, cx + headR * 0.55, top - headR * 0.35);
        cairo_line_to(cr, cx + headR * 1.15, top - headR * 0.9);
        cairo_line_to(cr, cx + headR * 1.05, top + headR * 0.25);
        cairo_close_path(cr);
        finish(gold);
        c.circle(cx, top - headR * 0.1, headR * 0.14);
        c.setColor(main);
        cairo_fill(cr);
    } else if (rank == 'q') {
        cairo_move_to(cr, cx - headR * 0.9, top + headR * 0.2);
        cairo_line_to(cr, cx - headR * 0.7, top - headR * 0.45);
        cairo_line_to(cr, cx - headR * 0.3, top - headR * 0.1);
        cairo_line_to(cr, cx, top - headR * 0.6);
        cairo_line_to(cr, cx + headR * 0.3, top - headR * 0.1);
        cairo_line_to(cr, cx + headR * 0.7, top - headR * 0.45);
        cairo_line_to(cr, cx + headR * 0.9, top + headR * 0.2);
        cairo_close_path(cr);
        finish(gold);
        for (int i = -1; i <= 1; ++i) {
            // The beads use the same offsets as the crown's three points, 0.6 in the middle and
            // 0.45 at the sides, and must move with them.
            c.circle(cx + i * headR * 0.7, top - headR * (i == 0 ? 0.6 : 0.45), headR * 0.1);
        }
        c.setColor(second.shade(0.2));
        cairo_fill(cr);
    } else {
        // Cap with a feather.
        cairo_move_to(cr, cx - headR * 1.2, top + headR * 0.35);
        cairo_curve_to(cr, cx - headR * 1.2, top - headR * 0.7, cx + headR * 1.2, top - headR * 0.7,
                       cx + headR * 1.2, top + headR * 0.35);
        cairo_close_path(cr);
        finish(second);
        cairo_move_to(cr, cx + headR * 0.6, top - headR * 0.1);
        // The feather leaves and returns to the same spot on the cap. Its tip ends at about 0.01
        // hh, the highest point of the three kinds of headwear.
        cairo_curve_to(cr, cx + headR * 1.6, top - headR * 1.2, cx + headR * 2.2, top - headR * 0.8,
                       cx + headR * 2.4, top - headR * 1.3);
        cairo_curve_to(cr, cx + headR * 1.9, top - headR * 0.2, cx + headR * 1.3, top + headR * 0.0,
                       cx + headR * 0.6, top - headR * 0.1);
        cairo_close_path(cr);
        finish(gold);
    }
}

// Draws a complete court picture of w x h at the origin: background, lattice, the two figure
// halves and the line between them. The border is left to drawCourtLine.
void CardPainter::drawCourt(const Canvas& c, Suit suit, char rank, double w, double h, const Face& f) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    c.setColor(f.courtBack);
    cairo_fill(cr);
    // A faint lattice of the suit colour behind the figure.
    const Color tint = (SuitShapes::isRed(suit) ? f.red : f.black).withAlpha(0.07);
    for (double y = 6; y < h; y += 18) {
        // Odd rows shift by 9, half the spacing: the row at y 6 starts at x 4, the row at y 24 at
        // x 13.
        for (double x = ((static_cast<int>(y / 18) % 2) ? 9.0 : 0.0) + 4; x < w; x += 18) {
            SuitShapes::path(cr, suit, x, y, 7, 8);
        }
    }
    c.setColor(tint);
    cairo_fill(cr);
    const double hh = h / 2;
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half == 1) {
            // A half turn about the far corner maps the local origin to (w, h) and leaves the
            // middle line where it is, so the same upper-half drawing serves as the lower one.
            cairo_translate(cr, w, h);
            cairo_rotate(cr, M_PI);
        }
        // The clip is set after the turn, so each half is confined to its own side of the middle
        // line; the restore removes the clip and the scaling left by drawCourtHalf.
        cairo_rectangle(cr, 0, 0, w, hh);
        cairo_clip(cr);
        drawCourtHalf(c, suit, rank, w, hh, f);
        cairo_restore(cr);
    }
    // The dividing line between the two halves.
    cairo_move_to(cr, 0, hh);
    // Drawn last, so neither half can cover it.
    cairo_line_to(cr, w, hh);
    cairo_set_line_width(cr, 1.2);
    c.setColor(f.trim);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Kept apart from drawCourt because the manifest can ask for the border as a picture of its own.
void CardPainter::drawCourtLine(const Canvas& c, double w, double h, const Face& f) {
    cairo_t* cr = c.cr();
    const double lw = std::max(1.5, f.borderWidth);
    // Insetting by half the width puts the stroke's outer edge flush with the picture.
    cairo_rectangle(cr, lw / 2, lw / 2, w - lw, h - lw);
    c.setColor(f.trim);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    if (f.ornaments) {
        // At a width of 2.4 the second line's path lies at 6 and covers 5.4 to 6.6, clear of the
        // outer line, which ends at 2.4. It keeps the trim colour set above.
        cairo_rectangle(cr, lw * 2.5, lw * 2.5, w - lw * 5, h - lw * 5);
        cairo_set_line_width(cr, lw * 0.5);
        cairo_stroke(cr);
    }
}

// Draws a whole card in 176 x 264 units, so the caller must have scaled the context. value may be
// a manifest word or its short form.
void CardPainter::drawCard(const Canvas& c, const std::string& value, Suit suit, const Face& f) {
    cairo_t* cr = c.cr();
    const double W = kCardW, H = kCardH;
    drawFrame(c, W, H, f);
    const std::string v = shortValue(value);
    const bool court = v == "J" || v == "Q" || v == "K";
    // Hearts are drawn slightly smaller than the other suits: a height of 30 becomes 28.
    const double hearts = suit == Suit::Hearts ? 14.0 / 15.0 : 1.0;
    if (court) {
        cairo_save(cr);
        cairo_translate(cr, (W - kCourtW) / 2, (H - kCourtH) / 2);
        const char rank = v == "J" ? 'j' : (v == "Q" ? 'q' : 'k');
        drawCourt(c, suit, rank, kCourtW, kCourtH, f);
        drawCourtLine(c, kCourtW, kCourtH, f);
        cairo_restore(cr);
    }
    // Corner index and symbol, top left and (turned) bottom right, as the table places them.
    const Color ink = SuitShapes::isRed(suit) ? Color::rgb(233, 14, 14) : Color::rgb(18, 70, 103);
    // The face is set again inside the loop; this first selection is for measuring the label
    // height.
    cairo_font_face_t* font = c.fonts().face(f.indexFont);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, 36);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double labelHeight = fe.ascent + fe.descent;
    for (int corner = 0; corner < 2; ++corner) {
        cairo_save(cr);
        if (corner == 1) {
            // Half a turn about the card's centre: what is drawn at (10, 10) lands at (166, 254),
            // upside down.
            cairo_translate(cr, W, H);
            cairo_rotate(cr, M_PI);
        }
        cairo_set_font_face(cr, font);
        cairo_set_font_size(cr, 36);
        // As the table does: a ten is "=" in the index font, whose "=" draws a narrow "10".
        const std::string index = v == "10" && f.indexFont != "bebas" ? "=" : v;
        // Text is placed by its baseline, so adding the ascent puts the top of the font's line at
        // 10.
        cairo_move_to(cr, 10, 10 + fe.ascent);
        cairo_text_path(cr, index.c_str());
        c.setColor(ink);
        // Stroking in the ink colour thickens the glyphs by half the stroke on each side, so 1.6
        // adds 0.8 all round.
        if (f.indexStroke > 0) {
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, f.indexStroke);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
        // 26.34 is 0.878 of 30, the same proportion the large pips use below.
        const double sw = 26.34 * hearts, sh = 30 * hearts;
        drawSuit(c, suit, 10, 10 + labelHeight, sw, sh, f);
        cairo_restore(cr);
    }
    if (court) {
        // Two small symbols inside the court picture's corners.
        const double sw = 26.34 * hearts * 1.3 * 0.62, sh = 30 * hearts * 1.3 * 0.62;
        // The court picture starts about 34.5 from the left and 46.2 from the top.
        const double left = (W - kCourtW) / 2, topY = (H - kCourtH) / 2;
        drawSuit(c, suit, left + 4, topY + 5, sw, sh, f);
        cairo_save(cr);
        cairo_translate(cr, W, H);
        cairo_rotate(cr, M_PI);
        // Under the half turn the same coordinates give the opposite corner.
        drawSuit(c, suit, left + 4, topY + 5, sw, sh, f);
        cairo_restore(cr);
        // Courts have no pips.
        return;
    }
    // The nine's and the ten's middle pips sit between the side columns: smaller pips keep air
    // between them.
    const double crowded = v == "9" || v == "10" ? 0.85 : 1.0;
    // The base pip is (264 - 50) / 4 = 53.5 high and about 47 wide; on a nine it is about 45.5
    // high, and a heart is 14/15 of that.
    const double ph = (H - 50) * 0.25 * hearts * crowded, pw = 0.878 * (H - 50) * 0.25 * hearts * crowded;
    // Dividing the hearts factor out again puts hearts at the same centres as the other suits,
    // although they are drawn smaller.
    for (const auto& p : pipLayout(v, pw / hearts, ph / hearts)) {
        const double w = pw, h = ph;
        cairo_save(cr);
        // y-up layout to cairo's y-down.
        cairo_translate(cr, p.x, H - p.y);
        if (p.flipped) {
            cairo_rotate(cr, M_PI);
        }
        // The box is centred on the origin, so a flipped pip turns in place.
        drawSuit(c, suit, -w / 2, -h / 2, w, h, f);
        cairo_restore(cr);
    }
}

// Adds one painter for each name. A painter returns false to reject its entry, and the arguments
// are checked before anything is drawn.
void CardPainter::registerInto(PainterRegistry& r) {
    r.add("cardframe", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        int n = 0;
        // The count is tested first, so args[0] is read only if it exists.
        if (e.args.size() != 1 || !faceNumber(e.args[0], n, error)) return false;
        drawFrame(c, c.width(), c.height(), face(n));
        return true;
    });
    r.add("cardlight", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        int n = 0;
        if (e.args.size() != 1 || !faceNumber(e.args[0], n, error)) return false;
        // The received-card light sits on the top left corner of a card.
        const Color glow = n == 2 ? Color::rgb(80, 220, 230) : Color::rgb(255, 214, 90);
        // The glow is centred on the canvas corner and fades to full transparency at one canvas
        // width.
        c.setRadial(glow.withAlpha(0.95), glow.withAlpha(0.0), 0, 0, c.width());
        cairo_paint(c.cr());
        c.star(c.width() * 0.3, c.height() * 0.3, c.width() * 0.2, c.width() * 0.07, 4, -90);
        c.setColor(Color::rgb(255, 255, 255, 0.9));
        cairo_fill(c.cr());
        return true;
    });
    r.add("suit", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        SuitShapes::Suit s;
        int n = 0;
        // The usage text replaces any message from faceNumber, so all bad arguments report the
        // expected form.
        if (e.args.size() != 2 || !SuitShapes::parse(e.args[0], s) || !faceNumber(e.args[1], n, error)) {
            error = "expected: suit <suit> <face>";
            return false;
        }
        // The half-point inset keeps the symbol's box off the picture's edge.
        drawSuit(c, s, 0.5, 0.5, c.width() - 1, c.height() - 1, face(n));
        return true;
    });
    r.add("court", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        SuitShapes::Suit s;
        int n = 0;
        // The length test comes before the lookup, so the rank is exactly one of the three letters
        // when drawCourt receives it.
        if (e.args.size() != 3 || !SuitShapes::parse(e.args[0], s) || e.args[1].size() != 1 ||
            std::string("jqk").find(e.args[1][0]) == std::string::npos || !faceNumber(e.args[2], n, error)) {
            error = "expected: court <suit> <j|q|k> <face>";
            return false;
        }
        drawCourt(c, s, e.args[1][0], c.width(), c.height(), face(n));
        return true;
    });
    r.add("courtline", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        int n = 0;
        if (e.args.size() != 1 || !faceNumber(e.args[0], n, error)) return false;
        drawCourtLine(c, c.width(), c.height(), face(n));
        return true;
    });
    r.add("card", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        SuitShapes::Suit s;
        int n = 0;
        if (e.args.size() != 3 || !SuitShapes::parse(e.args[1], s) || !faceNumber(e.args[2], n, error)) {
            error = "expected: card <value> <suit> <face>";
            return false;
        }
        // Each axis is scaled on its own, so the card fills the canvas: 88 x 132 gives 0.5 both
        // ways, and other proportions stretch it.
        cairo_scale(c.cr(), c.width() / kCardW, c.height() / kCardH);
        drawCard(c, e.args[0], s, face(n));
        return true;
    });
    r.add("facepreview", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        int n = 0;
        if (e.args.size() != 1 || !faceNumber(e.args[0], n, error)) return false;
        // A small fan of three cards of the face, as the market shows it.
        cairo_t* cr = c.cr();
        // A card takes 62% of the canvas height.
        const double s = c.height() * 0.62 / kCardH;
        const struct { const char* value; Suit suit; double angle; } fan[3] = {
            {"queen", Suit::Spades, -16}, {"ace", Suit::Hearts, 0}, {"king", Suit::Diamonds, 16}};
        // Later cards cover earlier ones, so the king ends up in front.
        for (const auto& card : fan) {
            cairo_save(cr);
            cairo_translate(cr, c.width() / 2, c.height() * 0.92);
            cairo_rotate(cr, card.angle * M_PI / 180);
            cairo_scale(cr, s, s);
            // Applied to the drawing before the turn, this puts the pivot 0.05 card heights below
            // the card's bottom edge. The upright ace then spans about 27% to 89% of the canvas
            // height.
            cairo_translate(cr, -kCardW / 2, -kCardH * 1.05);
            drawCard(c, card.value, card.suit, face(n));
            cairo_restore(cr);
        }
        return true;
    });
    r.add("jackart", [](Canvas& c, const ManifestEntry& e, std::string& error) {
        // The Jack of Diamonds shown large with a warm halo when it is taken.
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        c.setRadial(Color::rgb(255, 220, 120, 0.85), Color::rgb(255, 180, 60, 0.0), w / 2, h / 2, h * 0.55);
        cairo_paint(cr);
        // The smaller ratio keeps the card's proportions within 86% of both sides, leaving room
        // for the halo.
        const double s = std::min((w * 0.86) / kCardW, (h * 0.86) / kCardH);
        // The centring offset is in canvas units, so it has to be applied before the scale.
        cairo_translate(cr, (w - kCardW * s) / 2, (h - kCardH * s) / 2);
        cairo_scale(cr, s, s);
        drawCard(c, "jack", Suit::Diamonds, face(1));
        return true;
    });
}

}  // namespace assets
