#include "engine/render/NullRenderer.h"

#include <cmath>

#include "engine/render/BatchQueue.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureHandles.h"
#include "engine/render/TexturePages.h"

namespace eng {

NullRenderer::NullRenderer()
    : queue_(std::make_unique<BatchQueue>()),
      handles_(std::make_unique<TextureHandles>()),
      pages_(std::make_unique<TexturePages>()) {}
NullRenderer::~NullRenderer() = default;

void NullRenderer::beginFrame(Size framePixels, const AffineTransform& designToPixels, Color4F clear) {
    // The places of destroyed textures are freed where the GL renderer frees them.
    for (std::uint32_t id : handles_->takeReleased()) pages_->release(id);
    pages_->reclaim();
    current_ = FrameStats{};
    queue_->clear();
    queue_->setDropsInvisible(true);
    // Submissions come in design points: the frame is where its pixels fall back to.
    backdrop_.beginFrame(framePixels,
                          designToPixels.inverse().applyToRect({0.f, 0.f, framePixels.width, framePixels.height}),
                          clear);
    setMargin(designToPixels);
}

void NullRenderer::endFrame() {
    backdrop_.settle();
    breakBatch();
    last_ = current_;
}

void NullRenderer::drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                                 std::span<const uint16_t> indices, const ProgramState* program, BlendFunc blend) {
    if (backdrop_.offerDraw(texture, vertices, indices, program, blend)) return;
    queue(texture, vertices, indices, program, blend);
}

void NullRenderer::queue(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                         const ProgramState* program, BlendFunc blend) {
    // Placed and queued as the GL renderer does, so the calls are counted as it would make them.
    // The handle names the texture's place in the pages; the opacity only spares GL a blend.
    std::uint32_t page = 0;
    if (TexturePages::takes(texture, program)) {
        std::uint32_t id = handles_->name(texture->getBackendHandle());
        if (const TexturePages::Slot* slot = pages_->place(id, *texture).slot) page = slot->page;
        if (id != 0) texture->setBackendHandle(handles_->make(id));
    }
    queue_->add(page, page ? nullptr : texture, vertices, indices, program, blend, false);
}

// Two pixels in design points, as the GL renderer keeps them in its own units.
void NullRenderer::setMargin(const AffineTransform& designToPixels) {
    const float scale = std::hypot(designToPixels.a, designToPixels.b);
    const float margin = scale > 0.f ? 2.f / scale : 2.f;
    queue_->setMargin({margin, margin});
}

void NullRenderer::breakBatch() {
    for (const BatchQueue::Batch& b : queue_->batches()) {
        if (b.indices.empty()) continue;
        ++current_.drawCalls;
        current_.triangles += static_cast<int>(b.indices.size() / 3);
    }
    queue_->clear();
}

void NullRenderer::beginClipStencil(float alphaThreshold) {
    if (backdrop_.offerClip(BackdropCache::Clip::Begin, alphaThreshold)) return;
    runBeginClip(alphaThreshold);
}

void NullRenderer::endClipStencil(bool inverted) {
    if (backdrop_.offerClip(BackdropCache::Clip::End, 1.f, inverted)) return;
    runEndClip(inverted);
}

void NullRenderer::popClip() {
    if (backdrop_.offerClip(BackdropCache::Clip::Pop)) return;
    runPopClip();
}

void NullRenderer::runBeginClip(float) {
    breakBatch();
    queue_->setDropsInvisible(false);
}

void NullRenderer::runEndClip(bool) {
    breakBatch();
    queue_->setDropsInvisible(true);
}

void NullRenderer::runPopClip() { breakBatch(); }

// The backdrop's steps are counted as the GL renderer draws them; its picture costs one call.
void NullRenderer::replayDraw(const Texture2D* texture, std::span<const Vertex> vertices,
                              std::span<const uint16_t> indices, BlendFunc blend) {
    queue(texture, vertices, indices, nullptr, blend);
}

bool NullRenderer::beginPicture() {
    breakBatch();
    return true;
}

void NullRenderer::endPicture() { breakBatch(); }

void NullRenderer::layPicture() {
    breakBatch();
    ++current_.drawCalls;
    current_.triangles += 2;
}

void NullRenderer::beginCapture(Size pixels, const AffineTransform& designToPixels, Color4F) {
    backdrop_.settle();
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
