#pragma once
// The drawing contract between the scene graph and a backend. Nodes turn themselves into
// textured, coloured triangles in world (design) coordinates during Node::visit; the backend
// gathers submissions that share texture (or texture page, TexturePages), program and blend
// into one draw call where the drawing order allows (BatchQueue). NullRenderer (logic tests)
// draws nothing but counts the calls as GLRenderer, which draws through OpenGL ES 2.0, makes them.

#include <cstdint>
#include <memory>
#include <string>
#include <span>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class Texture2D;
class ProgramState;

/// One vertex as the default program consumes it (attribute 0 position, 1 colour, 2 uv).
struct Vertex {
    Vec2 pos;
    Color4B color;
    Vec2 uv;
};

/// Source/destination blend factors, as GL enums (premultiplied alpha by default).
struct BlendFunc {
    uint32_t src = 1;       // GL_ONE
    uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

/// An RGBA8 image, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    /// Pixel at (x, y) with y counted from the top; {0,0,0,0} outside the image.
    Color4B pixel(int x, int y) const;
    /// Writes the image as PNG; false (and a log line) when it cannot.
    bool savePNG(const std::string& path) const;
};

/// Statistics of the last finished frame.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Backend interface. Every call happens on the engine thread between beginFrame and endFrame,
/// except capture, which may run outside a frame.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Starts a frame: framebuffer size in pixels, design-to-pixel projection (the director's
    /// scale and visible origin), and the clear colour.
    virtual void beginFrame(Size framePixels, const AffineTransform& designToPixels, Color4F clear) = 0;
    /// Flushes pending batches and finishes the frame.
    virtual void endFrame() = 0;

    /// Queues triangles. `texture` may be null (a white texel is used); `program` null means the
    /// standard textured-coloured program. Indices refer to `vertices`.
    virtual void drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                               std::span<const uint16_t> indices, const ProgramState* program,
                               BlendFunc blend) = 0;

    /// Stencil clipping: between beginClipStencil and endClipStencil the submitted geometry
    /// writes the stencil only (fragments with alpha <= alphaThreshold are discarded; a
    /// threshold of 1 or more means "use geometry, not alpha"); then the content is drawn inside
    /// the stencil (or outside it when inverted) until popClip. Clips nest.
    virtual void beginClipStencil(float alphaThreshold) = 0;
    virtual void endClipStencil(bool inverted) = 0;
    virtual void popClip() = 0;

    /// Renders into an offscreen target of `pixels` size instead of the frame; endCapture
    /// returns what was drawn. Used to capture a node into an image or a texture.
    virtual void beginCapture(Size pixels, const AffineTransform& designToPixels, Color4F clear) = 0;
    virtual Image endCapture() = 0;

    /// The last finished frame's pixels (empty for the null renderer).
    virtual Image readFrame() = 0;

    /// Statistics of the last finished frame.
    virtual FrameStats lastFrameStats() const = 0;

    /// Whether this backend really draws (false for the null renderer).
    virtual bool drawsPixels() const = 0;

    /// The part of world space the current target shows, so that nodes with a lot of geometry
    /// (long texts) can leave out what falls outside. Unbounded unless a backend knows better.
    virtual Rect visibleWorldRect() const { return {-1e9f, -1e9f, 2e9f, 2e9f}; }
};

}  // namespace eng
