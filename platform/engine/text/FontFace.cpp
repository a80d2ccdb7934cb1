/*
 * Rasterises glyphs with SDL_ttf and packs them into growing atlas pages. get() shares one face
 * per file, size and outline; glyph() renders a character once, crops it and copies it to the spot
 * place() reserves; pageTexture() uploads a page when its pixels have changed. Glyphs keep pixel
 * positions, because a page's height, and with it the texture coordinates, can still change as
 * glyphs are added.
 */
#include "engine/text/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"

namespace eng {

namespace {

// Clear pixels kept between glyphs, so that filtering one does not pick up its neighbour.
constexpr int kPadding = 1;
constexpr int kWhiteBlock = 3;  // pixels at the page's top-left corner kept solid white

// Never destroyed: the glyph pages' textures must not die after the renderer's statics.
std::map<std::string, std::unique_ptr<FontFace>>& faces() {
    static auto* cache = new std::map<std::string, std::unique_ptr<FontFace>>;
    return *cache;
}

// The bytes of each font file, read once: every size of a font opens its face on them, and
// FreeType reads each glyph from memory instead of seeking and reading in the file for it.
// Never freed, as the faces that read them. Empty when the file cannot be read.
const std::string& fontBytes(const std::string& path) {
    static auto* files = new std::map<std::string, std::string>;
    if (auto it = files->find(path); it != files->end()) return it->second;
    std::string bytes = FileUtils::getInstance()->getStringFromFile(path);
    // A failed read is not stored, so a later call tries the file again.
    if (bytes.empty()) {
        static const std::string none;
        return none;
    }
    // Map entries stay where they are when others are added, so open fonts can go on reading from
    // these bytes.
    return files->emplace(path, std::move(bytes)).first->second;
}

}  // namespace

FontFace* FontFace::get(const std::string& fontFile, int pixelSize, int outline) {
    // Clamped before the key is made, so sizes 0 and 1 share one face.
    pixelSize = std::max(1, pixelSize);
    outline = std::max(0, outline);
    const std::string key = fontFile + "|" + std::to_string(pixelSize) + "|" + std::to_string(outline);
    auto& cache = faces();
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();

    // Failures are not cached as faces and each call tries again; this set keeps the log to one
    // line per font file.
    static std::set<std::string> reported;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (reported.insert("").second) Log::error(std::string("FontFace: SDL_ttf does not start: ") + TTF_GetError());
        return nullptr;
    }
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    // Binds to the cached bytes without copying them. A local copy would be gone after this call
    // while the font still reads from its memory.
    const std::string& bytes = path.empty() ? path : fontBytes(path);
    SDL_RWops* source = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands `source` to SDL_ttf, which closes it with the font or when opening fails.
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (!font) {
        if (reported.insert(fontFile).second)
            Log::error("FontFace: cannot open font " + fontFile +
                       (path.empty()    ? " (not found)"
                        : bytes.empty() ? " (cannot read it)"
                                        : ": " + std::string(TTF_GetError())));
        return nullptr;
    }
    // Set before anything is measured or drawn, since cached advances and glyphs would not follow
    // a later change.
    TTF_SetFontKerning(font, 1);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    auto face = std::unique_ptr<FontFace>(new FontFace(font, pixelSize));
    FontFace* raw = face.get();
    cache.emplace(key, std::move(face));
    return raw;
}

FontFace::FontFace(TTF_Font* font, int pixelSize)
    : font_(font),
      pixelSize_(pixelSize),
      ascent_(static_cast<float>(TTF_FontAscent(font))),
      descent_(static_cast<float>(TTF_FontDescent(font))),
      lineHeight_(static_cast<float>(TTF_FontLineSkip(font))) {}

FontFace::~FontFace() {
    // A font must not be closed once SDL_ttf has shut down.
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

float FontFace::advance(char32_t cp) {
    if (auto it = advances_.find(cp); it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // A failed lookup counts as width 0 and is cached like any other result.
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    advances_.emplace(cp, static_cast<float>(adv));
    return static_cast<float>(adv);
}

float FontFace::kerning(char32_t previous, char32_t cp) {
    // Zero stands for no previous character, as at the start of a line.
    if (!previous) return 0.f;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(previous), static_cast<Uint32>(cp)));
}

// Reserves a w x h spot and returns its page and top-left pixel, or false when the glyph is too
// big for any page. Glyphs sit side by side on shelves as tall as their tallest member. On a new
// page a 10 x 12 glyph goes to (4, 1) and the next to (15, 1); once that shelf is full, and if
// nothing taller joined it, the next starts at y = 1 + 12 + 1 = 14.
bool FontFace::place(int w, int h, int& page, int& x, int& y) {
    if (w + 2 * kPadding > kPageWidth || h + 2 * kPadding > kMaxPageHeight) return false;
    // Finds room on the current shelf, the next one, or by letting the page grow.
    auto fits = [&](Page& p) {
        if (p.shelfX + w + kPadding > kPageWidth) {
            p.shelfY += p.shelfHeight + kPadding;
            p.shelfX = kPadding;
            p.shelfHeight = 0;
        }
        const int bottom = p.shelfY + std::max(p.shelfHeight, h) + kPadding;
        if (bottom > kMaxPageHeight) return false;
        if (bottom > p.height) {
            // Height doubles from 64 until the shelf fits, up to the limit: a bottom at 70 gives
            // 128.
            int height = std::max(p.height, 64);
            while (height < bottom) height *= 2;
            p.height = std::min(height, kMaxPageHeight);
            // The width is fixed, so growing only appends clear rows and leaves existing glyphs in
            // place.
            p.rgba.resize(static_cast<std::size_t>(kPageWidth) * p.height * 4, 0);
        }
        return true;
    };
    // Only the last page is tried; gaps in earlier ones are not filled later.
    if (pages_.empty() || !fits(pages_.back())) {
        Page p;
        // The first shelf begins to the right of the white block and is at least as tall, so no
        // glyph overwrites it.
        p.shelfX = kWhiteBlock + kPadding;
        p.shelfY = kPadding;
        p.shelfHeight = kWhiteBlock;
        pages_.push_back(std::move(p));
        // Also allocates the new page's pixels, so it has to run before the white block is
        // painted.
        if (!fits(pages_.back())) return false;
        Page& fresh = pages_.back();
        for (int yy = 0; yy < kWhiteBlock; ++yy)
            std::fill_n(fresh.rgba.begin() + static_cast<std::ptrdiff_t>(yy) * kPageWidth * 4, kWhiteBlock * 4, uint8_t{255});
    }
    Page& p = pages_.back();
    page = static_cast<int>(pages_.size()) - 1;
    x = p.shelfX;
    y = p.shelfY;
    p.shelfX += w + kPadding;
    p.shelfHeight = std::max(p.shelfHeight, h);
    p.dirty = true;
    return true;
}

std::array<float, 4> FontFace::texCoords(const Glyph& g) const {
    if (g.page < 0 || g.page >= static_cast<int>(pages_.size())) return {};
    // Uses the current height: an edge at row 32 has v = 0.5 on a 64-high page but 0.25 once the
    // page grows to 128, so coordinates taken earlier no longer fit.
    const float w = kPageWidth, h = static_cast<float>(pages_[g.page].height);
    return {g.atlasX / w, g.atlasY / h, (g.atlasX + g.width) / w, (g.atlasY + g.height) / h};
}

std::array<float, 4> FontFace::whiteTexCoords(int page) const {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return {};
    // The centre of the block's middle pixel, so that linear filtering touches only white ones.
    // Both corners are the same point.
    const float u = 1.5f / kPageWidth, v = 1.5f / static_cast<float>(pages_[page].height);
    return {u, v, u, v};
}

const FontFace::Glyph& FontFace::glyph(char32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    Glyph g;
    g.advance = advance(cp);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv);
    SDL_Surface* rendered = (cp == U' ' || cp == U'\t' || cp == U'\n')
                                ? nullptr
                                : TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (surface) {
        // Crop to the inked pixels: the surface spans the whole line height.
        const auto* px = static_cast<const uint8_t*>(surface->pixels);
        // Starts as an inverted box; if no pixel has any alpha, x1 stays below x0 and no room is
        // reserved.
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (px[y * surface->pitch + x * 4 + 3]) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        int page = 0, ax = 0, ay = 0;
        if (x1 >= x0 && place(x1 - x0 + 1, y1 - y0 + 1, page, ax, ay)) {
            const int w = x1 - x0 + 1, h = y1 - y0 + 1;
            // Taken after place(), which may add a page and move the others in memory.
            Page& p = pages_[page];
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint8_t a = px[(y0 + y) * surface->pitch + (x0 + x) * 4 + 3];
                    uint8_t* dst = &p.rgba[(static_cast<std::size_t>(ay + y) * kPageWidth + ax + x) * 4];
                    // Pure white with the coverage in alpha lets one atlas glyph be tinted to any
                    // colour.
                    dst[0] = dst[1] = dst[2] = 255;
                    dst[3] = a;
                }
            // SDL_ttf starts the surface at the pen (or at a negative left bearing) and at the
            // font's ascent above the baseline.
            g.left = static_cast<float>(x0 + std::min(0, minx));
            // Distance from the baseline up to the first inked row: with an ascent of 24 and 8
            // empty rows above the ink, top is 16.
            g.top = ascent_ - static_cast<float>(y0);
            g.width = static_cast<float>(w);
            g.height = static_cast<float>(h);
            g.page = page;
            g.atlasX = ax;
            g.atlasY = ay;
        }
        SDL_FreeSurface(surface);
    }
    // Blank characters and glyphs that found no room are stored too, with their advance, so they
    // are not rendered again.
    return glyphs_.emplace(cp, g).first->second;
}

Texture2D* FontFace::pageTexture(int page) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return nullptr;
    Page& p = pages_[page];
    // New glyphs only mark the page dirty, so several added between two calls share one upload of
    // the whole page. The texture remains the page's own.
    if (!p.texture || p.dirty) {
        const Image image{kPageWidth, p.height, p.rgba};
        if (p.texture)
            p.texture->updateImage(image);
        else
            p.texture = Texture2D::createWithImage(image, "<glyph atlas>");
        p.dirty = false;
    }
    return p.texture.get();
}

}  // namespace eng
