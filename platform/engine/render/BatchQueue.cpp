#include "engine/render/BatchQueue.h"

#include <algorithm>

namespace eng {

namespace {

constexpr uint32_t kOne = 1;               // GL_ONE
constexpr uint32_t kSrcAlpha = 0x0302;     // GL_SRC_ALPHA
constexpr uint32_t kOneMinusSrcAlpha = 0x0303;

// With the standard program the fragment is the vertex colour times the texel: clear vertices
// add nothing and, under these blends, leave the destination as it was.
bool paintsNothing(std::span<const Vertex> vertices, const ProgramState* program, BlendFunc blend) {
    if (program || (blend.dst != kOneMinusSrcAlpha && blend.dst != kOne)) return false;
    if (blend.src == kOne)
        return std::all_of(vertices.begin(), vertices.end(),
                           [](const Vertex& v) { return v.color == Color4B(0, 0, 0, 0); });
    if (blend.src == kSrcAlpha && blend.dst == kOneMinusSrcAlpha)
        return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 0; });
    return false;
}

// Batches looked back over for one of the same state; a long frame of distinct pictures would
// otherwise cost a walk over all of them per submission.
constexpr std::size_t kLookBack = 48;
}  // namespace

bool BatchQueue::add(std::uint32_t page, const Texture2D* texture, std::span<const Vertex> vertices,
                     std::span<const uint16_t> indices, const ProgramState* program, BlendFunc blend, bool opaque) {
    if (vertices.empty() || indices.size() < 3) return true;
    if (vertices.size() > kMaxVertices) return false;
    if (dropsInvisible_ && paintsNothing(vertices, program, blend)) return true;
    Vec2 lo = vertices[0].pos, hi = vertices[0].pos;
    for (const Vertex& v : vertices) {
        lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
        hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
    }

    Batch* target = nullptr;
    const std::size_t stop = used_ > kLookBack ? used_ - kLookBack : 0;
    for (std::size_t i = used_; i-- > stop;) {
        Batch& b = batches_[i];
        if (b.page == page && b.texture == texture && b.program == program && b.blend == blend &&
            b.vertices.size() + vertices.size() <= kMaxVertices) {
            target = &b;
            break;
        }
        // Touching or close: what comes later must stay above it.
        if (b.min.x <= hi.x + margin_.x && lo.x <= b.max.x + margin_.x && b.min.y <= hi.y + margin_.y &&
            lo.y <= b.max.y + margin_.y)
            break;
    }
    if (!target) {
        target = &openBatch(page, texture, program, blend);
        target->min = lo;
        target->max = hi;
        target->opaque = opaque;
    } else {
        target->min = {std::min(target->min.x, lo.x), std::min(target->min.y, lo.y)};
        target->max = {std::max(target->max.x, hi.x), std::max(target->max.y, hi.y)};
        target->opaque = target->opaque && opaque;
    }

    const auto base = static_cast<uint16_t>(target->vertices.size());
    target->vertices.insert(target->vertices.end(), vertices.begin(), vertices.end());
    const std::size_t first = target->indices.size();
    for (uint16_t i : indices) {
        if (i >= vertices.size()) continue;  // a bad index would read another node's vertices
        target->indices.push_back(static_cast<uint16_t>(base + i));
    }
    target->indices.resize(target->indices.size() - (target->indices.size() - first) % 3);
    return true;
}

BatchQueue::Batch& BatchQueue::openBatch(std::uint32_t page, const Texture2D* texture, const ProgramState* program,
                                         BlendFunc blend) {
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[used_++];
    b.page = page;
    b.texture = texture;
    b.program = program;
    b.blend = blend;
    b.vertices.clear();
    b.indices.clear();
    return b;
}

void BatchQueue::clear() { used_ = 0; }

}  // namespace eng
