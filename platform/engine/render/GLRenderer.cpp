/*
 * Turns the scene's triangles into OpenGL ES 2.0 draw calls: vertices go to clip space on arrival,
 * are offered to the backdrop cache, and otherwise gather in a batch queue that a flush uploads at
 * once and draws. A stack of targets has the frame at the bottom and captures or the backdrop
 * picture above it, and the top one owns the transform, clips and stencil records in use. Queued
 * triangles are drawn with the GL state of the flush, so code that changes target, masks or
 * stencil test must flush first. Textures are sampled from shared pages or from a GL texture of
 * their own, uploaded when first drawn and freed between frames.
 */
#include "engine/render/GLRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

// Level n owns bit 1 << n, so levels 0 to 7 use up the mask 0xFF. Deeper clips are only counted,
// in clipsBeyondLimit.
constexpr int kMaxClipLevels = 8;  // one stencil bit each

// Returns a shader the caller must delete, or 0 with the compiler's message in `error`; a failed
// shader is deleted here. The message is cut to what fits in 1024 bytes.
uint32_t compileShader(GLenum type, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader does not compile: " + info;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

uint32_t linkProgram(const Program& program) {
    std::string error;
    const uint32_t id = GLRenderer::buildProgram(program.getVertexSource(), program.getFragmentSource(), error);
    if (!id) Log::error("Program " + program.getOrigin() + ": " + error);
    return id;
}

// Captured and read-back pixels are premultiplied; images are kept with straight alpha so a
// PNG looks right and a texture made from one is premultiplied exactly once on upload.
void unpremultiply(std::vector<uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        // Alpha 0 has no colour left to recover and would divide by zero; at 255 both forms are
        // the same.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
        // is for colours brighter than their alpha, which a blend that adds light can leave and
        // which would overflow a byte.
        for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
}

}  // namespace

// The fragment shader is not tried when the vertex shader fails, so `error` keeps the first
// message. The caller owns the program returned; 0 means nothing was left behind.
uint32_t GLRenderer::buildProgram(const std::string& vertex, const std::string& fragment, std::string& error) {
    const uint32_t vs = compileShader(GL_VERTEX_SHADER, vertex, error);
    const uint32_t fs = vs ? compileShader(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    // Locations take effect at link time, so they are bound before it. With the same three numbers
    // in every program, flush() and bindVertices() need not ask which program is in use.
    glBindAttribLocation(id, 0, "a_position");
    glBindAttribLocation(id, 1, "a_color");
    glBindAttribLocation(id, 2, "a_texCoord");
    glLinkProgram(id);
    // A shader attached to a program is only marked by this and goes away with the program, so
    // neither has to be remembered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(id, sizeof info, nullptr, info);
        error = std::string("does not link: ") + info;
        glDeleteProgram(id);
        return 0;
    }
    return id;
}

// Remembers -1 for a name the program lacks as well, so a missing uniform costs one query and not
// one at every draw.
int GLRenderer::CompiledProgram::location(const std::string& name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    const int loc = glGetUniformLocation(id, name.c_str());
    locations.emplace(name, loc);
    return loc;
}

// When init() fails the half-made renderer is destroyed on return, so the destructor has to cope
// with names that are still 0.
std::unique_ptr<GLRenderer> GLRenderer::create(std::string& error) {
    std::unique_ptr<GLRenderer> renderer(new GLRenderer());
    if (!renderer->init(error)) return nullptr;
    return renderer;
}

bool GLRenderer::init(std::string& error) {
    // Without a current context glGetString gives null; this is checked before any other GL call
    // is made.
    if (!glGetString(GL_VERSION)) {
        error = "no current OpenGL ES context";
        return false;
    }
    // The standard program is what drawBatch() falls back to and what lays the backdrop picture,
    // and the alpha test shapes clips, so the renderer does not start without both.
    if (!compiled(Program::getStandard()).id || !compiled(Program::getAlphaTest()).id) {
        error = "the built-in programs do not compile on " + describeDevice();
        return false;
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    setSampling(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The frame's target exists from here on. endCapture() refuses to pop the last one, so
    // targets_.back() and targets_[0] can be used without a check.
    targets_.push_back(Target{});
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    // A page is a texture as wide as the page size, so it may not exceed what the device takes.
    pages_ = TexturePages(std::min(TexturePages::kPageSize, static_cast<int>(maxTextureSize)));
    return true;
}

// Every call here deletes GL objects, so the context that made them must still be current.
GLRenderer::~GLRenderer() {
    freeReleasedTextures();
    for (auto& [number, copies] : textures_)
        if (copies.own) glDeleteTextures(1, &copies.own);
    for (auto& [id, page] : pageTextures_) glDeleteTextures(1, &page.name);
    for (auto& [id, program] : programs_)
        if (program.id) glDeleteProgram(program.id);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    freePicture();
    if (pictureQuad_) glDeleteBuffers(1, &pictureQuad_);
}

std::string GLRenderer::describeDevice() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + " (" + (version ? version : "?") + ")";
}

// The entry is kept even when linking fails, with id 0: the error is logged once instead of at
// every draw, and drawBatch() sees the 0 and falls back.
GLRenderer::CompiledProgram& GLRenderer::compiled(const Program* program) {
    auto it = programs_.find(program->getId());
    if (it != programs_.end()) return it->second;
    CompiledProgram& entry = programs_[program->getId()];
    entry.id = linkProgram(*program);
    return entry;
}

// Ids that this renderer never compiled have no entry and are passed over.
void GLRenderer::freeReleasedPrograms() {
    for (std::uint64_t id : Program::takeReleasedIds()) {
        auto it = programs_.find(id);
        if (it == programs_.end()) continue;
        if (it->second.id) glDeleteProgram(it->second.id);
        programs_.erase(it);
    }
}

// Pixels 0 to width map to -1 to 1: at 960 wide the scale is 2 / 960, so x = 480 lands on 0. An
// empty side gets scale 0 rather than a division by zero.
AffineTransform GLRenderer::clipTransform(Size pixels, const AffineTransform& designToPixels) {
    const float sx = pixels.width > 0 ? 2.f / pixels.width : 0.f;
    const float sy = pixels.height > 0 ? 2.f / pixels.height : 0.f;
    const AffineTransform pixelsToClip{sx, 0.f, 0.f, sy, -1.f, -1.f};
    return pixelsToClip * designToPixels;
}

void GLRenderer::beginFrame(Size framePixels, const AffineTransform& designToPixels, Color4F clear) {
    freeReleasedPrograms();
    freeReleasedTextures();
    current_ = {};
    framePixels_ = framePixels;
    targets_.resize(1);
    Target& frame = targets_[0];
    // A fresh target forgets clips and stencil records of the last frame. That holds only because
    // the whole stencil is cleared below.
    frame = Target{};
    frame.pixels = framePixels;
    frame.toClip = clipTransform(framePixels, designToPixels);
    frame.clear = clear;
    queue_.clear();
    queue_.setDropsInvisible(true);
    backdrop_.beginFrame(framePixels, {-1.f, -1.f, 2.f, 2.f}, clear);
    setQueueMargin();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(framePixels.width), static_cast<GLsizei>(framePixels.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // Masks limit glClear too, and the last frame may have ended with the stencil mask at 0 from
    // applyClipTest(). They are opened before the clear, or old clip marks would stay.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    // The frame holds premultiplied colour, so the clear is multiplied as well: white at alpha 0.5
    // clears to 0.5 in all four channels.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClearStencil(0);
    // Depth is never tested, but clearing it with the stencil it shares a buffer with makes the
    // clear a plain fill instead of a masked pass over every pixel.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLRenderer::endFrame() {
    // The backdrop cache settles before the flush, so that whatever it queues in doing so is still
    // drawn in this frame.
    backdrop_.settle();
    flush();
    if (targets_.size() > 1) {
        Log::error("GLRenderer: a frame ended inside a capture; the capture is dropped");
        while (targets_.size() > 1) endCapture();
    }
    glDisable(GL_STENCIL_TEST);
    // The counts are complete only after the last flush, since draws are counted when a batch goes
    // out and not when it is submitted.
    last_ = current_;
}

// The queue keeps plain pointers to the texture and the program state and reads them, uniforms
// included, when it is flushed. Both must live until then, and a uniform changed in between shows
// in draws already submitted.
void GLRenderer::drawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                               std::span<const uint16_t> indices, const ProgramState* program,
                               BlendFunc blend) {
    if (vertices.empty() || indices.empty()) return;
    const AffineTransform& toClip = targets_.back().toClip;
    // The buffer is reused from call to call, so the span handed on is good only until the next
    // draw. In clip space the bounds of a batch, the queue's margin and markStencil() share one
    // unit.
    clipVertices_.clear();
    for (const Vertex& v : vertices) clipVertices_.push_back({toClip.apply(v.pos), v.color, v.uv});
    // Only draws into the frame itself are offered to the cache. Inside a capture, or while the
    // cache's own picture is being drawn, the stack is deeper than one. True means the cache has
    // taken the draw, so queueing it too would paint it twice.
    if (targets_.size() == 1 && backdrop_.offerDraw(texture, clipVertices_, indices, program, blend)) return;
    queue(texture, clipVertices_, indices, program, blend);
}

// Expects positions already in clip space. Asking for the page slot can also schedule the
// picture's upload, which is done at the latest when the first batch after it is drawn.
void GLRenderer::queue(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       const ProgramState* program, BlendFunc blend) {
    const TexturePages::Slot* slot = pageSlot(texture, program);
    if (slot) {
        // The uv run 0..1 over the picture; in the page they count its texels, over its place (the
        // program scales them by the size the page's GL texture has when the batch is drawn).
        const auto x = static_cast<float>(slot->x), y = static_cast<float>(slot->y);
        const auto w = static_cast<float>(slot->width), h = static_cast<float>(slot->height);
        pagedVertices_.clear();
        // A picture 64 wide placed at x = 100 turns u = 0.5 into 132; on a page 1024 wide
        // drawBatch() scales that to 132 / 1024, about 0.129. Fractions of the page would go stale
        // if the page grew taller before the flush.
        for (const Vertex& v : vertices) pagedVertices_.push_back({v.pos, v.color, {x + v.uv.x * w, y + v.uv.y * h}});
        vertices = pagedVertices_;
    }
    // No texture means the white texel, which is opaque. drawBatch() uses this to leave out the
    // blend.
    const bool opaque = !texture || texture->isOpaque();
    if (!queue_.add(slot ? slot->page : 0, slot ? nullptr : texture, vertices, indices, program, blend, opaque))
        Log::error("GLRenderer: a submission of " + std::to_string(vertices.size()) + " vertices is too large");
}

// The margin within which two submissions keep their order: two pixels of the current target,
// in clip units.
void GLRenderer::setQueueMargin() {
    // Clip space is 2 units across, so two pixels of 960 are 4 / 960. This has to be called again
    // when the top target changes size; beginPicture() skips it because its target is as large as
    // the frame.
    const Size pixels = targets_.back().pixels;
    queue_.setMargin({pixels.width > 0 ? 4.f / pixels.width : 1.f, pixels.height > 0 ? 4.f / pixels.height : 1.f});
}

// Draws everything queued into the top target with the masks and stencil test now in force. With
// an empty queue it returns without touching any GL state.
void GLRenderer::flush() {
    const auto batches = queue_.batches();
    if (batches.empty()) return;
    // Every queued vertex and index goes up in one upload, into buffers kept from frame to frame.
    stagedVertices_.clear();
    stagedIndices_.clear();
    // Batches are laid end to end in drawing order; the loop below walks them in the same order,
    // so running sums are enough to find each one's first vertex and index.
    for (const BatchQueue::Batch& b : batches) {
        stagedVertices_.insert(stagedVertices_.end(), b.vertices.begin(), b.vertices.end());
        stagedIndices_.insert(stagedIndices_.end(), b.indices.begin(), b.indices.end());
    }
    auto upload = [](GLenum kind, uint32_t buffer, std::size_t bytes, const void* data, std::size_t& capacity) {
        glBindBuffer(kind, buffer);
        if (bytes > capacity) {
            // At least doubling keeps reallocations rare as frames grow: with 1000 bytes in place,
            // a need of 1100 makes 2000, and a need of 5000 makes 5000. The buffers never shrink.
            capacity = std::max(bytes, capacity * 2);
            glBufferData(kind, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(kind, 0, static_cast<GLsizeiptr>(bytes), data);
    };
    upload(GL_ARRAY_BUFFER, vertexBuffer_, stagedVertices_.size() * sizeof(Vertex), stagedVertices_.data(),
           vertexCapacity_);
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, stagedIndices_.size() * sizeof(uint16_t), stagedIndices_.data(),
           indexCapacity_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);

    Target& target = targets_.back();
    // While a clip's shape is drawn, a threshold below 1 swaps in the alpha test program. At 1 the
    // batches keep their own program and no threshold is applied.
    const bool alphaTest = target.writingStencil && target.alphaThreshold < 1.f;
    // Clips beyond the limit are drawn with the stencil mask at 0, so there is nothing to record
    // for them.
    const bool marksStencil = target.writingStencil && target.clipsBeyondLimit == 0;
    std::size_t firstVertex = 0, firstIndex = 0;
    for (const BatchQueue::Batch& b : batches) {
        if (marksStencil) markStencil(target, b);
        drawBatch(b, alphaTest, target.alphaThreshold, firstVertex, firstIndex);
        firstVertex += b.vertices.size();
        firstIndex += b.indices.size();
    }
    // Cleared last, because `batches` is a view into the queue's own memory.
    queue_.clear();
}

void GLRenderer::drawBatch(const BatchQueue::Batch& batch, bool alphaTest, float alphaThreshold,
                           std::size_t firstVertex, std::size_t firstIndex) {
    if (batch.indices.empty()) return;
    // The alpha test takes the place of the batch's own program, so a custom effect does not shape
    // a clip that has a threshold.
    const Program* program = alphaTest ? Program::getAlphaTest()
                             : (batch.program && batch.program->getProgram()) ? batch.program->getProgram()
                                                                              : Program::getStandard();
    CompiledProgram* gpu = &compiled(program);
    const bool custom = program != Program::getStandard() && program != Program::getAlphaTest();
    // Id 0 marks a program that did not link; its pictures are drawn with the standard one instead
    // of not at all.
    if (!gpu->id) {
        gpu = &compiled(Program::getStandard());
    }
    glUseProgram(gpu->id);

    // This comes before the page is looked up and bound: uploading binds textures itself, and a
    // page that grows gets a new GL name and a new height, which the scale below depends on.
    if (!pendingUploads_.empty()) uploadPending();
    glActiveTexture(GL_TEXTURE0);
    const auto page = batch.page ? pageTextures_.find(batch.page) : pageTextures_.end();
    const bool paged = page != pageTextures_.end();
    glBindTexture(GL_TEXTURE_2D, paged ? page->second.name : textureId(batch.texture));
    glUniform1i(gpu->location("u_texture"), 0);
    // Pages count uv in texels and need the scale; a texture of its own has uv from 0 to 1 already
    // and gets 1. A program without this uniform is left alone.
    if (const int loc = gpu->location("u_uvScale"); loc >= 0)
        glUniform2f(loc, paged ? 1.f / static_cast<float>(page->second.width) : 1.f,
                    paged ? 1.f / static_cast<float>(page->second.height) : 1.f);
    if (alphaTest) glUniform1f(gpu->location("u_alphaThreshold"), alphaThreshold);
    if (custom && gpu->id && batch.program) {
        // Unit 0 holds the batch's picture, so textures passed as uniforms start at 1.
        int unit = 1;
        for (const auto& [name, value] : batch.program->getUniforms()) {
            const int loc = gpu->location(name);
            if (loc < 0) continue;
            switch (value.kind) {
                case UniformValue::Kind::Float: glUniform1f(loc, value.floats[0]); break;
                case UniformValue::Kind::Int: glUniform1i(loc, value.integer); break;
                case UniformValue::Kind::Vec2: glUniform2fv(loc, 1, value.floats.data()); break;
                case UniformValue::Kind::Vec4: glUniform4fv(loc, 1, value.floats.data()); break;
                case UniformValue::Kind::FloatArray:
                    // An empty array sends nothing, so the uniform keeps the value the program
                    // last had.
                    if (!value.array.empty())
                        glUniform1fv(loc, static_cast<GLsizei>(value.array.size()), value.array.data());
                    break;
                case UniformValue::Kind::Texture:
                    // The unit is chosen before textureId() runs, because an upload in there binds
                    // to the active unit and would otherwise replace the batch's picture on unit
                    // 0. The way back to unit 0 below serves the same end.
                    glActiveTexture(GL_TEXTURE0 + unit);
                    glBindTexture(GL_TEXTURE_2D, textureId(value.texture));
                    glUniform1i(loc, unit++);
                    glActiveTexture(GL_TEXTURE0);
                    break;
            }
        }
    }

    // An opaque picture laid on whole hides what lies below: the same pixels come out without
    // the blend, which spares the software rasteriser reading the frame back.
    const bool covers = !alphaTest && !batch.program && batch.blend == BlendFunc::ALPHA_PREMULTIPLIED && batch.opaque &&
                        std::all_of(batch.vertices.begin(), batch.vertices.end(), [](const Vertex& v) { return v.color.a == 255; });
    if (covers) glDisable(GL_BLEND);
    glBlendFunc(batch.blend.src, batch.blend.dst);
    bindVertices(firstVertex);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint16_t)));
    // The rest of the renderer counts on blending being on since beginFrame(), so it is switched
    // back at once.
    if (covers) glEnable(GL_BLEND);

    current_.drawCalls += 1;
    current_.triangles += static_cast<int>(batch.indices.size() / 3);
}

// The pointers refer to whatever buffer is bound to GL_ARRAY_BUFFER at this moment, so the caller
// binds the shared buffer or the picture's quad first. OpenGL ES 2.0 has no draw call with a base
// vertex, which is why the offset goes in here.
void GLRenderer::bindVertices(std::size_t firstVertex) {
    // Each batch's indices count from its own first vertex: the attributes start there.
    const std::size_t at = firstVertex * sizeof(Vertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(at + offsetof(Vertex, pos)));
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(at + offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(at + offsetof(Vertex, uv)));
}

// The pixels a batch can touch, widened by one on each side for the rasteriser's rounding.
void GLRenderer::markStencil(Target& target, const BatchQueue::Batch& batch) {
    // Clip -1 to 1 becomes 0 to w. At 960 wide, bounds from -0.5 to 0.5 give 240 and 720, widened
    // to 239 and 721; x1 and y1 are exclusive. Clamping keeps the box within the target.
    const float w = target.pixels.width, h = target.pixels.height;
    const PixelBox box{std::max(0, static_cast<int>(std::floor((batch.min.x + 1.f) * 0.5f * w)) - 1),
                       std::max(0, static_cast<int>(std::floor((batch.min.y + 1.f) * 0.5f * h)) - 1),
                       std::min(static_cast<int>(w), static_cast<int>(std::ceil((batch.max.x + 1.f) * 0.5f * w)) + 1),
                       std::min(static_cast<int>(h), static_cast<int>(std::ceil((batch.max.y + 1.f) * 0.5f * h)) + 1)};
    if (box.empty()) return;
    // While a shape is being drawn its clip is not on the stack yet, so the stack's size is the
    // level being written. The box only grows here, until runBeginClip() clears that area and
    // empties it.
    PixelBox& written = target.stencilWritten[target.clips.size()];
    written = written.empty() ? box
                              : PixelBox{std::min(written.x0, box.x0), std::min(written.y0, box.y0),
                                         std::max(written.x1, box.x1), std::max(written.y1, box.y1)};
}

// Content passes where the stencil, under the latest clip's mask, equals its reference value. A
// write mask of 0 and GL_KEEP let content leave the marks as they are.
void GLRenderer::applyClipTest() {
    const Target& target = targets_.back();
    if (target.clips.empty()) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, target.clips.back().ref, static_cast<GLuint>(target.clips.back().mask));
}

// A clip is begun, its shape drawn, then ended; the content drawn next is clipped until the pop.
// As with draws, the cache may take each step while only the frame is on the stack, and the run
// functions do the GL work otherwise.
void GLRenderer::beginClipStencil(float alphaThreshold) {
    if (targets_.size() == 1 && backdrop_.offerClip(BackdropCache::Clip::Begin, alphaThreshold)) return;
    runBeginClip(alphaThreshold);
}

void GLRenderer::endClipStencil(bool inverted) {
    if (targets_.size() == 1 && backdrop_.offerClip(BackdropCache::Clip::End, 1.f, inverted)) return;
    runEndClip(inverted);
}

void GLRenderer::popClip() {
    if (targets_.size() == 1 && backdrop_.offerClip(BackdropCache::Clip::Pop)) return;
    runPopClip();
}

void GLRenderer::runBeginClip(float alphaThreshold) {
    // What is queued so far belongs under the old clip state and has to go out before the masks
    // change.
    flush();
    // Triangles that change no colour still shape the stencil, so the queue must not leave them
    // out until the shape is finished.
    queue_.setDropsInvisible(false);
    Target& target = targets_.back();
    if (target.clips.size() >= static_cast<std::size_t>(kMaxClipLevels) || target.clipsBeyondLimit > 0) {
        // Extra levels are counted so that each later pop finds its match. The warning comes only
        // when the count leaves 0, not for levels nested deeper still.
        if (target.clipsBeyondLimit++ == 0) Log::warn("GLRenderer: clipping nested too deep; drawn unclipped");
        target.writingStencil = true;
        target.alphaThreshold = alphaThreshold;
        // With colour and stencil both masked off, the shape of a clip too deep leaves no trace;
        // its content is then drawn under the clips that did fit.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(0);
        return;
    }
    const int bit = 1 << target.clips.size();
    glEnable(GL_STENCIL_TEST);
    // Both the clear below and the marking write through this mask, so the bits of the clips
    // around this one survive. With two clips open the bit is 4.
    glStencilMask(static_cast<GLuint>(bit));
    // This level's bit is still set where an earlier clip of the same depth drew, and nowhere else.
    if (PixelBox& written = target.stencilWritten[target.clips.size()]; !written.empty()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(written.x0, written.y0, written.x1 - written.x0, written.y1 - written.y0);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        written = {};
    }
    // Every stencil fragment fails the test and so sets this level's bit.
    glStencilFunc(GL_NEVER, bit, static_cast<GLuint>(bit));
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    target.writingStencil = true;
    target.alphaThreshold = alphaThreshold;
}

void GLRenderer::runEndClip(bool inverted) {
    // The shape's last triangles must go out while writingStencil is still set and colour is still
    // masked; flushed any later, they would be painted on the screen.
    flush();
    queue_.setDropsInvisible(true);
    Target& target = targets_.back();
    target.writingStencil = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (target.clipsBeyondLimit > 0) {
        applyClipTest();
        return;
    }
    const int bit = 1 << target.clips.size();
    const int below = bit - 1;
    target.clips.push_back({(inverted ? 0 : bit) | below, bit | below});
    applyClipTest();
}

void GLRenderer::runPopClip() {
    // Content queued under the clip is drawn before the clip goes.
    flush();
    Target& target = targets_.back();
    // Clips beyond the limit are the innermost, so they are popped first. A pop with nothing open
    // does nothing. The stencil bits of a popped clip stay set; stencilWritten tells the next clip
    // of that depth where to clear.
    if (target.clipsBeyondLimit > 0) {
        --target.clipsBeyondLimit;
    } else if (!target.clips.empty()) {
        target.clips.pop_back();
    }
    applyClipTest();
}

// Works on the texture bound at the time. OpenGL ES 2.0 needs a filter without mipmaps and clamped
// edges to sample sizes that are not powers of two, and no texture here has mipmaps.
void GLRenderer::setSampling(bool linear) {
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The names are written even when the result is false, so the caller has to free them in either
// case. The new framebuffer is left bound.
bool GLRenderer::makeTarget(Size pixels, uint32_t& color, uint32_t& stencil, uint32_t& framebuffer) {
    const auto w = static_cast<GLsizei>(pixels.width), h = static_cast<GLsizei>(pixels.height);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    setSampling(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, w, h);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GLRenderer::clearTarget(Color4F clear) {
    glDisable(GL_STENCIL_TEST);
    // A capture can begin while masks are closed, and they would limit the clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLRenderer::beginCapture(Size pixels, const AffineTransform& designToPixels, Color4F clear) {
    // What was drawn so far belongs to the outer target, so it is settled and flushed while that
    // one is still bound.
    if (targets_.size() == 1) backdrop_.settle();
    flush();
    Target target;
    // Whole pixels, and at least one each way: 100.7 becomes 100, and 0.3 becomes 1.
    target.pixels = {std::max(1.f, std::floor(pixels.width)), std::max(1.f, std::floor(pixels.height))};
    target.toClip = clipTransform(target.pixels, designToPixels);
    if (!makeTarget(target.pixels, target.colorTexture, target.stencilBuffer, target.framebuffer)) {
        Log::error("GLRenderer: the capture target is not complete; clipping inside it is off");
        // Without a stencil buffer GL lets every fragment pass the stencil test, so the capture
        // goes on with its pictures unclipped.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    glViewport(0, 0, static_cast<GLsizei>(target.pixels.width), static_cast<GLsizei>(target.pixels.height));
    clearTarget(clear);
    targets_.push_back(target);
    setQueueMargin();
}

Image GLRenderer::endCapture() {
    if (targets_.size() < 2) {
        Log::error("GLRenderer: endCapture without beginCapture");
        return {};
    }
    // The last batches need the capture's transform, clips and framebuffer, so the flush comes
    // before the pop.
    flush();
    Target target = targets_.back();
    targets_.pop_back();
    setQueueMargin();
    // Reads the framebuffer still bound, which is the capture's, so it comes before the deletes
    // and before the outer target is bound again.
    Image image = readPixels(target.pixels);
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.stencilBuffer);
    glDeleteTextures(1, &target.colorTexture);

    const Target& outer = targets_.back();
    glBindFramebuffer(GL_FRAMEBUFFER, outer.framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(outer.pixels.width), static_cast<GLsizei>(outer.pixels.height));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Clearing the capture switched the stencil test off; clips open in the outer target take hold
    // again here.
    applyClipTest();
    return image;
}

// Takes vertices already in clip space, as drawTriangles() offered them, so it skips both the
// transform and the offer to the cache.
void GLRenderer::replayDraw(const Texture2D* texture, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices, BlendFunc blend) {
    queue(texture, vertices, indices, nullptr, blend);
}

bool GLRenderer::beginPicture() {
    flush();
    // A copy, not a reference: the push below may move the stack's memory, and the clear colour is
    // still read after it.
    const Target frame = targets_[0];
    if (!makePicture(frame.pixels)) return false;
    Target picture;
    picture.framebuffer = pictureFramebuffer_;
    picture.pixels = frame.pixels;
    picture.toClip = frame.toClip;
    picture.clear = frame.clear;
    // With a second target on the stack, draws into the picture are not offered to the cache
    // again.
    targets_.push_back(picture);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
    // The frame's own clear, so the picture holds what the frame would.
    clearTarget(frame.clear);
    return true;
}

void GLRenderer::endPicture() {
    // The picture's last batches go out while its framebuffer is bound. The texture is kept, for
    // layPicture() to use in this frame and later ones.
    flush();
    targets_.pop_back();
    glBindFramebuffer(GL_FRAMEBUFFER, targets_[0].framebuffer);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    applyClipTest();
}

void GLRenderer::layPicture() {
    // The quad is drawn at once and not queued, so anything submitted earlier has to go first or
    // it would land on top.
    flush();
    CompiledProgram& gpu = compiled(Program::getStandard());
    glUseProgram(gpu.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pictureTexture_);
    glUniform1i(gpu.location("u_texture"), 0);
    if (const int loc = gpu.location("u_uvScale"); loc >= 0) glUniform2f(loc, 1.f, 1.f);
    // Every pixel of the frame is replaced by the picture's.
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, pictureQuad_);
    bindVertices(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glEnable(GL_BLEND);
    current_.drawCalls += 1;
    current_.triangles += 2;
}

bool GLRenderer::makePicture(Size pixels) {
    // A refusal is remembered, so a device that cannot make the framebuffer is not asked again at
    // every frame.
    if (pixels.width < 1.f || pixels.height < 1.f || pictureRefused_) return false;
    if (pictureFramebuffer_ && picturePixels_.width == pixels.width && picturePixels_.height == pixels.height)
        return true;
    freePicture();
    // The corners are in clip space and fit any frame size, so the quad is made once and outlives
    // a change of size.
    if (!pictureQuad_) {
        // GL's rows count from the bottom, as clip space does: the picture's corners are the frame's.
        const Color4B white{255, 255, 255, 255};
        const Vertex corners[4] = {{{-1.f, -1.f}, white, {0.f, 0.f}},
                                   {{1.f, -1.f}, white, {1.f, 0.f}},
                                   {{-1.f, 1.f}, white, {0.f, 1.f}},
                                   {{1.f, 1.f}, white, {1.f, 1.f}}};
        glGenBuffers(1, &pictureQuad_);
        glBindBuffer(GL_ARRAY_BUFFER, pictureQuad_);
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    }
    // Laid 1:1 on the frame's pixels: nearest (the targets' sampling) gives each texel back as it was drawn.
    const bool complete = makeTarget(pixels, pictureTexture_, pictureStencil_, pictureFramebuffer_);
    // makeTarget() left the picture's framebuffer bound. The frame's goes back before the result
    // is looked at, so a refusal leaves drawing as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, targets_[0].framebuffer);
    if (!complete) {
        Log::warn("GLRenderer: no framebuffer for the backdrop; it is drawn at every frame");
        freePicture();
        pictureRefused_ = true;
        return false;
    }
    picturePixels_ = pixels;
    return true;
}

void GLRenderer::freePicture() {
    if (pictureFramebuffer_) glDeleteFramebuffers(1, &pictureFramebuffer_);
    if (pictureStencil_) glDeleteRenderbuffers(1, &pictureStencil_);
    if (pictureTexture_) glDeleteTextures(1, &pictureTexture_);
    // With the names at 0 a second call deletes nothing, and makePicture() knows to start afresh.
    pictureFramebuffer_ = pictureStencil_ = pictureTexture_ = 0;
    picturePixels_ = {};
}

GLRenderer::TextureCopies& GLRenderer::copiesOf(const Texture2D& texture) {
    // A handle made by another renderer (an older context) names nothing here.
    const std::uint32_t number = handles_.name(texture.getBackendHandle());
    // Number 0 stands for no copies here. A texture new to this renderer gets the next number and
    // a handle that carries it, through which its release is noticed later.
    if (auto it = textures_.find(number); number != 0 && it != textures_.end()) return it->second;
    const std::uint32_t fresh = ++lastTextureNumber_;
    texture.setBackendHandle(handles_.make(fresh));
    return textures_[fresh];
}

uint32_t GLRenderer::textureId(const Texture2D* texture) {
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return whiteTexture_;
    TextureCopies& copies = copiesOf(*texture);
    // Checked before the pixels are looked at, so a texture already uploaded keeps drawing even if
    // its pixels have since left memory. A new version uploads again into the same GL name.
    if (copies.own && copies.ownVersion == texture->getVersion()) return copies.own;
    const auto& pixels = texture->getPixels();
    // A 10 by 10 picture needs 400 bytes. With fewer GL would read past the end, so the white
    // texel stands in.
    if (pixels.size() < static_cast<std::size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 4)
        return whiteTexture_;
    if (!copies.own) glGenTextures(1, &copies.own);
    glBindTexture(GL_TEXTURE_2D, copies.own);
    setSampling(texture->isAntiAlias());
    // Rows go up top-first, so v = 0 is the picture's top edge.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->getPixelsWide(), texture->getPixelsHigh(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    copies.ownVersion = texture->getVersion();
    return copies.own;
}

// Null sends the caller to a texture of its own, either because pages do not take this texture and
// program or because no place was found.
const TexturePages::Slot* GLRenderer::pageSlot(const Texture2D* texture, const ProgramState* program) {
    if (!TexturePages::takes(texture, program)) return nullptr;
    TextureCopies& copies = copiesOf(*texture);
    const TexturePages::Placement placed = pages_.place(copies.slot, *texture);
    if (!placed.slot) return nullptr;
    if (placed.moved || copies.slotVersion != texture->getVersion()) {
        // The entry holds a reference, so the picture lives until it is uploaded. Its version is
        // noted now, not at the upload, so a texture drawn ten times in a frame is queued once.
        pendingUploads_.push_back({RefPtr<Texture2D>(const_cast<Texture2D*>(texture)), *placed.slot});
        copies.slotVersion = texture->getVersion();
    }
    return placed.slot;
}

// The picture's pixels into its place, and its edge pixels repeated into the gutter around it,
// so that linear filtering at its edge samples what CLAMP_TO_EDGE would on a texture of its own.
void GLRenderer::uploadToPage(const Texture2D& texture, const TexturePages::Slot& slot) {
    const auto& pixels = texture.getPixels();
    const int w = slot.width, h = slot.height, g = TexturePages::kGutter;
    // Too few pixels for the slot: nothing is written, as GL would read past the end.
    if (pixels.size() < static_cast<std::size_t>(w) * h * 4) return;
    glBindTexture(GL_TEXTURE_2D, pageTextures_[slot.page].name);
    // Rows go up top-first, so v = 0 is the picture's top edge.
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    auto texel = [&](int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * w + x) * 4; };
    // Left and right: the first and the last pixel of each row.
    gutter_.resize(static_cast<std::size_t>(h) * g * 4);
    for (const int x : {0, w - 1}) {
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < g; ++i) std::copy_n(texel(x, y), 4, &gutter_[(static_cast<std::size_t>(y) * g + i) * 4]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x == 0 ? slot.x - g : slot.x + w, slot.y, g, h, GL_RGBA, GL_UNSIGNED_BYTE,
                        gutter_.data());
    }
    // Above and below: the first and the last row, corners included.
    const std::size_t row = static_cast<std::size_t>(w + 2 * g) * 4;
    gutter_.resize(row * g);
    for (const int y : {0, h - 1}) {
        for (int i = 0; i < g; ++i) {
            uint8_t* out = &gutter_[row * i];
            for (int k = 0; k < g; ++k) {
                std::copy_n(texel(0, y), 4, out + k * 4);
                std::copy_n(texel(w - 1, y), 4, out + (g + w + k) * 4);
            }
            std::copy_n(texel(0, y), static_cast<std::size_t>(w) * 4, out + g * 4);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x - g, y == 0 ? slot.y - g : slot.y + h, w + 2 * g, g, GL_RGBA,
                        GL_UNSIGNED_BYTE, gutter_.data());
    }
}

void GLRenderer::uploadPending() {
    // Each page made or grown once, to the rows all the pictures on their way reach.
    struct Reach {
        std::uint32_t page;
        bool linear;
        int rows;
    };
    std::vector<Reach> reach;
    for (const PendingUpload& p : pendingUploads_) {
        // The gutter below the picture is written too, so the page has to reach past it.
        const int rows = p.slot.y + p.slot.height + TexturePages::kGutter;
        auto it = std::find_if(reach.begin(), reach.end(), [&](const Reach& r) { return r.page == p.slot.page; });
        if (it == reach.end())
            reach.push_back({p.slot.page, p.slot.linear, rows});
        else
            it->rows = std::max(it->rows, rows);
    }
    // All pages get their storage before any picture is written, because glTexSubImage2D can only
    // fill storage that exists.
    for (const Reach& r : reach) reservePage(r.page, r.linear, r.rows);
    for (const PendingUpload& p : pendingUploads_) uploadToPage(*p.texture, p.slot);
    // This also lets go of the textures the entries kept alive.
    pendingUploads_.clear();
}

void GLRenderer::reservePage(std::uint32_t id, bool linear, int rows) {
    // In halves of a page: shelves fill a page from the top, and each growth costs a copy.
    const int width = pages_.pageSize(), half = std::max(1, width / 2);
    PageTexture& page = pageTextures_[id];
    // Rounds up to a half page and never shrinks: at 1024 wide, 300 rows make 512 and 600 make
    // 1024. The width is the ceiling, so a full page is square.
    const int height = std::max(page.height, std::min(width, (rows + half - 1) / half * half));
    if (page.name && height == page.height) return;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setSampling(linear);
    // No pixels: only places pictures were written to are ever sampled.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (page.name) {
        // What the smaller texture held is copied over on the GPU: its pictures went up once,
        // and may not be in memory any more.
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.name, 0);
        // Copies from the framebuffer just bound, which wraps the old texture, into the texture
        // bound above, which is the new one.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, page.width, page.height);
        // A page can grow in the middle of a flush, so the target being drawn goes back in place
        // for the batches that follow.
        glBindFramebuffer(GL_FRAMEBUFFER, targets_.back().framebuffer);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &page.name);
    }
    page = {name, width, height};
}

void GLRenderer::freeReleasedTextures() {
    // Pictures placed in a frame that drew nothing go up now, and let go of their textures.
    if (!pendingUploads_.empty()) uploadPending();
    // Comes after the uploads above, since a texture whose last reference was a pending upload is
    // released by them and can be freed in this same pass.
    for (std::uint32_t number : handles_.takeReleased()) {
        auto it = textures_.find(number);
        if (it == textures_.end()) continue;
        if (it->second.own) glDeleteTextures(1, &it->second.own);
        pages_.release(it->second.slot);
        textures_.erase(it);
    }
    // Asked only after the slots were given back, so that pages emptied by this pass can be among
    // those returned.
    for (std::uint32_t page : pages_.reclaim()) {
        auto it = pageTextures_.find(page);
        if (it == pageTextures_.end()) continue;
        glDeleteTextures(1, &it->second.name);
        pageTextures_.erase(it);
    }
}

Rect GLRenderer::visibleWorldRect() const {
    if (targets_.empty()) return Renderer::visibleWorldRect();
    // Takes the clip square from -1 to 1 back through the top target's transform, so during a
    // capture this is the area the capture shows, not the frame's.
    return targets_.back().toClip.inverse().applyToRect({-1.f, -1.f, 2.f, 2.f});
}

// Reads whichever framebuffer is bound. A size below one pixel gives an empty image and makes no
// GL call.
Image GLRenderer::readPixels(Size pixels) {
    Image image;
    image.width = static_cast<int>(pixels.width);
    image.height = static_cast<int>(pixels.height);
    if (image.width <= 0 || image.height <= 0) return {};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows run bottom to top; images run top to bottom.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle: of 5 rows, 0 trades with 4 and 1 with 3, and
    // row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        uint8_t* a = image.rgba.data() + y * row;
        uint8_t* b = image.rgba.data() + (image.height - 1 - y) * row;
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
    unpremultiply(image.rgba);
    return image;
}

Image GLRenderer::readFrame() {
    // Queued triangles go to the top target first. The frame is then read from the window's back
    // buffer, whose contents are undefined after a swap, so this belongs before it.
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image = readPixels(framePixels_);
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.back().framebuffer);
    return image;
}

}  // namespace eng
