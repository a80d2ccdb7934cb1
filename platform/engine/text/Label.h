#pragma once
// A TrueType text node. The layout (line breaks, size, line count) is computed as soon as
// any property changes, without GL, so callers can measure a label right after setString.
// Drawing takes the glyphs from the shared atlas of the font face, one draw call per atlas
// page and effect layer, however long the text is.

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace eng {

class FontFace;

/// A text node drawn from a TrueType (or WOFF) font file.
class Label : public Node {
public:
    static Label* create();
    /// `dimensions` fixes the box: a non-zero width wraps the text at it, a zero height means
    /// "as tall as the text needs".
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::zero(), TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }

    void setAlignment(TextHAlignment hAlign);
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    void setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign, vAlign_); }
    void setVerticalAlignment(TextVAlignment vAlign) { setAlignment(hAlign_, vAlign); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    /// Wraps at `width` while the box stays as wide as the widest line (0: no wrapping).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

    /// Lines after wrapping (0 for an empty text).
    int getStringNumLines() const { return static_cast<int>(layout_.lines.size()); }
    /// Code points in the text.
    int getStringLength() const { return static_cast<int>(codePoints_.size()); }
    float getLineHeight() const;

    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blurRadius = 0);
    void enableOutline(const Color4B& color, int outlineSize = -1);
    void enableGlow(const Color4B& color);
    void enableUnderline();
    /// Thicker strokes from the regular font file (a stroke of the text's own colour around
    /// each letter, about a 40th of the size); the layout and the content size stay the same.
    void enableBold();
    /// Removes shadow, outline, glow, underline and bold.
    void disableEffect();
    bool isShadowEnabled() const { return shadow_; }
    bool isOutlineEnabled() const { return outlineSize_ > 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    bool isGlowEnabled() const { return glow_; }
    const Color4B& getGlowColor() const { return glowColor_; }
    bool isUnderlineEnabled() const { return underline_; }
    bool isBoldEnabled() const { return bold_; }

    /// A node standing for the letter at code point `index` (created on first request, as a
    /// child of the label); moving, scaling, fading or hiding it changes how that letter is
    /// drawn. nullptr for a line break or an index outside the text. Setting the text again
    /// replaces the letters.
    Node* getLetter(int index);

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity,
              Color3B displayedColor) override;
    std::string describe() const override { return text_; }

private:
    Label() = default;
    void relayout();
    float renderScale() const;
    FontFace* face(int outline) const;
    Rect glyphRect(int index) const;  // in label space, points
    /// Whether the quads kept from the last draw are those this draw would build.
    bool quadsStillFit(const AffineTransform& world, uint8_t opacity, Color3B color, const Rect& view) const;
    void buildQuads(const AffineTransform& world, uint8_t opacity, Color3B color, const Rect& view);

    /// The quads of one glyph page, as last drawn.
    struct QuadRun {
        FontFace* face;
        int page;
        RefPtr<Texture2D> texture;
        unsigned textureVersion;  // a page that grows moves its glyphs' texture coordinates
        std::vector<Vertex> vertices;
    };
    /// What the last draw submitted, kept until the text, font, effects or placement change.
    struct DrawnQuads {
        AffineTransform world;
        uint8_t opacity = 0;
        Color3B color;
        Rect view;
        std::vector<QuadRun> runs;
        bool valid = false;
    };

    std::string text_;
    std::u32string codePoints_;
    std::string fontFile_;
    float fontSize_ = 12.f;
    Color4B textColor_ = Color4B::WHITE;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Size dimensions_;
    float maxLineWidth_ = 0.f;

    bool shadow_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    int outlineSize_ = 0;
    Color4B outlineColor_;
    bool glow_ = false;
    Color4B glowColor_;
    bool underline_ = false;
    bool bold_ = false;

    TextLayout layout_;
    float layoutScale_ = 1.f;  // face pixels per point when laid out
    std::vector<RefPtr<Node>> letters_;  // by code point index, created on demand
    DrawnQuads drawn_;
};

}  // namespace eng
