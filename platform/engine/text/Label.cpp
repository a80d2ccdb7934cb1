/*
 * Turns a string into a pixel layout and then into world-space quads, cached between draws.
 * Setters for text, font, alignment or width run relayout, which also drops the letter nodes;
 * colour and effect setters only mark the cached quads stale. draw asks quadsStillFit whether the
 * cache still matches and calls buildQuads when it does not. Layout values stay in face pixels and
 * are divided by layoutScale_ on the way to points, so that scale, the face and layout_ must all
 * come from the same relayout.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

namespace eng {

namespace {

// 16000 quads use 64000 vertices, so the highest index is 63999.
constexpr std::size_t kQuadsPerCall = 16000;  // keeps indices within 16 bits

// The list is shared by all labels and only grows. Quad 1 adds 4, 5, 6, 5, 7, 6. Growing may move
// the storage, so take a span of it only after this call.
const std::vector<uint16_t>& quadIndices(std::size_t quads) {
    static std::vector<uint16_t> indices;
    for (std::size_t q = indices.size() / 6; q < quads; ++q) {
        const auto b = static_cast<uint16_t>(q * 4);
        indices.insert(indices.end(), {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 3), uint16_t(b + 2)});
    }
    return indices;
}

// Vertex colours are premultiplied: tint times alpha.
Color4B modulate(Color4B c, Color3B tint, unsigned opacity) {
    // Alpha comes first because each channel is scaled by it: a white colour of alpha 128 at
    // opacity 128 gives 64 for alpha and, with a white tint, 64 for each channel.
    const unsigned a = c.a * opacity / 255;
    return {static_cast<uint8_t>(c.r * tint.r / 255 * a / 255), static_cast<uint8_t>(c.g * tint.g / 255 * a / 255),
            static_cast<uint8_t>(c.b * tint.b / 255 * a / 255), static_cast<uint8_t>(a)};
}

// The input is already premultiplied, so all four channels shrink together: 64 at opacity 128
// becomes 32.
Color4B fade(Color4B c, unsigned opacity) {
    return {static_cast<uint8_t>(c.r * opacity / 255), static_cast<uint8_t>(c.g * opacity / 255),
            static_cast<uint8_t>(c.b * opacity / 255), static_cast<uint8_t>(c.a * opacity / 255)};
}

}  // namespace

Label* Label::create() {
    auto* label = new Label();
    label->setAnchorPoint({0.5f, 0.5f});
    label->autorelease();
    return label;
}

// Writes the fields directly and leaves setString for last, so the layout is computed once with
// everything in place.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create();
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = hAlign;
    label->vAlign_ = vAlign;
    label->setString(text);
    return label;
}

// Letter and glyph indices count the decoded code points, not the bytes of the text.
void Label::setString(const std::string& text) {
    text_ = text;
    const std::vector<char32_t> cps = utf8::decode(text);
    codePoints_.assign(cps.begin(), cps.end());
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    relayout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Label::setAlignment(TextHAlignment hAlign) { setAlignment(hAlign, vAlign_); }

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {std::max(0.f, width), std::max(0.f, height)};
    relayout();
}

// Takes effect only while the dimensions have no width, since relayout prefers that one.
void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.f, width);
    relayout();
}

// The result is used as a divisor throughout, hence the fallback to 1 for a zero or negative
// factor.
float Label::renderScale() const {
    const float scale = Director::getInstance()->getContentScaleFactor();
    return scale > 0.f ? scale : 1.f;
}

// Uses the scale stored by the last relayout, not the current one, so measuring and drawing keep
// to the face that was laid out. Size 12 at scale 1.5 asks for 18 pixels.
FontFace* Label::face(int outline) const {
    if (fontFile_.empty() || fontSize_ <= 0.f) return nullptr;
    return FontFace::get(fontFile_, static_cast<int>(std::lround(fontSize_ * layoutScale_)), outline);
}

float Label::getLineHeight() const {
    FontFace* f = face(0);
    return f ? f->lineHeight() / layoutScale_ : 0.f;
}

void Label::relayout() {
    showChanged();
    drawn_.valid = false;
    // A letter that has since been given another parent is left where it is; the label just lets
    // go of it.
    for (RefPtr<Node>& letter : letters_)
        if (letter && letter->getParent() == this) removeChild(letter.get());
    letters_.clear();

    // Must be set before face(0), which multiplies the font size by it.
    layoutScale_ = renderScale();
    FontFace* f = face(0);
    // Without a face the label has no lines, but still takes up its fixed dimensions.
    if (!f) {
        layout_ = {};
        setContentSize(dimensions_);
        return;
    }
    const float s = layoutScale_;
    const float wrap = dimensions_.width > 0.f ? dimensions_.width : maxLineWidth_;
    layout_ = TextLayout::compute(*f, codePoints_, wrap * s, dimensions_ * s, hAlign_, vAlign_);
    // Rasterise now so drawing only uploads.
    for (char32_t cp : codePoints_) f->glyph(cp);
    setContentSize(layout_.contentSize / s);
}

// Searches the layout for the code point, so the cost grows with the text. An index that has no
// glyph entry, such as a line break, gives an empty rectangle.
Rect Label::glyphRect(int index) const {
    FontFace* f = face(0);
    if (!f) return {};
    const float s = layoutScale_;
    for (const TextLayout::Line& line : layout_.lines)
        for (const TextLayout::Glyph& g : line.glyphs)
            if (g.index == index) {
                const float x = line.left + g.penX;
                const FontFace::Glyph& gl = f->glyph(g.codePoint);
                if (gl.width > 0.f)
                    return {(x + gl.left) / s, (line.baseline + gl.top - gl.height) / s, gl.width / s, gl.height / s};
                // A glyph without a bitmap still gets a usable box: its advance wide, and from
                // descent to ascent high.
                return {x / s, (line.baseline + f->descent()) / s, gl.advance / s, (f->ascent() - f->descent()) / s};
            }
    return {};
}

Node* Label::getLetter(int index) {
    if (index < 0 || index >= static_cast<int>(codePoints_.size()) || codePoints_[index] == U'\n') return nullptr;
    // Once this list is non-empty, quads are rebuilt on each draw and no line is skipped, until
    // relayout clears it.
    if (letters_.size() != codePoints_.size()) letters_.resize(codePoints_.size());
    if (!letters_[index]) {
        // The node covers the glyph's box with its anchor in the middle, so scaling or rotating it
        // turns about the glyph's centre. buildQuads subtracts the same box origin.
        const Rect box = glyphRect(index);
        Node* letter = Node::create();
        letter->setAnchorPoint({0.5f, 0.5f});
        letter->setContentSize(box.size);
        letter->setPosition(box.getMidX(), box.getMidY());
        addChild(letter);
        letters_[index] = letter;
    }
    return letters_[index].get();
}

void Label::setTextColor(const Color4B& color) {
    if (color == textColor_) return;
    textColor_ = color;
    drawn_.valid = false;
    showChanged();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
    drawn_.valid = false;
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    showChanged();
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    drawn_.valid = false;
    outlineColor_ = color;
    // Without a positive size the outline is a 15th of the font size at the time of this call, at
    // least 1: size 30 gives 2, size 12 gives 1.
    outlineSize_ = outlineSize > 0 ? outlineSize : std::max(1, static_cast<int>(std::lround(fontSize_ / 15.f)));
    showChanged();
}

void Label::enableGlow(const Color4B& color) {
    drawn_.valid = false;
    glow_ = true;
    glowColor_ = color;
    showChanged();
}

void Label::enableUnderline() {
    // Quads survive when the underline was already on. The old flag has to be read before
    // showChange gets it.
    drawn_.valid = drawn_.valid && underline_;
    showChange(underline_, true);
}

void Label::enableBold() {
    drawn_.valid = drawn_.valid && bold_;
    showChange(bold_, true);
}

void Label::disableEffect() {
    drawn_.valid = false;
    shadow_ = false;
    outlineSize_ = 0;
    glow_ = false;
    underline_ = false;
    bold_ = false;
    showChanged();
}

// Letter nodes can be moved or faded without the label being told, so their presence alone rules
// out reuse. The view counts too, because lines outside it were left out.
bool Label::quadsStillFit(const AffineTransform& world, uint8_t opacity, Color3B color, const Rect& view) const {
    if (!drawn_.valid || !letters_.empty() || opacity != drawn_.opacity || !(color == drawn_.color) ||
        !(view == drawn_.view))
        return false;
    const AffineTransform& w = drawn_.world;
    if (world.a != w.a || world.b != w.b || world.c != w.c || world.d != w.d || world.tx != w.tx || world.ty != w.ty)
        return false;
    // Fetching each page again also catches one that grew for another label sharing the face: its
    // version differs, and the stored texture coordinates no longer apply.
    return std::all_of(drawn_.runs.begin(), drawn_.runs.end(), [](const QuadRun& run) {
        return run.face->pageTexture(run.page) == run.texture.get() && run.texture->getVersion() == run.textureVersion;
    });
}

void Label::draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity, Color3B displayedColor) {
    const Rect view = renderer.visibleWorldRect();
    if (!quadsStillFit(world, displayedOpacity, displayedColor, view)) buildQuads(world, displayedOpacity, displayedColor, view);
    for (const QuadRun& run : drawn_.runs) {
        // Steps by whole quads: 20000 quads go out as 64000 and then 16000 vertices. Each call's
        // span starts at its own first vertex, so the indices can start from 0 again.
        for (std::size_t first = 0; first < run.vertices.size(); first += kQuadsPerCall * 4) {
            const std::size_t count = std::min(run.vertices.size() - first, kQuadsPerCall * 4);
            const auto& indices = quadIndices(count / 4);
            renderer.drawTriangles(run.texture.get(), std::span(run.vertices).subspan(first, count),
                                   std::span(indices).first(count / 4 * 6), nullptr, BlendFunc{});
        }
    }
}

void Label::buildQuads(const AffineTransform& world, uint8_t displayedOpacity, Color3B displayedColor, const Rect& view) {
    // Marked valid before the early return, so a label with nothing to draw is not rebuilt on each
    // draw.
    drawn_ = DrawnQuads{world, displayedOpacity, displayedColor, view, {}, true};
    FontFace* fill = face(0);
    if (!fill || layout_.lines.empty()) return;
    const float s = layoutScale_;
    struct Layer {
        FontFace* face;
        Color4B color;
        Vec2 offset;   // points
        bool centred;  // effect glyphs are larger: centre them on the letter's glyph
    };
    // Order is back to front: shadow, glow, outline, bold stroke, then the text itself on top. An
    // effect whose face cannot be had is left out.
    std::vector<Layer> layers;
    if (shadow_) layers.push_back({fill, shadowColor_, {shadowOffset_.width, shadowOffset_.height}, false});
    if (glow_) {
        // A 30 pixel face gets a 5 pixel glow; small faces get at least 2.
        const int glowPixels = std::max(2, fill->pixelSize() / 6);
        if (FontFace* g = FontFace::get(fontFile_, fill->pixelSize(), glowPixels))
            layers.push_back({g, Color4B(glowColor_.r, glowColor_.g, glowColor_.b, static_cast<uint8_t>(glowColor_.a * 3 / 5)), {}, true});
    }
    if (outlineSize_ > 0)
        if (FontFace* o = FontFace::get(fontFile_, fill->pixelSize(), std::max(1, static_cast<int>(std::lround(outlineSize_ * s)))))
            layers.push_back({o, outlineColor_, {}, true});
    if (bold_) {
        // A 40 pixel face gets a stroke of 1, a 90 pixel face 2.
        const int stroke = std::max(1, static_cast<int>(std::lround(fill->pixelSize() / 40.f)));
        if (FontFace* b = FontFace::get(fontFile_, fill->pixelSize(), stroke)) layers.push_back({b, textColor_, {}, true});
    }
    layers.push_back({fill, textColor_, {}, false});

    std::map<int, std::vector<Vertex>> byPage;
    // Runs after a layer's quads are complete, so its glyphs are all in the atlas when the texture
    // is fetched. Clearing the map keeps one layer's pages out of the next.
    auto submit = [&](FontFace* f) {
        for (auto& [page, verts] : byPage) {
            Texture2D* texture = f->pageTexture(page);
            drawn_.runs.push_back({f, page, texture, texture ? texture->getVersion() : 0u, std::move(verts)});
        }
        byPage.clear();
    };
    // One quad in label space; `letter` (if any) moves it with its node.
    auto quad = [&](int page, Rect r, std::array<float, 4> uv, Color4B color, const Node* letter, Vec2 letterOrigin) {
        AffineTransform m = world;
        if (letter) {
            // The rectangle becomes relative to the glyph's own corner, and the letter's transform
            // puts it back: a box at (10, 5) becomes (0, 0), then returns to (10, 5) if the letter
            // has not moved.
            m = world * letter->getNodeToParentTransform();
            r.origin = r.origin - letterOrigin;
        }
        auto& v = byPage[page];
        // Corners go bottom left, bottom right, top left, top right, as quadIndices expects. The
        // lower edge takes uv[3] because atlas rows run downwards.
        v.push_back({m.apply({r.getMinX(), r.getMinY()}), color, {uv[0], uv[3]}});
        v.push_back({m.apply({r.getMaxX(), r.getMinY()}), color, {uv[2], uv[3]}});
        v.push_back({m.apply({r.getMinX(), r.getMaxY()}), color, {uv[0], uv[1]}});
        v.push_back({m.apply({r.getMaxX(), r.getMaxY()}), color, {uv[2], uv[1]}});
    };

    // Lines wholly outside the view are left out (a long text in a scroll view shows a few).
    // Moved letters may leave their line, so a label with letter nodes draws every line.
    const float margin = std::abs(shadowOffset_.width) + std::abs(shadowOffset_.height) + fill->lineHeight() / s;
    // The margin covers shadow offset and strokes: a (2, -2) shadow and a line height of 20 widen
    // the box by 24 points on each side.
    auto lineVisible = [&](const TextLayout::Line& line) {
        if (!letters_.empty()) return true;
        const Rect box{line.left / s - margin, (line.baseline + fill->descent()) / s - margin,
                       line.width / s + 2 * margin, (fill->ascent() - fill->descent()) / s + 2 * margin};
        return world.applyToRect(box).intersectsRect(view);
    };

    for (const Layer& layer : layers) {
        // Rasterise first: a page that grows changes the texture coordinates of its glyphs.
        for (char32_t cp : codePoints_) layer.face->glyph(cp);
        const Color4B base = modulate(layer.color, displayedColor, displayedOpacity);
        for (const TextLayout::Line& line : layout_.lines) {
            if (!lineVisible(line)) continue;
            for (const TextLayout::Glyph& g : line.glyphs) {
                const FontFace::Glyph& gl = layer.face->glyph(g.codePoint);
                if (gl.page < 0) continue;
                const Node* letter = g.index < static_cast<int>(letters_.size()) ? letters_[g.index].get() : nullptr;
                if (letter && !letter->isVisible()) continue;
                const Color4B color = letter ? fade(base, letter->getOpacity()) : base;
                float x = line.left + g.penX + gl.left;
                float top = line.baseline + gl.top;
                if (layer.centred) {
                    // Half the size difference goes to each side: a 14 pixel wide stroke glyph
                    // over a 10 pixel one starts 2 pixels further left.
                    const FontFace::Glyph& f = fill->glyph(g.codePoint);
                    x = line.left + g.penX + f.left + (f.width - gl.width) / 2.f;
                    top = line.baseline + f.top + (gl.height - f.height) / 2.f;
                }
                const Rect r{x / s + layer.offset.x, (top - gl.height) / s + layer.offset.y, gl.width / s, gl.height / s};
                // Taken from the fill glyph in every layer, so shadow and strokes keep their
                // distance from the letter as it moves.
                const Vec2 letterOrigin = letter ? glyphRect(g.index).origin : Vec2{};
                quad(gl.page, r, layer.face->texCoords(gl), color, letter, letterOrigin);
            }
        }
        // Picks the text's own layer: stroke layers use other faces, and a shifted shadow fails
        // the offset test.
        if (layer.face == fill && !layer.centred && layer.offset == Vec2{} && underline_) {
            const float thickness = std::max(1.f, std::round(fill->pixelSize() / 16.f));
            for (const TextLayout::Line& line : layout_.lines) {
                if (line.width <= 0.f || !lineVisible(line)) continue;
                // Descent is negative, so -8 puts the bar's upper edge 4 pixels below the
                // baseline.
                const float y = line.baseline + fill->descent() / 2.f;
                const Rect r{line.left / s, (y - thickness) / s, line.width / s, thickness / s};
                // The bar has no letter node, so it stays put when letters move.
                quad(0, r, fill->whiteTexCoords(0), base, nullptr, {});
            }
        }
        submit(layer.face);
    }
}

}  // namespace eng
