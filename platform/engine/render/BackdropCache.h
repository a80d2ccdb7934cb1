#pragma once
// The first part of a frame that is the same as the last frame's: on most screens the backdrop
// (a room's picture, the felt, the panels), drawn again at every frame under the cards and
// buttons that move. A renderer keeps it as a picture of the frame's size and, while it stays the
// same, lays that picture down in one opaque copy instead of drawing its submissions again: a
// software rasteriser pays for every layered pixel, and a backdrop is several layers of the whole
// frame.
//
// Only a frame whose first submission covers all of it has a backdrop (so the picture holds every
// pixel, and a copy without blending gives what drawing would). It runs from there while the
// submissions match the last frame's, one for one (the same texture at the same version, the same
// vertices, indices and blend, the standard program), and ends at the first that differs, a
// custom program, a clip or a capture. This class decides and keeps the submissions; the renderer
// draws. Both renderers use it, so the null renderer counts the calls the GL one makes.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/BatchQueue.h"
#include "engine/render/Renderer.h"

namespace eng {

class BackdropCache {
public:
    /// What the renderer draws for the backdrop at the frame's first flush.
    enum class Use {
        None,     // no backdrop: every submission is in the renderer's own queue
        Reuse,    // the kept picture is this frame's backdrop: copy it
        Rebuild,  // draw queue() into the picture, then copy it
    };

    /// Starts a frame whose whole extent, in the units of the submissions' positions, is
    /// `frame`; a new size or clear colour forgets the kept picture.
    void beginFrame(Size framePixels, Rect frame, Color4F clear);
    /// Offers a submission in drawing order: true when it is part of the backdrop (kept in
    /// queue()), false when the renderer queues it as usual.
    bool offer(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
               const ProgramState* program, BlendFunc blend);
    /// Ends the part of the frame that can belong to the backdrop (at a clip, a capture or the
    /// frame's end); what comes after is not compared with the next frame.
    void close() { open_ = false; }
    /// At the frame's first flush: closes the backdrop and says how to draw it.
    Use settle();
    /// The backdrop's submissions of this frame, batched.
    BatchQueue& queue() { return queue_; }
    /// Forgets the kept picture (the renderer could not make it).
    void forget() { kept_ = 0; }

private:
    struct Submission {
        std::uint64_t texture = 0;  // serial, 0 for none
        unsigned version = 0;
        bool linear = false;
        BlendFunc blend;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };
    bool sameAsLast(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                    BlendFunc blend) const;
    void record(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                BlendFunc blend);

    BatchQueue queue_;
    std::vector<Submission> last_;  // the last frame's backdrop part, in order
    std::vector<Submission> now_;   // this frame's
    std::size_t recorded_ = 0;      // entries of now_ in use (their memory kept)
    std::size_t matched_ = 0;       // submissions of this frame in the backdrop
    std::size_t kept_ = 0;          // submissions in the kept picture, 0 for none
    bool open_ = false;
    bool matching_ = false;
    bool settled_ = false;
    Rect frame_;
    Size pixels_;
    Color4F clear_;
};

}  // namespace eng
