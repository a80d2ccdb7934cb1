#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

/// Solid shapes in the node's space, kept until clear(). Polygons are filled as a fan
/// (convex shapes); borders are bands of the given width centred on the outline.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color);
    void drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color);
    void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth, const Color4F& border);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth, const Color4F& border);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, float scaleX, float scaleY,
                         const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    /// A band of width 2 * radius between two points.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void clear();

    std::size_t getVertexCount() const { return vertices_.size(); }
    void setBlendFunc(const BlendFunc& blend) { showChange(blend_, blend); }

    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

private:
    DrawNode() = default;
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    void addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color);
    void addOutline(const Vec2* points, int count, float width, const Color4F& color);

    struct Corner {
        Vec2 pos;
        Color4F color;  // straight alpha
    };
    std::vector<Corner> vertices_;  // three per triangle
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<Vertex> scratch_;
    std::vector<uint16_t> scratchIndices_;
};

}  // namespace eng
