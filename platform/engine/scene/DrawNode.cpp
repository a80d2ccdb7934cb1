/*
 * Turns each shape into plain triangles as soon as it is added and keeps them in vertices_, in
 * node space, until clear(). The shape methods all end in addTriangle(), by way of a fan, a quad
 * or an outline band. draw() then transforms and tints the stored corners on every call, so moving
 * or fading the node needs no rebuilding. Triangles go out in the order they were added, so later
 * shapes lie over earlier ones.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// A zero vector stays zero instead of being divided by its length, so repeated points yield a zero
// normal.
Vec2 normalized(const Vec2& v) {
    const float l = v.length();
    return l > 0.f ? v / l : Vec2();
}
Vec2 perpendicular(const Vec2& v) { return {-v.y, v.x}; }
}  // namespace

DrawNode* DrawNode::create() {
    auto* d = new DrawNode();
    d->autorelease();
    return d;
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    showChanged();
    vertices_.push_back({a, color});
    vertices_.push_back({b, color});
    vertices_.push_back({c, color});
}

void DrawNode::addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color) {
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

// The second point is the opposite corner, not a size.
void DrawNode::drawSolidRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    addQuad(o, Vec2(d.x, o.y), d, Vec2(o.x, d.y), color);
}

void DrawNode::drawRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    const Vec2 points[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
    addOutline(points, 4, 1.f, color);
}

void DrawNode::drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color) {
    if (!points || count < 3) return;
    // Makes count - 2 triangles around the first point: 5 points give 3 triangles, or 9 vertices.
    for (unsigned i = 1; i + 1 < count; ++i) addTriangle(points[0], points[i], points[i + 1], color);
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color) {
    drawSolidPoly(points.data(), static_cast<unsigned>(points.size()), color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!points || count < 3) return;
    if (fill.a > 0.f) drawSolidPoly(points, static_cast<unsigned>(count), fill);
    // Added after the fill, so that the inner half of the border covers the fill's edge.
    if (borderWidth > 0.f && border.a > 0.f) addOutline(points, count, borderWidth, border);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    drawPolygon(points.data(), static_cast<int>(points.size()), fill, borderWidth, border);
}

void DrawNode::addOutline(const Vec2* points, int count, float width, const Color4F& color) {
    // Mitred corners: each vertex is pushed in and out along the bisector of its two edges.
    const float half = width / 2.f;
    std::vector<Vec2> inner(count), outer(count);
    for (int i = 0; i < count; ++i) {
        const Vec2& prev = points[(i + count - 1) % count];
        const Vec2& cur = points[i];
        const Vec2& next = points[(i + 1) % count];
        const Vec2 n1 = perpendicular(normalized(cur - prev));
        const Vec2 n2 = perpendicular(normalized(next - cur));
        Vec2 miter = normalized(n1 + n2);
        // The cosine of the angle between the mitre and the edge normal. Dividing by it keeps the
        // band's width: at a right angle with width 2 it is 0.707, so the corner moves 1.414 along
        // the diagonal, which is 1 away from both edges. The limit of 0.25 keeps a mitre within 4
        // half widths.
        float dot = miter.x * n1.x + miter.y * n1.y;
        if (miter.length() == 0.f || std::fabs(dot) < 0.25f) {  // spikes: fall back to a bevel-like offset
            miter = n1;
            dot = 1.f;
        }
        const Vec2 offset = miter * (half / dot);
        // Which of the two lies inside the shape depends on the winding of the points; the band is
        // the same either way.
        inner[i] = cur - offset;
        outer[i] = cur + offset;
    }
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        // Neighbouring quads share their corner pair, so the band closes without gaps.
        addQuad(inner[i], outer[i], outer[j], inner[j], color);
    }
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, float scaleX,
                               float scaleY, const Color4F& color) {
    // Also keeps the step below from dividing by 0.
    segments = std::max(segments, 3u);
    std::vector<Vec2> points(segments);
    const float step = 2.f * 3.14159265358979f / static_cast<float>(segments);
    for (unsigned i = 0; i < segments; ++i) {
        const float a = angle + step * static_cast<float>(i);
        // The scale is applied after the angle, so an ellipse keeps its axes along x and y and the
        // angle only shifts where the points fall on it.
        points[i] = Vec2(center.x + radius * std::cos(a) * scaleX, center.y + radius * std::sin(a) * scaleY);
    }
    drawSolidPoly(points, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color) {
    drawSolidCircle(center, radius, angle, segments, 1.f, 1.f, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, 0.f, 24, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // From (0, 0) to (10, 0) with radius 2 this is (0, 2), giving a quad from (0, -2) to (10, 2).
    // Equal end points give a quad without area.
    const Vec2 n = perpendicular(normalized(to - from)) * radius;
    addQuad(from - n, to - n, to + n, from + n, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, 0.5f, color);
}

void DrawNode::clear() {
    if (!vertices_.empty()) showChanged();
    vertices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B tint) {
    if (vertices_.empty()) return;
    // Submitted in chunks that 16-bit indices can address.
    constexpr std::size_t kChunk = 65535 / 3 * 3;
    const float k = opacity / 255.f;
    for (std::size_t start = 0; start < vertices_.size(); start += kChunk) {
        const std::size_t count = std::min(kChunk, vertices_.size() - start);
        scratch_.resize(count);
        scratchIndices_.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Corner& v = vertices_[start + i];
            // Colours are stored with straight alpha and multiplied here, to match the default
            // premultiplied blend. Red 1 with alpha 0.5, at full opacity and a white tint, becomes
            // 127 in both red and alpha.
            const float a = v.color.a * k;
            scratch_[i] = {world.apply(v.pos),
                           Color4B(static_cast<std::uint8_t>(v.color.r * tint.r * a),
                                   static_cast<std::uint8_t>(v.color.g * tint.g * a),
                                   static_cast<std::uint8_t>(v.color.b * tint.b * a), static_cast<std::uint8_t>(a * 255.f)),
                           Vec2()};
            scratchIndices_[i] = static_cast<uint16_t>(i);
        }
        renderer.drawTriangles(nullptr, scratch_, scratchIndices_, nullptr, blend_);
    }
}

}  // namespace eng
