// Where shared textures lie in their pages: apart by their gutters, by filter, moved when they
// change size, their places reused only once a frame cannot sample them any more, and laid out
// again when a tall one comes late.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TexturePages.h"

using namespace eng;

namespace {

constexpr int kGutter = TexturePages::kGutter;

RefPtr<Texture2D> picture(int width, int height, bool linear = true) {
    Image image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
    RefPtr<Texture2D> t = Texture2D::createWithImage(image);
    t->setAntiAlias(linear);
    return t;
}

// The rectangle a slot takes with its gutter.
struct Cell {
    std::uint32_t page;
    int x0, y0, x1, y1;
};
Cell cellOf(const TexturePages::Slot& s) {
    return {s.page, s.x - kGutter, s.y - kGutter, s.x + s.width + kGutter, s.y + s.height + kGutter};
}
bool overlap(const Cell& a, const Cell& b) {
    return a.page == b.page && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TEST(TexturePages, PicturesShareAPageApartByTheirGuttersAndByFilter) {
    TexturePages pages(256);
    struct Case {
        int width, height;
        bool linear;
    };
    const Case cases[] = {{60, 30, true}, {100, 30, true}, {20, 10, true}, {40, 100, true}, {30, 30, false}, {250, 60, true}};
    std::vector<RefPtr<Texture2D>> textures;
    std::vector<Cell> cells;
    std::vector<bool> linear;
    for (const Case& c : cases) {
        textures.push_back(picture(c.width, c.height, c.linear));
        std::uint32_t id = 0;
        const TexturePages::Placement placed = pages.place(id, *textures.back());
        ASSERT_NE(placed.slot, nullptr) << c.width << "x" << c.height;
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(placed.moved);  // new: its pixels must go up
        const TexturePages::Slot& s = *placed.slot;
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.linear, c.linear);
        const Cell cell = cellOf(s);
        EXPECT_GE(cell.x0, 0);
        EXPECT_GE(cell.y0, 0);
        EXPECT_LE(cell.x1, 256);
        EXPECT_LE(cell.y1, 256);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_FALSE(overlap(cells[i], cell)) << "picture " << cells.size() << " on picture " << i;
            if (linear[i] != c.linear) {
                EXPECT_NE(cells[i].page, cell.page) << "filters share no page";
            }
        }
        cells.push_back(cell);
        linear.push_back(c.linear);
    }
    // The linear ones fill no page: they share one.
    EXPECT_EQ(cells[1].page, cells[0].page);
    EXPECT_EQ(cells[2].page, cells[0].page);
    EXPECT_EQ(cells[3].page, cells[0].page);
    EXPECT_EQ(cells[5].page, cells[0].page);  // nearly as wide as the page: on a shelf of its own below

    // Too big for a page with its gutter, or a quarter of a page: it stays on its own.
    for (const auto& [width, height] : {std::pair{253, 10}, std::pair{10, 253}, std::pair{128, 128}}) {
        RefPtr<Texture2D> huge = picture(width, height);
        std::uint32_t id = 0;
        EXPECT_EQ(pages.place(id, *huge).slot, nullptr) << width << "x" << height;
        EXPECT_EQ(id, 0u);
    }
}

TEST(TexturePages, AKnownTextureKeepsItsPlaceUntilItsSizeOrFilterChanges) {
    TexturePages pages(256);
    RefPtr<Texture2D> atlas = picture(64, 16);
    RefPtr<Texture2D> neighbour = picture(64, 16);
    std::uint32_t id = 0, other = 0;
    const TexturePages::Slot first = *pages.place(id, *atlas).slot;
    pages.place(other, *neighbour);

    const TexturePages::Placement again = pages.place(id, *atlas);
    EXPECT_FALSE(again.moved);
    EXPECT_EQ(again.slot->x, first.x);
    EXPECT_EQ(again.slot->y, first.y);

    // The atlas grows: it moves, and its old place is not handed out in this frame.
    atlas->updateImage(Image{64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)});
    const TexturePages::Placement grown = pages.place(id, *atlas);
    ASSERT_NE(grown.slot, nullptr);
    EXPECT_TRUE(grown.moved);
    EXPECT_EQ(grown.slot->height, 32);
    const Cell grownCell = cellOf(*grown.slot);
    RefPtr<Texture2D> late = picture(64, 16);
    std::uint32_t lateId = 0;
    const Cell lateCell = cellOf(*pages.place(lateId, *late).slot);
    EXPECT_FALSE(overlap(lateCell, cellOf(first)));
    EXPECT_FALSE(overlap(lateCell, grownCell));

    // After reclaim the old place is free again.
    pages.reclaim();
    RefPtr<Texture2D> next = picture(64, 16);
    std::uint32_t nextId = 0;
    const TexturePages::Slot reused = *pages.place(nextId, *next).slot;
    EXPECT_EQ(reused.x, first.x);
    EXPECT_EQ(reused.y, first.y);

    // A texture's filter changed: it goes to a page of the other set.
    atlas->setAntiAlias(false);
    const TexturePages::Placement nearest = pages.place(id, *atlas);
    ASSERT_NE(nearest.slot, nullptr);
    EXPECT_TRUE(nearest.moved);
    EXPECT_FALSE(nearest.slot->linear);
    EXPECT_NE(nearest.slot->page, reused.page);
}

TEST(TexturePages, AReleasedPlaceIsReusedAndAnEmptyPageDropped) {
    TexturePages pages(128);
    RefPtr<Texture2D> a = picture(50, 50), b = picture(50, 50);
    std::uint32_t idA = 0, idB = 0;
    const TexturePages::Slot slotA = *pages.place(idA, *a).slot;
    const std::uint32_t page = pages.place(idB, *b).slot->page;

    pages.release(idA);
    EXPECT_TRUE(pages.reclaim().empty());  // b still lies on the page
    RefPtr<Texture2D> c = picture(50, 50);
    std::uint32_t idC = 0;
    const TexturePages::Slot slotC = *pages.place(idC, *c).slot;
    EXPECT_EQ(slotC.page, page);
    EXPECT_EQ(slotC.x, slotA.x);
    EXPECT_EQ(slotC.y, slotA.y);

    pages.release(idB);
    pages.release(idC);
    EXPECT_EQ(pages.reclaim(), std::vector<std::uint32_t>{page});
    EXPECT_EQ(pages.pageCount(), 0u);
}

TEST(TexturePages, ATallPictureComingLateLaysThePageOutAgainTallestFirst) {
    TexturePages pages(128);
    // Low ones first, on two shelves, leaving too little height below them for a tall one.
    std::vector<RefPtr<Texture2D>> textures{picture(60, 40), picture(60, 40), picture(60, 20)};
    std::vector<std::uint32_t> ids(3, 0);
    for (std::size_t i = 0; i < textures.size(); ++i) pages.place(ids[i], *textures[i]);
    ASSERT_EQ(pages.pageCount(), 1u);
    const std::uint32_t before = pages.place(ids[0], *textures[0]).slot->page;

    textures.push_back(picture(40, 80));
    ids.push_back(0);
    const TexturePages::Placement placed = pages.place(ids[3], *textures[3]);
    ASSERT_NE(placed.slot, nullptr);
    EXPECT_TRUE(placed.moved);
    const TexturePages::Slot tall = *placed.slot;
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < 3; ++i) {
        const TexturePages::Placement p = pages.place(ids[i], *textures[i]);
        EXPECT_TRUE(p.moved) << "picture " << i << " must go up again to its new place";
        EXPECT_EQ(p.slot->page, tall.page);
        EXPECT_FALSE(pages.place(ids[i], *textures[i]).moved) << "reported once";
        cells.push_back(cellOf(*p.slot));
    }
    cells.push_back(cellOf(tall));
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j) EXPECT_FALSE(overlap(cells[i], cells[j])) << i << " " << j;
    // The old page still serves what the frame queued; it goes at the next reclaim.
    EXPECT_EQ(pages.reclaim(), std::vector<std::uint32_t>{before});
    EXPECT_EQ(pages.pageCount(), 1u);

    // When laying out again does not save a page, the newcomer opens one of its own.
    textures.push_back(picture(60, 60));
    ids.push_back(0);
    const std::uint32_t page = pages.place(ids[4], *textures[4]).slot->page;
    EXPECT_NE(page, tall.page);
    EXPECT_FALSE(pages.place(ids[0], *textures[0]).moved);
}

}  // namespace
