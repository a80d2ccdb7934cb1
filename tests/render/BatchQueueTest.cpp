// How a frame's submissions become draw calls: merged across other pictures only where no
// pixel changes its order, and what cannot change a pixel left out.

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/render/BatchQueue.h"
#include "engine/render/Texture2D.h"

using namespace eng;

namespace {

// Submits small shapes to a BatchQueue and inspects the batches it builds, without drawing
// anything. The fixture's helpers make the submissions: quad() goes by texture with page 0,
// pageQuad() by page number with no texture. The tests then read back the number of batches, their
// order and their contents. Where several cases share one queue, it is cleared before each.
constexpr BlendFunc kAdditive{1, 1};
constexpr BlendFunc kStraight{0x0302, 0x0303};

// GoogleTest builds a new fixture for each test, so every test starts with an empty queue and its
// own two textures.
class BatchQueueTest : public ::testing::Test {
protected:
    // The margin widens the overlap check: shapes less than this far apart count as touching.
    void SetUp() override { queue.setMargin({2.f, 2.f}); }

    // Adds two triangles, six indices, and itself expects the queue to accept them. A quad that is
    // left out as invisible must therefore still be reported as accepted.
    void quad(const Texture2D* texture, Rect rect, Color4B color = Color4B(255, 255, 255, 255), BlendFunc blend = {}) {
        const std::array<Vertex, 4> v{{{{rect.getMinX(), rect.getMinY()}, color, {0, 1}},
                                       {{rect.getMaxX(), rect.getMinY()}, color, {1, 1}},
                                       {{rect.getMinX(), rect.getMaxY()}, color, {0, 0}},
                                       {{rect.getMaxX(), rect.getMaxY()}, color, {1, 0}}}};
        const std::array<uint16_t, 6> i{0, 1, 2, 1, 3, 2};
        EXPECT_TRUE(queue.add(0, texture, v, i, nullptr, blend, false));
    }

    /// A quad drawn from texture page `page`, of an opaque picture or not.
    void pageQuad(std::uint32_t page, Rect rect, bool opaque) {
        // One triangle over half of the rectangle is enough here, so each submission adds three
        // indices.
        const std::array<Vertex, 3> v{{{{rect.getMinX(), rect.getMinY()}, {}, {}},
                                       {{rect.getMaxX(), rect.getMinY()}, {}, {}},
                                       {{rect.getMinX(), rect.getMaxY()}, {}, {}}}};
        const std::array<uint16_t, 3> i{0, 1, 2};
        EXPECT_TRUE(queue.add(page, nullptr, v, i, nullptr, {}, opaque));
    }

    /// The textures of the queued batches, in drawing order, and how many triangles each has.
    std::vector<std::pair<const Texture2D*, std::size_t>> calls() const {
        std::vector<std::pair<const Texture2D*, std::size_t>> out;
        for (const BatchQueue::Batch& b : queue.batches()) out.emplace_back(b.texture, b.indices.size() / 3);
        return out;
    }

    BatchQueue queue;
    // The queue is handed raw pointers; these references keep the textures alive while the test
    // submits them.
    RefPtr<Texture2D> sheet{Texture2D::createPlaceholder("sheet.png")};
    RefPtr<Texture2D> glyphs{Texture2D::createPlaceholder("glyphs.png")};
};

// Joining the first sprite's call means being drawn before the text that was submitted in between.
// That is harmless only if the text and the second sprite do not overlap; text over the first
// sprite still comes after it.
TEST_F(BatchQueueTest, APictureJoinsItsSheetsCallAcrossOthersOnlyWhereNothingBetweenOverlapsIt) {
    struct Case {
        const char* what;
        Rect between;  // a glyph quad drawn between two sprites of the sheet
        Rect second;   // the second sprite; the first lies at (0, 0, 10, 10)
        std::size_t expectedCalls;
    };
    // In the third case the sprite starts at 205 and the text ends at 210, so they overlap. In the
    // fourth the text ends at 110 and the sprite starts at 111: a gap of 1 is inside the margin of
    // 2, so the sprite needs a third call.
    const Case cases[] = {
        {"apart from both", {100, 0, 10, 10}, {200, 0, 10, 10}, 2},
        {"the text over the first only", {5, 5, 10, 10}, {200, 0, 10, 10}, 2},
        {"the text under the second", {200, 0, 10, 10}, {205, 5, 10, 10}, 3},
        {"the text within the margin of the second", {100, 0, 10, 10}, {111, 0, 10, 10}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing drops the batches but not the margin from SetUp, which the last case depends
        // on.
        queue.clear();
        quad(sheet.get(), {0, 0, 10, 10});
        quad(glyphs.get(), c.between);
        quad(sheet.get(), c.second);
        EXPECT_EQ(calls().size(), c.expectedCalls);
        EXPECT_EQ(calls().front().first, sheet.get());
    }
    // Merged, the second sprite draws within the first call, after the first sprite.
    queue.clear();
    quad(sheet.get(), {0, 0, 10, 10});
    quad(glyphs.get(), {100, 0, 10, 10});
    quad(sheet.get(), {200, 0, 10, 10});
    ASSERT_EQ(calls().size(), 2u);
    // Two quads of two triangles each. The first quad fills vertices 0 to 3, so vertex 4 is the
    // first corner of the second.
    EXPECT_EQ(calls()[0].second, 4u);
    EXPECT_EQ(queue.batches()[0].vertices[4].pos, Vec2(200, 0));
}

// The page alone tells these batches apart, since none has a texture. Pages arrive as 1, 2, 0, 1,
// 2 and nothing overlaps, so the last two join the earlier batches and the order stays 1, 2, 0.
TEST_F(BatchQueueTest, PicturesOfOnePageShareACallWhichIsOpaqueOnlyIfEachOfThemIs) {
    pageQuad(1, {0, 0, 10, 10}, true);
    pageQuad(2, {100, 0, 10, 10}, true);
    quad(nullptr, {150, 0, 10, 10});  // the white texel is no page
    pageQuad(1, {200, 0, 10, 10}, true);
    pageQuad(2, {300, 0, 10, 10}, false);
    const auto batches = queue.batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].page, 1u);
    // Two triangles of three indices, one from each page 1 submission.
    EXPECT_EQ(batches[0].indices.size(), 6u);
    EXPECT_TRUE(batches[0].opaque);
    EXPECT_EQ(batches[1].page, 2u);
    EXPECT_FALSE(batches[1].opaque);  // a translucent picture joined it
    EXPECT_EQ(batches[2].page, 0u);
    EXPECT_EQ(batches[2].texture, nullptr);
}

// The third quad joins the first across the additive one, which it does not touch: two calls, not
// three.
TEST_F(BatchQueueTest, ABlendOfItsOwnKeepsItsOwnCall) {
    quad(sheet.get(), {0, 0, 10, 10});
    quad(sheet.get(), {100, 0, 10, 10}, Color4B(255, 255, 255, 255), kAdditive);
    quad(sheet.get(), {200, 0, 10, 10});
    EXPECT_EQ(calls().size(), 2u);
}

// With straight blending, zero alpha cancels the colour. With premultiplied blending the colour is
// added whatever the alpha, so only a quad with both at zero can go.
TEST_F(BatchQueueTest, WhatCannotChangeAPixelIsLeftOutButStillWritesAStencil) {
    struct Case {
        const char* what;
        Color4B color;
        BlendFunc blend;
        bool dropped;
    };
    const Case cases[] = {
        {"clear, premultiplied", Color4B(0, 0, 0, 0), {}, true},
        {"clear, added", Color4B(0, 0, 0, 0), kAdditive, true},
        {"no alpha, straight", Color4B(255, 0, 0, 0), kStraight, true},
        {"no alpha but colour, premultiplied (adds light)", Color4B(255, 0, 0, 0), {}, false},
        {"faint", Color4B(1, 1, 1, 1), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool stencil : {false, true}) {
            queue.clear();
            // An invisible quad still marks its shape in a stencil, so dropping is switched off
            // for that pass. It is set on every pass because the queue is shared by all the cases.
            queue.setDropsInvisible(!stencil);
            quad(sheet.get(), {0, 0, 10, 10}, c.color, c.blend);
            EXPECT_EQ(queue.empty(), c.dropped && !stencil);
        }
    }
}

// The two faults end differently: a bad index is filtered out and the rest accepted, while too
// many vertices make add() return false.
TEST_F(BatchQueueTest, BadIndicesAndAnOversizedSubmissionAreRefused) {
    const std::array<Vertex, 3> v{};
    const std::array<uint16_t, 5> i{0, 1, 2, 0, 9};  // 9 is outside: what is left is no triangle
    EXPECT_TRUE(queue.add(0, sheet.get(), v, i, nullptr, {}, false));
    ASSERT_EQ(queue.batches().size(), 1u);
    // Without the 9, the indices 0, 1, 2, 0 remain; the last 0 begins a triangle that is never
    // completed, so it goes too.
    EXPECT_EQ(queue.batches()[0].indices, (std::vector<uint16_t>{0, 1, 2}));

    // One vertex over the limit, with valid indices, so the size alone causes the refusal. The
    // batch count afterwards shows that nothing was queued.
    const std::vector<Vertex> huge(BatchQueue::kMaxVertices + 1);
    EXPECT_FALSE(queue.add(0, sheet.get(), huge, std::array<uint16_t, 3>{0, 1, 2}, nullptr, {}, false));
    EXPECT_EQ(queue.batches().size(), 1u);
}

}  // namespace
