/*
 * Breaks a text into lines greedily, then aligns them inside the content box. The first pass walks
 * the code points and feeds blanks and whole words to a Builder, whose pen tracks the position
 * within the current line. Only when all lines are known can the second pass work out the box
 * size, and from it each line's left edge and baseline. Glyph positions stay relative to their
 * line, so readers add line.left.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/FontFace.h"

namespace eng {

namespace {

// Characters not listed, such as a no-break space, count as part of a word and give no chance to
// wrap.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// There is at least one line from the start, so lines.back() is always valid.
struct Builder {
    FontFace& face;
    float wrapWidth;
    std::vector<TextLayout::Line> lines{1};
    float pen = 0.f;
    char32_t previous = 0;

    // Forgetting the previous character keeps kerning from reaching across the break.
    void newLine() {
        lines.emplace_back();
        pen = 0.f;
        previous = 0;
    }
    // Width of the line up to its last non-blank glyph.
    static float inkedWidth(const TextLayout::Line& line, FontFace& f) {
        for (auto it = line.glyphs.rbegin(); it != line.glyphs.rend(); ++it)
            if (!isBlank(it->codePoint)) return it->penX + f.advance(it->codePoint);
        return 0.f;
    }
    // Kerning moves the pen before the position is stored: pen 10, kerning -1 and advance 8 put
    // the glyph at 9 and the pen at 17.
    void put(char32_t c, int index) {
        pen += face.kerning(previous, c);
        lines.back().glyphs.push_back({c, index, pen});
        pen += face.advance(c);
        previous = c;
    }
    // Lays out one word (no blanks inside), moving it or breaking it when it overflows.
    void word(const std::u32string& text, std::size_t begin, std::size_t end) {
        float w = 0.f;
        char32_t prev = previous;
        for (std::size_t i = begin; i < end; ++i) {
            w += face.kerning(prev, text[i]) + face.advance(text[i]);
            prev = text[i];
        }
        const bool lineHasInk = inkedWidth(lines.back(), face) > 0.f;
        // With a wrap width of 100 and the pen at 70, a 40 pixel word moves down. On a line
        // holding only blanks it stays, as moving would leave an empty line behind.
        if (wrapWidth > 0.f && lineHasInk && pen + w > wrapWidth) {
            // Blanks before the moved word stay on the old line and do not count.
            newLine();
        }
        for (std::size_t i = begin; i < end; ++i) {
            const float a = face.kerning(previous, text[i]) + face.advance(text[i]);
            // Splits a word too wide for a line: of five 25 pixel glyphs at width 100, four fit
            // and the fifth moves on. The ink test lets each line take a glyph even when the width
            // is narrower than one.
            if (wrapWidth > 0.f && pen > 0.f && pen + a > wrapWidth && inkedWidth(lines.back(), face) > 0.f) newLine();
            put(text[i], static_cast<int>(i));
        }
    }
};

}  // namespace

TextLayout TextLayout::compute(FontFace& face, const std::u32string& text, float wrapWidth, Size boxSize,
                               TextHAlignment hAlign, TextVAlignment vAlign) {
    Builder b{face, wrapWidth};
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (c == U'\n') {
            b.newLine();
            ++i;
        } else if (isBlank(c)) {
            // A blank that would overflow ends the line rather than starting the next one.
            if (b.wrapWidth > 0.f && b.pen + face.advance(c) > b.wrapWidth && b.pen > 0.f) {
                // Stored without moving the pen, so the blank can still be found by its index.
                b.lines.back().glyphs.push_back({c, static_cast<int>(i), b.pen});
                b.newLine();
            } else {
                b.put(c, static_cast<int>(i));
            }
            ++i;
        } else {
            std::size_t end = i;
            while (end < text.size() && text[end] != U'\n' && !isBlank(text[end])) ++end;
            b.word(text, i, end);
            i = end;
        }
    }

    TextLayout layout;
    // The Builder's initial line is dropped for an empty text, giving a line count of 0.
    if (!text.empty()) layout.lines = std::move(b.lines);
    float widest = 0.f;
    for (Line& line : layout.lines) {
        line.width = Builder::inkedWidth(line, face);
        widest = std::max(widest, line.width);
    }
    const float lineHeight = face.lineHeight();
    const float textHeight = lineHeight * static_cast<float>(layout.lines.size());
    layout.contentSize.width = boxSize.width > 0.f ? boxSize.width : widest;
    layout.contentSize.height = boxSize.height > 0.f ? boxSize.height : textHeight;

    // For a box of 100 and text of 60, the first line's top is at 100, 80 or 60 for top, centre
    // and bottom. Text taller than the box makes this negative and spills out.
    const float spare = layout.contentSize.height - textHeight;
    const float top = layout.contentSize.height -
                      (vAlign == TextVAlignment::TOP ? 0.f : vAlign == TextVAlignment::CENTER ? spare / 2.f : spare);
    for (std::size_t n = 0; n < layout.lines.size(); ++n) {
        Line& line = layout.lines[n];
        const float room = layout.contentSize.width - line.width;
        line.left = hAlign == TextHAlignment::LEFT ? 0.f : hAlign == TextHAlignment::CENTER ? room / 2.f : room;
        // With top 80, line height 20 and ascent 16, the baselines are 64, 44 and so on downwards.
        line.baseline = top - lineHeight * static_cast<float>(n) - face.ascent();
    }
    return layout;
}

}  // namespace eng
