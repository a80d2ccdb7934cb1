// Which part of a frame is kept as its backdrop, and when the kept picture is used again: frames
// of quads in a 100x100 frame, offered as a renderer offers them.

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
using Use = BackdropCache::Use;

namespace {

constexpr Size kPixels{100, 100};
const Rect kFrame{0, 0, 100, 100};
const Color4F kClear{0, 0, 0, 1};

struct Quad {
    Rect rect;
    const Texture2D* texture = nullptr;
    const ProgramState* program = nullptr;
};

struct Frame {
    std::vector<Quad> quads;
    Color4F clear = kClear;
    Size pixels = kPixels;
    int closeAfter = -1;  // a clip begins after this many quads
};

struct Drawn {
    Use use;
    int taken;
};

// The quad's corners, white, as a sprite gives them.
std::array<Vertex, 4> corners(const Rect& r) {
    const Color4B white{255, 255, 255, 255};
    return {{{{r.getMinX(), r.getMinY()}, white, {0, 1}},
             {{r.getMaxX(), r.getMinY()}, white, {1, 1}},
             {{r.getMinX(), r.getMaxY()}, white, {0, 0}},
             {{r.getMaxX(), r.getMaxY()}, white, {1, 0}}}};
}
const std::array<uint16_t, 6> kQuad{0, 1, 2, 1, 3, 2};

Drawn draw(BackdropCache& cache, const Frame& frame) {
    cache.beginFrame(frame.pixels, kFrame, frame.clear);
    int taken = 0;
    for (std::size_t n = 0; n < frame.quads.size(); ++n) {
        if (static_cast<int>(n) == frame.closeAfter) cache.close();
        const Quad& q = frame.quads[n];
        if (cache.offer(q.texture, corners(q.rect), kQuad, q.program, {})) ++taken;
    }
    return {cache.settle(), taken};
}

Frame withMoving(float x) { return {{{kFrame}, {{10, 10, 20, 20}}, {{x, 50, 10, 10}}, {{60, 60, 30, 30}}}}; }

std::string name(Use use) {
    switch (use) {
        case Use::None: return "none";
        case Use::Reuse: return "reuse";
        case Use::Rebuild: return "rebuild";
    }
    return "?";
}

}  // namespace

TEST(BackdropCache, KeepsWhatStaysTheSameUnderTheFirstChange) {
    Texture2D* sheet = Texture2D::createWithImage({2, 2, std::vector<uint8_t>(16, 255)}, "sheet");
    RefPtr<ProgramState> custom = ProgramState::create(Program::getStandard());
    const Frame still = withMoving(40);
    Frame inset = still;
    inset.quads[0].rect = {1, 0, 99, 100};
    Frame textured = still;
    textured.quads[1].texture = sheet;
    Frame effect = still;
    effect.quads[1].program = custom.get();
    Frame clipped = still;
    clipped.closeAfter = 2;
    Frame otherClear = still;
    otherClear.clear = {0, 0, 1, 1};
    Frame otherSize = still;
    otherSize.pixels = {200, 200};

    struct Case {
        const char* what;
        std::vector<Frame> frames;
        std::vector<Drawn> expected;
        std::function<void(int)> between = {};  // before frame n
    };
    const std::vector<Case> cases = {
        {"a still screen is kept at its second frame and reused after",
         {still, still, still, still},
         {{Use::None, 0}, {Use::Rebuild, 4}, {Use::Reuse, 4}, {Use::Reuse, 4}}},
        {"a quad that moves at every frame ends the backdrop below it",
         {withMoving(40), withMoving(41), withMoving(42), withMoving(43)},
         {{Use::None, 0}, {Use::Rebuild, 2}, {Use::Reuse, 2}, {Use::Reuse, 2}}},
        {"the kept part grows once the mover stops, and a frame with no backdrop forgets it",
         {withMoving(40), withMoving(41), withMoving(41), withMoving(41), inset},
         {{Use::None, 0}, {Use::Rebuild, 2}, {Use::Rebuild, 4}, {Use::Reuse, 4}, {Use::None, 0}}},
        {"a frame whose first quad leaves an edge uncovered has no backdrop", {inset, inset, inset},
         {{Use::None, 0}, {Use::None, 0}, {Use::None, 0}}},
        {"a texture whose pixels change is a change",
         {textured, textured, textured},
         {{Use::None, 0}, {Use::Rebuild, 4}, {Use::Rebuild, 1}},
         [sheet](int n) {
             if (n == 2) sheet->updateImage({2, 2, std::vector<uint8_t>(16, 128)});
         }},
        {"a custom program ends the backdrop", {effect, effect, effect},
         {{Use::None, 0}, {Use::Rebuild, 1}, {Use::Reuse, 1}}},
        {"a clip ends the backdrop", {clipped, clipped, clipped}, {{Use::None, 0}, {Use::Rebuild, 2}, {Use::Reuse, 2}}},
        {"a new clear colour forgets the picture", {still, still, otherClear, otherClear},
         {{Use::None, 0}, {Use::Rebuild, 4}, {Use::None, 0}, {Use::Rebuild, 4}}},
        {"a new frame size forgets the picture", {still, still, otherSize},
         {{Use::None, 0}, {Use::Rebuild, 4}, {Use::None, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackdropCache cache;
        for (std::size_t n = 0; n < c.frames.size(); ++n) {
            if (c.between) c.between(static_cast<int>(n));
            const Drawn got = draw(cache, c.frames[n]);
            EXPECT_EQ(name(got.use), name(c.expected[n].use)) << "frame " << n;
            EXPECT_EQ(got.taken, c.expected[n].taken) << "frame " << n;
        }
    }
}

TEST(BackdropCache, OnlyTheFramesFirstFlushDrawsTheBackdrop) {
    BackdropCache cache;
    const Frame still = withMoving(40);
    draw(cache, still);
    cache.beginFrame(kPixels, kFrame, kClear);
    EXPECT_TRUE(cache.offer(nullptr, corners(kFrame), kQuad, nullptr, {}));
    EXPECT_EQ(name(cache.settle()), "rebuild");
    EXPECT_EQ(name(cache.settle()), "none") << "a second flush of the frame";
    EXPECT_FALSE(cache.offer(nullptr, corners(kFrame), kQuad, nullptr, {})) << "closed at the first flush";
}
