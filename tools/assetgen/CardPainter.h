#pragma once

#include <string>

#include "Color.h"
#include "SuitShapes.h"

namespace assets {

class Canvas;
class PainterRegistry;

// Card faces in four styles: the pieces the table assembles a card from (frame, suit
// symbols, court pictures and their frame line, the received-card light), whole card
// pictures laid out as the table lays them out, the market's previews and the big Jack of
// Diamonds picture.
class CardPainter {
public:
    static void registerInto(PainterRegistry& registry);

    // The look of one card face; face numbers run 1..4 as the sheets "cards_1" .. "cards_4".
    struct Face {
        Color paper, paperEdge, border, innerBorder;
        Color red, black;          // suit colours
        Color courtBack;           // behind a court figure
        Color robe[3];             // court figure colours
        Color trim;                // gold or line colour of ornaments
        double borderWidth = 2;
        double radius = 12;
        bool outlineFigures = true;
        bool ornaments = false;
        std::string indexFont;     // "card" or "bebas", as the table uses per face
        double indexStroke = 0;    // ink stroked round the index to give a light font weight
    };
    static const Face& face(int number);

    // A whole card of 176 x 264 points drawn at the current user-space origin.
    static void drawCard(const Canvas& canvas, const std::string& value, SuitShapes::Suit suit, const Face& f);

private:
    static void drawFrame(const Canvas& canvas, double w, double h, const Face& f);
    static void drawSuit(const Canvas& canvas, SuitShapes::Suit suit, double x, double y, double w, double h,
                         const Face& f);
    static void drawCourt(const Canvas& canvas, SuitShapes::Suit suit, char rank, double w, double h, const Face& f);
    static void drawCourtHalf(const Canvas& canvas, SuitShapes::Suit suit, char rank, double w, double hh,
                              const Face& f);
    static void drawCourtLine(const Canvas& canvas, double w, double h, const Face& f);
};

}  // namespace assets
