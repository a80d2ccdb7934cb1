#include "engine/render/BackdropCache.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture2D.h"

namespace eng {

namespace {

bool coversAll(std::span<const Vertex> vertices, const Rect& frame) {
    if (vertices.empty()) return false;
    Vec2 lo = vertices[0].pos, hi = vertices[0].pos;
    for (const Vertex& v : vertices) {
        lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
        hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
    }
    const float slack = 1e-4f * std::max(frame.size.width, frame.size.height);
    return lo.x <= frame.origin.x + slack && lo.y <= frame.origin.y + slack &&
           hi.x >= frame.origin.x + frame.size.width - slack && hi.y >= frame.origin.y + frame.size.height - slack;
}

}  // namespace

void BackdropCache::beginFrame(Size framePixels, Rect frame, Color4F clear) {
    std::swap(last_, now_);
    last_.resize(recorded_);
    recorded_ = 0;
    const bool same = framePixels.width == pixels_.width && framePixels.height == pixels_.height &&
                      clear.r == clear_.r && clear.g == clear_.g && clear.b == clear_.b && clear.a == clear_.a;
    if (!same) {
        last_.clear();
        kept_ = 0;
    }
    pixels_ = framePixels;
    frame_ = frame;
    clear_ = clear;
    queue_.clear();
    queue_.setDropsInvisible(true);
    matched_ = 0;
    open_ = true;
    matching_ = true;
    settled_ = false;
}

bool BackdropCache::offer(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                          const ProgramState* program, BlendFunc blend) {
    if (!open_) return false;
    // A custom program may read uniforms that change from frame to frame, and a backdrop must
    // be one whole picture from its first submission on.
    if (program || (recorded_ == 0 && !coversAll(vertices, frame_))) {
        open_ = false;
        return false;
    }
    matching_ = matching_ && sameAsLast(texture, vertices, indices, blend);
    record(texture, vertices, indices, blend);
    // One too large for a batch goes to the renderer, which says so.
    matching_ = matching_ && queue_.add(texture, vertices, indices, program, blend);
    if (!matching_) return false;
    ++matched_;
    return true;
}

BackdropCache::Use BackdropCache::settle() {
    open_ = false;
    if (settled_) return Use::None;
    settled_ = true;
    if (matched_ == 0) {
        kept_ = 0;
        return Use::None;
    }
    if (kept_ == matched_) return Use::Reuse;
    kept_ = matched_;
    return Use::Rebuild;
}

bool BackdropCache::sameAsLast(const Texture2D* texture, std::span<const Vertex> vertices,
                               std::span<const uint16_t> indices, BlendFunc blend) const {
    if (recorded_ >= last_.size()) return false;
    const Submission& s = last_[recorded_];
    return s.texture == (texture ? texture->getSerial() : 0) && (!texture || (s.version == texture->getVersion() &&
                                                                              s.linear == texture->isAntiAlias())) &&
           s.blend == blend && s.vertices.size() == vertices.size() && s.indices.size() == indices.size() &&
           std::memcmp(s.vertices.data(), vertices.data(), vertices.size_bytes()) == 0 &&
           std::memcmp(s.indices.data(), indices.data(), indices.size_bytes()) == 0;
}

void BackdropCache::record(const Texture2D* texture, std::span<const Vertex> vertices,
                           std::span<const uint16_t> indices, BlendFunc blend) {
    if (recorded_ == now_.size()) now_.emplace_back();
    Submission& s = now_[recorded_++];
    s.texture = texture ? texture->getSerial() : 0;
    s.version = texture ? texture->getVersion() : 0;
    s.linear = texture && texture->isAntiAlias();
    s.blend = blend;
    s.vertices.assign(vertices.begin(), vertices.end());
    s.indices.assign(indices.begin(), indices.end());
}

}  // namespace eng
