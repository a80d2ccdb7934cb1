// Which part of a frame is kept as its backdrop, and what a renderer is asked to draw at each
// frame: frames of quads and clips in a 100x100 frame, offered as a renderer offers them. A quad
// is named by its left edge ("d40"); "[", "|" and "]" are a clip's stencil, content and end;
// "{ ... }" is what is drawn into the picture and "lay" the picture laid on the frame.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/BackdropCache.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"

using namespace eng;

namespace {

// Plays scripted frames through a BackdropCache and compares, frame by frame, a text record of the
// drawing with an expected string. draw() acts as the renderer: it offers each step and draws for
// itself what the cache declines, while the cache issues the steps it held back through the
// Painter calls that Log implements. Both routes write into the same Log, so one string shows the
// order of everything drawn. A cache serves all the frames of its case, because what it does at
// one frame depends on the frames before.
constexpr Size kPixels{100, 100};
const Rect kFrame{0, 0, 100, 100};
const Color4F kClear{0, 0, 0, 1};

// Built by position, as in {'d', rect}, so the order of the fields matters. Clip steps and
// captures leave the rest empty. The two pointers are borrowed: what they point to must outlive
// the frames.
struct Step {
    char kind = 'd';  // d: a quad; [ | ]: a clip's steps; c: a capture
    Rect rect;
    const Texture2D* texture = nullptr;
    const ProgramState* program = nullptr;
};

struct Frame {
    std::vector<Step> steps;
    Color4F clear = kClear;
    Size pixels = kPixels;
};

// Corners run bottom left, bottom right, top left, top right. Log names a quad by the first of
// them, so the left edge must stay at index 0.
std::array<Vertex, 4> corners(const Rect& r) {
    const Color4B white{255, 255, 255, 255};
    return {{{{r.getMinX(), r.getMinY()}, white, {0, 1}},
             {{r.getMaxX(), r.getMinY()}, white, {1, 1}},
             {{r.getMinX(), r.getMaxY()}, white, {0, 0}},
             {{r.getMaxX(), r.getMaxY()}, white, {1, 0}}}};
}
// Two triangles that share the diagonal between corners 1 and 2 and wind the same way.
const std::array<uint16_t, 6> kQuad{0, 1, 2, 1, 3, 2};

// Writes down what it is asked to draw, as a renderer would draw it.
class Log final : public BackdropCache::Painter {
public:
    std::string text;
    bool refuses = false;
    // The space goes only between words, because the expected strings are compared exactly.
    void write(const std::string& word) { text += (text.empty() ? "" : " ") + word; }
    // Only the left edge is recorded, cut to a whole number. Height, colour and texture leave no
    // trace, so the quads of a frame need different left edges to be told apart.
    void drew(std::span<const Vertex> vertices) { write("d" + std::to_string(static_cast<int>(vertices[0].pos.x))); }
    void replayDraw(const Texture2D*, std::span<const Vertex> vertices, std::span<const uint16_t>, BlendFunc) override {
        drew(vertices);
    }
    void runBeginClip(float) override { write("["); }
    void runEndClip(bool) override { write("|"); }
    void runPopClip() override { write("]"); }
    // A refusal writes nothing, so "{" in the log means that a picture was really begun.
    bool beginPicture() override {
        if (refuses) return false;
        write("{");
        return true;
    }
    void endPicture() override { write("}"); }
    void layPicture() override { write("lay"); }
};

// One frame through the cache: what is not held back is drawn at once.
std::string draw(BackdropCache& cache, Log& log, const Frame& frame) {
    // Only the log starts afresh at each frame; the cache keeps what it learned from the earlier
    // ones.
    log.text.clear();
    cache.beginFrame(frame.pixels, kFrame, frame.clear);
    for (const Step& s : frame.steps) {
        if (s.kind == 'c') {
            // Settling in mid-frame puts the held steps on the frame before the capture, and the
            // steps after it are then expected outside the picture.
            cache.settle();
            continue;
        }
        if (s.kind == 'd') {
            const auto v = corners(s.rect);
            // True means the cache has taken the quad and will see to it; drawing it here as well
            // would record it twice.
            if (!cache.offerDraw(s.texture, v, kQuad, s.program, {})) log.drew(v);
            continue;
        }
        if (s.kind == '[' && !cache.offerClip(BackdropCache::Clip::Begin)) log.runBeginClip(1.f);
        if (s.kind == '|' && !cache.offerClip(BackdropCache::Clip::End)) log.runEndClip(false);
        if (s.kind == ']' && !cache.offerClip(BackdropCache::Clip::Pop)) log.runPopClip();
    }
    // A frame that matches the last one to its end is still held back here, so without this call
    // its "lay" would be missing.
    cache.settle();
    return log.text;
}

// Placed on the diagonal: quad(40) covers 40 to 50 both ways, clear of quad(10) and quad(60).
Step quad(float x) { return {'d', {x, x, 10, 10}}; }
Step clip(char kind) { return {kind, {}}; }
const Step kWhole{'d', kFrame};

// Two of these frames differ in their third step alone, so moving(40) and moving(41) share the
// prefix d0 d10.
Frame moving(float x) { return {{kWhole, quad(10), quad(x), quad(60)}}; }
Frame movingInClip(float x) { return {{kWhole, clip('['), quad(10), clip('|'), quad(x), clip(']'), quad(60)}}; }

}  // namespace

// A first frame has nothing to be compared with and is drawn directly. At the second, the steps
// that match from the start go into the picture: moving(40) then moving(41) gives "{ d0 d10 } lay
// d41 d60". Later frames just lay it, until the matching part grows or something in it changes.
TEST(BackdropCache, KeepsWhatStaysTheSameUnderTheFirstChange) {
    Texture2D* sheet = Texture2D::createWithImage({2, 2, std::vector<uint8_t>(16, 255)}, "sheet");
    RefPtr<ProgramState> effect = ProgramState::create(Program::getStandard());
    const Frame still = moving(40);
    Frame inset = still;
    // Covers x from 1 to 100, which leaves a strip one unit wide at the left, and is logged as d1.
    inset.steps[0].rect = {1, 0, 99, 100};
    Frame textured = still;
    // The texture sits on the second step, so when its pixels change only d0 before it can be
    // kept.
    textured.steps[1].texture = sheet;
    Frame shaded = still;
    shaded.steps[1].program = effect.get();
    Frame captured = still;
    // Inserted at index 2, between d10 and d40, so two quads come before the capture.
    captured.steps.insert(captured.steps.begin() + 2, Step{'c', {}});
    Frame blue = still;
    blue.clear = {0, 0, 1, 1};
    Frame larger = still;
    // Only the pixel size changes; draw() passes the same kFrame rectangle for every frame.
    larger.pixels = {200, 200};

    // drawn[n] is the text expected of frames[n], so both lists must be equally long.
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        std::vector<std::string> drawn;
        std::function<void(int)> before = {};  // before frame n
        bool refused = false;
    };
    const std::vector<Case> cases = {
        {"a still screen is kept at its second frame and laid down after",
         {still, still, still},
         {"d0 d10 d40 d60", "{ d0 d10 d40 d60 } lay", "lay"}},
        {"a quad that moves at every frame ends the backdrop below it",
         {moving(40), moving(41), moving(42)},
         {"d0 d10 d40 d60", "{ d0 d10 } lay d41 d60", "lay d42 d60"}},
        {"the backdrop grows once the mover stops",
         {moving(40), moving(41), moving(41), moving(41)},
         {"d0 d10 d40 d60", "{ d0 d10 } lay d41 d60", "{ d0 d10 d41 d60 } lay", "lay"}},
        {"clips are kept whole",
         {movingInClip(40), movingInClip(40), movingInClip(40)},
         {"d0 [ d10 | d40 ] d60", "{ d0 [ d10 | d40 ] d60 } lay", "lay"}},
        {"a change inside a clip keeps what came before the clip",
         {movingInClip(40), movingInClip(41), movingInClip(42)},
         {"d0 [ d10 | d40 ] d60", "{ d0 } lay [ d10 | d41 ] d60", "lay [ d10 | d42 ] d60"}},
        {"a frame whose first quad leaves an edge uncovered has no backdrop",
         {inset, inset, inset},
         {"d1 d10 d40 d60", "d1 d10 d40 d60", "d1 d10 d40 d60"}},
        {"a texture whose pixels change is a change",
         {textured, textured, textured},
         {"d0 d10 d40 d60", "{ d0 d10 d40 d60 } lay", "{ d0 } lay d10 d40 d60"},
         [sheet](int n) {
             // Runs before the third frame. The texture object stays the same and only its
             // contents change, so comparing pointers would not reveal it.
             if (n == 2) sheet->updateImage({2, 2, std::vector<uint8_t>(16, 128)});
         }},
        {"a custom program ends the backdrop",
         {shaded, shaded, shaded},
         {"d0 d10 d40 d60", "{ d0 } lay d10 d40 d60", "lay d10 d40 d60"}},
        {"a capture ends the backdrop",
         {captured, captured, captured},
         {"d0 d10 d40 d60", "{ d0 d10 } lay d40 d60", "lay d40 d60"}},
        {"a new clear colour forgets the picture",
         {still, still, blue, blue},
         {"d0 d10 d40 d60", "{ d0 d10 d40 d60 } lay", "d0 d10 d40 d60", "{ d0 d10 d40 d60 } lay"}},
        {"a new frame size forgets the picture",
         {still, still, larger},
         {"d0 d10 d40 d60", "{ d0 d10 d40 d60 } lay", "d0 d10 d40 d60"}},
        {"without a picture every step is drawn",
         {still, still, still},
         {"d0 d10 d40 d60", "d0 d10 d40 d60", "d0 d10 d40 d60"},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new log and cache for each case, so no picture carries over. The log is declared first
        // and so outlives the cache that paints through it.
        Log log;
        log.refuses = c.refused;
        BackdropCache cache(log);
        for (std::size_t n = 0; n < c.frames.size(); ++n) {
            // Most cases leave this empty, and calling an empty std::function would throw.
            if (c.before) c.before(static_cast<int>(n));
            EXPECT_EQ(draw(cache, log, c.frames[n]), c.drawn[n]) << "frame " << n;
        }
    }
}
