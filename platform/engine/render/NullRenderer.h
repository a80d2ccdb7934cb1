/*
 * Turns the calls of a frame into counts. Draws and clip calls are first offered to the backdrop
 * cache; what it does not take goes to the batch queue, and the cache's own steps reach that same
 * queue through the private Painter overrides. beginFrame resets the counts and endFrame publishes
 * them, so draws belong between the two.
 */
#pragma once

#include <memory>

#include "engine/render/BackdropCache.h"
#include "engine/render/Renderer.h"

namespace eng {

class BatchQueue;
class TextureHandles;
class TexturePages;

/// A renderer that draws nothing; it still counts submissions as draw calls would batch them,
/// so batching can be tested headless.
class NullRenderer final : public Renderer, private BackdropCache::Painter {
public:
    NullRenderer();
    // Defined in the .cpp, where the three forward-declared types are complete, as unique_ptr
    // needs to delete them.
    ~NullRenderer() override;
    void beginFrame(Size, const AffineTransform&, Color4F) override;
    void endFrame() override;
    void drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                       std::span<const uint16_t> indices, const ProgramState* program,
                       BlendFunc blend) override;
    void beginClipStencil(float) override;
    void endClipStencil(bool) override;
    void popClip() override;
    void beginCapture(Size pixels, const AffineTransform&, Color4F) override;
    Image endCapture() override;
    Image readFrame() override { return {}; }
    FrameStats lastFrameStats() const override { return last_; }
    bool drawsPixels() const override { return false; }

private:
    // Counts the queued batches, then empties the queue: a batch of 12 indices adds one draw call
    // and 4 triangles, an empty one nothing.
    void breakBatch();
    void queue(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
               const ProgramState* program, BlendFunc blend);
    void setMargin(const AffineTransform& designToPixels);
    void replayDraw(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                    BlendFunc blend) override;
    void runBeginClip(float alphaThreshold) override;
    void runEndClip(bool inverted) override;
    void runPopClip() override;
    bool beginPicture() override;
    void endPicture() override;
    void layPicture() override;
    FrameStats current_;
    FrameStats last_;
    std::unique_ptr<BatchQueue> queue_;
    std::unique_ptr<TextureHandles> handles_;
    std::unique_ptr<TexturePages> pages_;  // laid out as the GL renderer's, which batch alike
    BackdropCache backdrop_{*this};
    // Kept from beginCapture, since endCapture takes no size but must return an image of it.
    Size capturePixels_;
};

}  // namespace eng
