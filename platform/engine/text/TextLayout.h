#pragma once
// Line breaking and placement of a text in one font face. Pure arithmetic on FreeType's
// metrics: the label's size and line count are known the moment its text is set.

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class FontFace;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

/// Where every glyph of a text goes. Units are the face's pixels; y grows upwards from the
/// bottom of the content box.
struct TextLayout {
    struct Glyph {
        char32_t codePoint;
        int index;    // code point position in the text
        float penX;   // from the content box's left edge
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float left = 0.f;   // x of the line's start after alignment
        float width = 0.f;  // without trailing blanks
        float baseline = 0.f;
    };
    std::vector<Line> lines;
    Size contentSize;

    /// Breaks at '\n' and, when `wrapWidth` > 0, between words (inside a word only when the word
    /// alone is wider). `boxSize` fixes the content width and/or height where non-zero; a zero
    /// height means "as tall as the lines".
    static TextLayout compute(FontFace& face, const std::u32string& text, float wrapWidth, Size boxSize,
                              TextHAlignment hAlign, TextVAlignment vAlign);
};

}  // namespace eng
