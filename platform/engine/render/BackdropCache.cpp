/*
 * Each submission or clip step is recorded in now_ and passed to offer, which compares it with the
 * step at the same place in last_. While they match, the step is held back; the first mismatch
 * calls settle, which lays or rebuilds the picture and replays what it does not contain. Recording
 * goes on after a mismatch, so the next frame can compare against the longer list. A frame runs
 * from beginFrame through the offers to a closing settle.
 */
#include "engine/render/BackdropCache.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture2D.h"

namespace eng {

namespace {

// Compares the bounding box of the vertices with the frame. The slack absorbs rounding at the
// edges: 0.192 units for a frame of 1920 by 1080.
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

// The same bytes; a clip step's empty lists may have no storage at all.
template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// The source pointer is left out: the serial tells textures apart even when a new one takes a
// freed one's address, and the version shows changed content.
bool BackdropCache::Step::operator==(const Step& o) const {
    return kind == o.kind && texture == o.texture && version == o.version && linear == o.linear && blend == o.blend &&
           alphaThreshold == o.alphaThreshold && inverted == o.inverted && sameBytes(vertices, o.vertices) &&
           sameBytes(indices, o.indices);
}

void BackdropCache::beginFrame(Size framePixels, Rect frame, Color4F clear) {
    // The older list becomes now_, so its steps and their vertex storage are reused. The resize
    // cuts off steps beyond those recorded last frame, which would otherwise be compared too.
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
    held_ = outside_ = 0;
    depth_ = 0;
    recording_ = holding_ = true;
}

bool BackdropCache::offerDraw(const Texture2D* texture, std::span<const Vertex> vertices,
                              std::span<const uint16_t> indices, const ProgramState* program, BlendFunc blend) {
    if (!recording_) return false;
    // A custom program may read uniforms that change from frame to frame.
    if (program) {
        // The held steps must reach the frame before the caller draws this one, or they would
        // cover it.
        settle();
        return false;
    }
    // A backdrop is one whole picture from its first submission on.
    if (recorded_ == 0 && !coversAll(vertices, frame_)) {
        recording_ = holding_ = false;
        return false;
    }
    if (recorded_ == now_.size()) now_.emplace_back();
    Step& s = now_[recorded_++];
    s.kind = Kind::Draw;
    s.source = texture;
    s.texture = texture ? texture->getSerial() : 0;
    s.version = texture ? texture->getVersion() : 0;
    s.linear = texture && texture->isAntiAlias();
    s.blend = blend;
    // Slots are reused, so fields that this kind of step does not use are reset; a leftover value
    // would break the comparison.
    s.alphaThreshold = 1.f;
    s.inverted = false;
    s.vertices.assign(vertices.begin(), vertices.end());
    s.indices.assign(indices.begin(), indices.end());
    return offer(s);
}

bool BackdropCache::offerClip(Clip step, float alphaThreshold, bool inverted) {
    if (!recording_) return false;
    if (recorded_ == 0) {  // no picture over the whole frame first
        recording_ = holding_ = false;
        return false;
    }
    if (recorded_ == now_.size()) now_.emplace_back();
    Step& s = now_[recorded_++];
    s.kind = step == Clip::Begin ? Kind::ClipBegin : step == Clip::End ? Kind::ClipEnd : Kind::ClipPop;
    s.source = nullptr;
    s.texture = 0;
    s.version = 0;
    s.linear = false;
    s.blend = {};
    s.alphaThreshold = step == Clip::Begin ? alphaThreshold : 1.f;
    s.inverted = step == Clip::End && inverted;
    s.vertices.clear();
    s.indices.clear();
    return offer(s);
}

bool BackdropCache::offer(Step& step) {
    if (!holding_) return false;
    // While holding, held_ equals this index, so a replay up to held_ stops just before the
    // current step.
    const std::size_t at = recorded_ - 1;
    if (at < last_.size() && step == last_[at]) {
        ++held_;
        if (step.kind == Kind::ClipBegin) ++depth_;
        if (step.kind == Kind::ClipPop) --depth_;
        // Moves on only when no clip is open. After two draws, a clip begin and a draw, held_ is 4
        // and outside_ is 2: the picture takes two steps and the other two are replayed.
        if (depth_ == 0) outside_ = held_;
        return true;
    }
    // The backdrop ends before this step, which the renderer runs once the held ones have gone.
    settle();
    // settle has switched recording off; it resumes so that this step and later ones are there for
    // the next frame to match.
    recording_ = true;
    return false;
}

void BackdropCache::settle() {
    recording_ = false;
    if (!holding_) return;
    holding_ = false;
    const std::size_t backdrop = outside_;
    std::size_t drawn = 0;  // held steps the picture stands for
    // Equal counts are enough here: every held step matched last frame's, and the picture was made
    // from the first kept_ of those.
    if (backdrop > 0 && backdrop == kept_) {
        painter_.layPicture();
        drawn = backdrop;
    } else if (backdrop > 0 && painter_.beginPicture()) {
        replay(0, backdrop);
        painter_.endPicture();
        painter_.layPicture();
        drawn = backdrop;
    }
    // When no picture could be made this is 0, so every held step is replayed to the frame and the
    // next frame tries again.
    kept_ = drawn;
    replay(drawn, held_);
}

void BackdropCache::replay(std::size_t from, std::size_t to) {
    for (std::size_t n = from; n < to; ++n) {
        const Step& s = now_[n];
        switch (s.kind) {
            case Kind::Draw: painter_.replayDraw(s.source, s.vertices, s.indices, s.blend); break;
            case Kind::ClipBegin: painter_.runBeginClip(s.alphaThreshold); break;
            case Kind::ClipEnd: painter_.runEndClip(s.inverted); break;
            case Kind::ClipPop: painter_.runPopClip(); break;
        }
    }
}

}  // namespace eng
