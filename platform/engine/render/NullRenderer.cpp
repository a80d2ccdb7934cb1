#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/render/BackdropCache.h"
#include "engine/render/BatchQueue.h"

namespace eng {

NullRenderer::NullRenderer() : queue_(std::make_unique<BatchQueue>()), backdrop_(std::make_unique<BackdropCache>()) {}
NullRenderer::~NullRenderer() = default;

void NullRenderer::beginFrame(Size framePixels, const AffineTransform& designToPixels, Color4F clear) {
    current_ = FrameStats{};
    queue_->clear();
    queue_->setDropsInvisible(true);
    // Submissions come in design points: the frame is where its pixels fall back to.
    backdrop_->beginFrame(framePixels,
                          designToPixels.inverse().applyToRect({0.f, 0.f, framePixels.width, framePixels.height}),
                          clear);
    setMargin(designToPixels);
}

void NullRenderer::endFrame() {
    breakBatch();
    last_ = current_;
}

void NullRenderer::drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                                 std::span<const uint16_t> indices, const ProgramState* program, BlendFunc blend) {
    // Queued as the GL renderer queues them, so the calls are counted as it would make them.
    if (backdrop_->offer(texture, vertices, indices, program, blend)) return;
    queue_->add(texture, vertices, indices, program, blend);
}

// Two pixels in design points, as the GL renderer keeps them in its own units.
void NullRenderer::setMargin(const AffineTransform& designToPixels) {
    const float scale = std::hypot(designToPixels.a, designToPixels.b);
    const float margin = scale > 0.f ? 2.f / scale : 2.f;
    queue_->setMargin({margin, margin});
    backdrop_->queue().setMargin({margin, margin});
}

void NullRenderer::breakBatch() {
    // The GL renderer draws a backdrop it rebuilds into its picture, then copies the picture.
    switch (backdrop_->settle()) {
        case BackdropCache::Use::Rebuild: count(backdrop_->queue()); [[fallthrough]];
        case BackdropCache::Use::Reuse:
            ++current_.drawCalls;
            current_.triangles += 2;
            break;
        case BackdropCache::Use::None: break;
    }
    count(*queue_);
    queue_->clear();
}

void NullRenderer::count(const BatchQueue& queue) {
    for (const BatchQueue::Batch& b : queue.batches()) {
        if (b.indices.empty()) continue;
        ++current_.drawCalls;
        current_.triangles += static_cast<int>(b.indices.size() / 3);
    }
}

void NullRenderer::beginClipStencil(float) {
    breakBatch();
    queue_->setDropsInvisible(false);
}

void NullRenderer::endClipStencil(bool) {
    breakBatch();
    queue_->setDropsInvisible(true);
}

void NullRenderer::popClip() { breakBatch(); }

void NullRenderer::beginCapture(Size pixels, const AffineTransform& designToPixels, Color4F) {
    breakBatch();
    capturePixels_ = pixels;
    setMargin(designToPixels);
}

Image NullRenderer::endCapture() {
    breakBatch();
    // Nothing is drawn, but the caller gets an image of the size it asked for.
    Image image;
    image.width = static_cast<int>(capturePixels_.width);
    image.height = static_cast<int>(capturePixels_.height);
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    return image;
}

}  // namespace eng
