#pragma once
// The OpenGL ES 2.0 backend. Submissions are transformed to clip space on the CPU and queued;
// submissions with the same texture, program state and blend go out as one draw call where the
// drawing order allows (BatchQueue), and what a frame queued goes up in one upload. Pictures drawn
// with the standard program share a few big textures (TexturePages), their uv mapped into them,
// so that sprites of different pictures still go out in one call. Clipping uses one stencil bit
// per nesting level (up to eight), captures render into a framebuffer object. Needs a current GL
// context (GLContext) for its whole life.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/BackdropCache.h"
#include "engine/render/BatchQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureHandles.h"
#include "engine/render/TexturePages.h"

namespace eng {

class Program;

/// Draws through OpenGL ES 2.0 into the current context's framebuffer or a capture target.
class GLRenderer final : public Renderer, private BackdropCache::Painter {
public:
    /// Compiles the built-in programs; nullptr and the reason in `error` without a usable context.
    static std::unique_ptr<GLRenderer> create(std::string& error);
    /// Compiles and links a shader pair with the engine's attribute locations on the current
    /// context: the program's GL name, or 0 with the driver's message in `error`.
    static uint32_t buildProgram(const std::string& vertex, const std::string& fragment, std::string& error);
    ~GLRenderer() override;

    void beginFrame(Size framePixels, const AffineTransform& designToPixels, Color4F clear) override;
    void endFrame() override;
    void drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                       std::span<const uint16_t> indices, const ProgramState* program,
                       BlendFunc blend) override;
    void beginClipStencil(float alphaThreshold) override;
    void endClipStencil(bool inverted) override;
    void popClip() override;
    void beginCapture(Size pixels, const AffineTransform& designToPixels, Color4F clear) override;
    Image endCapture() override;
    /// Reads the default framebuffer as the last frame left it; call before presenting it.
    Image readFrame() override;
    FrameStats lastFrameStats() const override { return last_; }
    bool drawsPixels() const override { return true; }
    Rect visibleWorldRect() const override;

    /// The GL_RENDERER string, for logs and benchmark reports.
    std::string describeDevice() const;

private:
    struct CompiledProgram {
        uint32_t id = 0;  // 0: failed to compile, the standard program stands in
        std::unordered_map<std::string, int> locations;
        int location(const std::string& name);
    };
    struct ClipLevel {
        int ref = 0;
        int mask = 0;
    };
    // Pixels of the target, as GL counts them (from the bottom left); empty when x1 <= x0.
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // One drawing destination: the window's framebuffer or a capture.
    struct Target {
        uint32_t framebuffer = 0;
        uint32_t colorTexture = 0;
        uint32_t stencilBuffer = 0;
        Size pixels;
        AffineTransform toClip;
        Color4F clear;
        std::vector<ClipLevel> clips;
        int clipsBeyondLimit = 0;  // nesting deeper than the stencil has bits: drawn unclipped
        bool writingStencil = false;
        float alphaThreshold = 1.f;
        // Where each stencil bit may be set, so that a clip clears only that much: a clear of
        // the whole stencil costs a software rasteriser a pass over the frame.
        std::array<PixelBox, 8> stencilWritten;
    };

    // What this renderer made of one texture: its place in a page, its own GL texture (for a
    // program of its own, a texture uniform, or a picture too big for a page), and the versions of
    // the pixels each holds.
    struct TextureCopies {
        std::uint32_t slot = 0;  // TexturePages id, 0 for none
        unsigned slotVersion = 0;
        uint32_t own = 0;
        unsigned ownVersion = 0;
    };

    GLRenderer() = default;
    bool init(std::string& error);
    CompiledProgram& compiled(const Program* program);
    TextureCopies& copiesOf(const Texture2D& texture);
    /// The texture's own GL texture, made or updated as needed (the white texel for none).
    uint32_t textureId(const Texture2D* texture);
    /// Where a submission samples its texture in a page, its pixels uploaded there as needed; null
    /// when it is drawn from the texture's own.
    const TexturePages::Slot* pageSlot(const Texture2D* texture, const ProgramState* program);
    /// Writes the pictures placed or changed since the last call into their pages.
    void uploadPending();
    void uploadToPage(const Texture2D& texture, const TexturePages::Slot& slot);
    /// Makes the page's GL texture, or grows it, so that it holds the page's first `rows` rows.
    void reservePage(std::uint32_t page, bool linear, int rows);
    /// Draws what is queued: at the end of a frame, and before the stencil or the target changes.
    void flush();
    void drawBatch(const BatchQueue::Batch& batch, bool alphaTest, float alphaThreshold, std::size_t firstVertex,
                   std::size_t firstIndex);
    /// Points the attributes at the bound vertex buffer's vertices from `firstVertex` on.
    static void bindVertices(std::size_t firstVertex);
    /// Queues triangles already in the current target's clip space.
    void queue(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
               const ProgramState* program, BlendFunc blend);
    // The backdrop's picture, of the frame's size, with a stencil for the clips inside it.
    void replayDraw(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                    BlendFunc blend) override;
    // The clip steps as they run once the backdrop has had its say.
    void runBeginClip(float alphaThreshold) override;
    void runEndClip(bool inverted) override;
    void runPopClip() override;
    bool beginPicture() override;
    void endPicture() override;
    void layPicture() override;
    bool makePicture(Size pixels);
    /// Filtering (linear or nearest) and edge clamping of the bound texture.
    static void setSampling(bool linear);
    /// An offscreen target: a colour texture with a stencil, its framebuffer made and bound;
    /// false when the driver finds it incomplete.
    static bool makeTarget(Size pixels, uint32_t& color, uint32_t& stencil, uint32_t& framebuffer);
    /// Clears the bound target's colour and stencil, with every channel and stencil bit written.
    static void clearTarget(Color4F clear);
    void freePicture();
    void setQueueMargin();
    void markStencil(Target& target, const BatchQueue::Batch& batch);
    void applyClipTest();
    void freeReleasedPrograms();
    void freeReleasedTextures();
    static AffineTransform clipTransform(Size pixels, const AffineTransform& designToPixels);
    static Image readPixels(Size pixels);

    std::vector<Target> targets_;  // back() is current; [0] is the frame
    BatchQueue queue_;
    BackdropCache backdrop_{*this};
    uint32_t pictureTexture_ = 0;  // the kept backdrop, of picturePixels_
    uint32_t pictureStencil_ = 0;
    uint32_t pictureFramebuffer_ = 0;
    uint32_t pictureQuad_ = 0;  // the frame's corners, for laying it down
    Size picturePixels_;
    bool pictureRefused_ = false;  // the driver would not make one
    std::vector<Vertex> clipVertices_;  // one submission in clip space
    std::vector<Vertex> pagedVertices_;  // and with its uv in its page
    std::vector<Vertex> stagedVertices_;  // a flush's upload
    std::vector<uint16_t> stagedIndices_;
    std::size_t vertexCapacity_ = 0;  // bytes the GL buffers hold
    std::size_t indexCapacity_ = 0;

    std::unordered_map<std::uint64_t, CompiledProgram> programs_;
    TextureHandles handles_;
    TexturePages pages_;
    std::unordered_map<std::uint32_t, TextureCopies> textures_;  // by the number in their handle
    std::uint32_t lastTextureNumber_ = 0;
    // A page's GL texture holds only the rows of the page its pictures reach: a driver that clears
    // what it allocates (llvmpipe does) would otherwise clear a whole page for a few pictures.
    struct PageTexture {
        uint32_t name = 0;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<std::uint32_t, PageTexture> pageTextures_;
    // Pictures to write into their pages before the next draw, kept alive until then. Written
    // together, so that a page is first made as big as what the frame put on it so far.
    struct PendingUpload {
        RefPtr<Texture2D> texture;  // only read
        TexturePages::Slot slot;
    };
    std::vector<PendingUpload> pendingUploads_;
    std::vector<uint8_t> gutter_;  // edge pixels of a picture on their way into its page
    uint32_t whiteTexture_ = 0;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    FrameStats current_;
    FrameStats last_;
    Size framePixels_;
};

}  // namespace eng
