#include "engine/render/Renderer.h"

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

void NullRenderer::beginFrame(Size, const AffineTransform& designToPixels, Color4F) {
    // The places of destroyed textures are freed where the GL renderer frees them.
    for (std::uint32_t id : handles_->takeReleased()) pages_->release(id);
    pages_->reclaim();
    current_ = FrameStats{};
    queue_->clear();
    queue_->setDropsInvisible(true);
    setMargin(designToPixels);
}

void NullRenderer::endFrame() {
    breakBatch();
    last_ = current_;
}

void NullRenderer::drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                                 std::span<const uint16_t> indices, const ProgramState* program, BlendFunc blend) {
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
