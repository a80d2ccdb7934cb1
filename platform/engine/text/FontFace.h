#pragma once
// One TrueType font at one pixel size (and outline width), with its glyph atlas. Metrics come
// straight from FreeType through SDL_ttf and need no GL; glyphs are rasterised on first use
// into shared atlas pages, so a long text costs a few pages, never one texture of its own size.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Texture2D;

/// A font face at one size with its glyph atlas; faces are shared through get().
class FontFace {
public:
    /// A rasterised glyph. Positions are pixels relative to the pen on the baseline, y up.
    struct Glyph {
        float advance = 0.f;
        float left = 0.f;   // bitmap's left edge from the pen
        float top = 0.f;    // bitmap's top edge above the baseline
        float width = 0.f;  // bitmap size (0 for blanks)
        float height = 0.f;
        int page = -1;
        int atlasX = 0, atlasY = 0;  // bitmap's top-left pixel in the page
    };

    // Pages are this wide and grow downwards as glyphs arrive, so a font used for a score
    // costs a strip of pixels, not a square megapixel.
    static constexpr int kPageWidth = 512;
    static constexpr int kMaxPageHeight = 1024;

    /// The face for a font file (resolved through the search paths) at `pixelSize`, with an
    /// outline of `outline` pixels; nullptr (logged once per file) when the file cannot be read.
    static FontFace* get(const std::string& fontFile, int pixelSize, int outline = 0);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int pixelSize() const { return pixelSize_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative: below the baseline
    float lineHeight() const { return lineHeight_; }
    float advance(char32_t cp);
    float kerning(char32_t previous, char32_t cp);
    /// The glyph, rasterised into the atlas on first use.
    const Glyph& glyph(char32_t cp);
    /// Texture of an atlas page, its pixels brought up to date.
    Texture2D* pageTexture(int page);
    std::size_t pageCount() const { return pages_.size(); }
    /// Texture coordinates (u0, v0, u1, v1) of a glyph in its page.
    std::array<float, 4> texCoords(const Glyph& glyph) const;
    /// Texture coordinates of a point inside the page's solid white block (underlines use it).
    std::array<float, 4> whiteTexCoords(int page) const;

private:
    struct Page {
        std::vector<uint8_t> rgba;
        RefPtr<Texture2D> texture;
        bool dirty = true;
        int height = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    FontFace(TTF_Font* font, int pixelSize);
    bool place(int w, int h, int& page, int& x, int& y);

    TTF_Font* font_;
    int pixelSize_;
    float ascent_, descent_, lineHeight_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, float> advances_;
    std::vector<Page> pages_;
};

}  // namespace eng
