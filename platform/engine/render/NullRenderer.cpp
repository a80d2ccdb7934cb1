#include "engine/render/Renderer.h"

namespace eng {

void NullRenderer::beginFrame(Size, const AffineTransform&, Color4F) {
    current_ = FrameStats{};
    batchOpen_ = false;
}

void NullRenderer::endFrame() {
    breakBatch();
    last_ = current_;
}

void NullRenderer::drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                                 std::span<const uint16_t> indices, const ProgramState* program, BlendFunc blend) {
    if (vertices.empty() || indices.size() < 3) return;
    // Counted as a real backend would batch: a change of texture, program or blend starts a call.
    if (!batchOpen_ || texture != batchTexture_ || program != batchProgram_ || !(blend == batchBlend_)) {
        ++current_.drawCalls;
        batchOpen_ = true;
        batchTexture_ = texture;
        batchProgram_ = program;
        batchBlend_ = blend;
    }
    current_.triangles += static_cast<int>(indices.size() / 3);
}

void NullRenderer::breakBatch() { batchOpen_ = false; }

void NullRenderer::beginClipStencil(float) { breakBatch(); }
void NullRenderer::endClipStencil(bool) { breakBatch(); }
void NullRenderer::popClip() { breakBatch(); }

void NullRenderer::beginCapture(Size pixels, const AffineTransform&, Color4F) {
    breakBatch();
    capturePixels_ = pixels;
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
