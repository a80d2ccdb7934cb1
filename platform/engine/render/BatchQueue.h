#pragma once
// The submissions of a frame gathered into draw calls. A submission joins the latest batch of
// its texture (or texture page), program and blend that nothing queued after it overlaps, so the sprites of one
// sheet scattered between other pictures go out in one call, while every pixel is still
// painted in the order the scene drew it. Bounds are compared with a margin (a couple of
// pixels, in the units of the positions) so that triangles touching at an edge keep their order.
// Both renderers use it, so the null renderer counts the calls the GL one makes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace eng {

/// Queued triangles of a frame, by draw call, in drawing order.
class BatchQueue {
public:
    /// One draw call: its state and its triangles (indices into its own vertices).
    struct Batch {
        std::uint32_t page = 0;                // the texture page it samples (TexturePages), or 0:
        const Texture2D* texture = nullptr;    // a texture on its own (null: the white texel)
        const ProgramState* program = nullptr;
        BlendFunc blend;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        Vec2 min;  // bounds of the vertices
        Vec2 max;
        bool opaque = true;  // every submission in it was said to be an opaque picture
    };

    /// The most vertices one batch holds (16-bit indices).
    static constexpr std::size_t kMaxVertices = 65535;

    /// How far apart two submissions' bounds must be, per axis, to be drawn out of order.
    void setMargin(Vec2 margin) { margin_ = margin; }
    /// Whether submissions that cannot change a pixel (clear vertices under a blend that then
    /// keeps the destination) are left out; not while they write a stencil.
    void setDropsInvisible(bool drops) { dropsInvisible_ = drops; }
    /// Queues triangles drawn from a page (`page` not 0, `texture` then null) or from a texture on
    /// its own; `opaque` says the picture has no translucent pixel. Indices outside `vertices` and
    /// an incomplete last triangle are dropped. False (nothing queued) for more vertices than a
    /// batch holds.
    bool add(std::uint32_t page, const Texture2D* texture, std::span<const Vertex> vertices,
             std::span<const uint16_t> indices, const ProgramState* program, BlendFunc blend, bool opaque);
    /// The batches queued since the last clear, in drawing order.
    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    bool empty() const { return used_ == 0; }
    /// Forgets the queued batches, keeping their memory for the next frame.
    void clear();

private:
    Batch& openBatch(std::uint32_t page, const Texture2D* texture, const ProgramState* program, BlendFunc blend);

    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    Vec2 margin_;
    bool dropsInvisible_ = true;
};

}  // namespace eng
