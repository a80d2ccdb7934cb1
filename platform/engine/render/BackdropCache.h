#pragma once
// The first part of a frame that is the same as the last frame's: on most screens the backdrop
// (a room's picture, the felt, the panels, the seats), drawn again at every frame under the cards
// and buttons that move. A renderer keeps it as a picture of the frame's size and, while it stays
// the same, lays that picture down in one opaque copy instead of drawing it again: a software
// rasteriser pays for every layered pixel, and a backdrop is several layers of the whole frame.
//
// Only a frame whose first submission covers all of it has a backdrop (so the picture holds every
// pixel, and a copy without blending gives what drawing would). The frame's steps (submissions
// and clips) are held back from its start while they match the last frame's one for one (the
// same texture at the same version, the same vertices, indices and blend, the standard program,
// the same clip steps); at the first that differs, a custom program, a capture or the frame's
// end, the backdrop is settled: the held steps up to the last point outside every clip are the
// backdrop, and those after it are handed to the renderer to run as they came. This class
// decides and keeps the steps; the renderer draws, through its Painter. Both renderers use it,
// so the null renderer counts the calls the GL one makes.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace eng {

class BackdropCache {
public:
    enum class Clip { Begin, End, Pop };

    /// What a renderer does for the cache: runs a held step as it would have run it when it came
    /// (the clip steps are the renderer's own, which it runs for the steps it is not asked to hold
    /// too), and makes or lays down the kept picture.
    class Painter {
    public:
        virtual void replayDraw(const Texture2D* texture, std::span<const Vertex> vertices,
                                std::span<const uint16_t> indices, BlendFunc blend) = 0;
        virtual void runBeginClip(float alphaThreshold) = 0;
        virtual void runEndClip(bool inverted) = 0;
        virtual void runPopClip() = 0;
        /// Steps replayed from here go into the picture, cleared as the frame is; false when
        /// the renderer cannot make one (they then go to the frame).
        virtual bool beginPicture() = 0;
        /// Back to the frame.
        virtual void endPicture() = 0;
        /// The kept picture over the whole frame.
        virtual void layPicture() = 0;

    protected:
        ~Painter() = default;
    };

    explicit BackdropCache(Painter& painter) : painter_(painter) {}

    /// Starts a frame whose whole extent, in the units of the submissions' positions, is
    /// `frame`; a new size or clear colour forgets the kept picture.
    void beginFrame(Size framePixels, Rect frame, Color4F clear);
    /// A submission, in drawing order: true when it is held back (the renderer does nothing
    /// more with it), false when the renderer draws it now.
    bool offerDraw(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                   const ProgramState* program, BlendFunc blend);
    /// A clip step, likewise.
    bool offerClip(Clip step, float alphaThreshold = 1.f, bool inverted = false);
    /// Settles the backdrop and stops comparing: before a capture, and at the frame's end.
    void settle();

private:
    enum class Kind { Draw, ClipBegin, ClipEnd, ClipPop };
    struct Step {
        Kind kind = Kind::Draw;
        std::uint64_t texture = 0;  // serial, 0 for none
        const Texture2D* source = nullptr;
        unsigned version = 0;
        bool linear = false;
        BlendFunc blend;
        float alphaThreshold = 1.f;
        bool inverted = false;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        bool operator==(const Step& o) const;
    };
    bool offer(Step& step);
    void replay(std::size_t from, std::size_t to);

    Painter& painter_;
    std::vector<Step> last_;   // the last frame's steps, in order
    std::vector<Step> now_;    // this frame's
    std::size_t recorded_ = 0;  // steps of now_ in use (their memory kept)
    std::size_t held_ = 0;      // steps of this frame held back
    std::size_t outside_ = 0;   // held steps up to the last point outside every clip
    int depth_ = 0;             // clips open after the held steps
    std::size_t kept_ = 0;      // steps in the kept picture, 0 for none
    bool recording_ = false;
    bool holding_ = false;
    Rect frame_;
    Size pixels_;
    Color4F clear_;
};

}  // namespace eng
