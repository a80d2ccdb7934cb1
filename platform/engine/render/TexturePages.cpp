/*
 * Keeps track of which shared page each picture lies in and at what pixel offset, without touching
 * pixels. place() finds or makes an entry and gets it a cell through allocate(), which tries the
 * open pages with fit(), then a fresh layout with repack(), then a new page. Places that are left
 * are only noted in vacated_ and become free in reclaim(). Entry ids count from 1 and index
 * entries_ at id - 1, so 0 can mean not placed.
 */
#include "engine/render/TexturePages.h"

#include <algorithm>
#include <utility>

#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"

namespace eng {

TexturePages::TexturePages(int pageSize) : pageSize_(pageSize) {}

// A program state without a program counts as the standard one. Sizes of 0 are turned away here
// because place() does not check for them.
bool TexturePages::takes(const Texture2D* texture, const ProgramState* program) {
    return texture && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0 &&
           !(program && program->getProgram());
}

TexturePages::Placement TexturePages::place(std::uint32_t& id, const Texture2D& texture) {
    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    const bool linear = texture.isAntiAlias();
    if (id > 0 && id <= entries_.size() && entries_[id - 1].live) {
        Entry& e = entries_[id - 1];
        // The exchange reports a move made by repack() once; the next call for the unchanged
        // picture returns false.
        if (e.slot.width == width && e.slot.height == height && e.slot.linear == linear)
            return {&e.slot, std::exchange(e.moved, false)};
        vacate(e.slot);  // it grew, shrank or changed its filter: placed anew
    } else {
        id = newEntry();
    }
    if (!allocate(id, width, height, linear)) {
        // The id goes back on the free list here, so the caller's copy has to become 0 or it would
        // name the entry's next owner.
        release(id);
        id = 0;
        return {};
    }
    Entry& e = entries_[id - 1];
    // repack() flags this entry too. The true returned below already covers that, and a flag left
    // set would send the pixels up a second time.
    e.moved = false;
    // Points into entries_, so it holds only until a later place() adds an entry or lays this one
    // out anew.
    return {&e.slot, true};
}

void TexturePages::release(std::uint32_t id) {
    if (id == 0 || id > entries_.size() || !entries_[id - 1].live) return;
    Entry& e = entries_[id - 1];
    // Page 0 means the entry never got a place, so there is no cell to give back.
    if (e.slot.page != 0) vacate(e.slot);
    e = Entry{};
    freeIds_.push_back(id);
}

std::vector<std::uint32_t> TexturePages::reclaim() {
    for (const Vacated& v : vacated_) {
        auto page = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.id == v.page; });
        if (page != pages_.end()) freeCell(*page, v);
    }
    vacated_.clear();
    std::vector<std::uint32_t> dropped;
    // Cells are freed first, so a page whose last picture left goes in this same call. Retired
    // pages go even with cells on their shelves, since repack() has put their live pictures
    // elsewhere.
    std::erase_if(pages_, [&](const Page& p) {
        if (!p.retired && !p.shelves.empty()) return false;
        dropped.push_back(p.id);
        return true;
    });
    return dropped;
}

std::uint32_t TexturePages::newEntry() {
    std::uint32_t id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        entries_.emplace_back();
        id = static_cast<std::uint32_t>(entries_.size());
    }
    entries_[id - 1] = Entry{};
    entries_[id - 1].live = true;
    return id;
}

bool TexturePages::allocate(std::uint32_t id, int width, int height, bool linear) {
    const int cellWidth = width + 2 * kGutter, cellHeight = height + 2 * kGutter;
    // With the default page and a gutter of 2 on both sides, 4092 is the longest side that fits.
    if (cellWidth > pageSize_ || cellHeight > pageSize_) return false;
    // A picture of a quarter of a page or more gains little from sharing one, and would make the
    // renderer's texture for its page grow a long way.
    if (4 * static_cast<long long>(width) * height >= static_cast<long long>(pageSize_) * pageSize_) return false;
    Slot slot;
    bool placed = false;
    for (Page& page : pages_) {
        if (!page.retired && page.linear == linear && fit(page, pageSize_, id, cellWidth, cellHeight, slot)) {
            placed = true;
            break;
        }
    }
    // On success repack() has already written this entry's slot.
    if (!placed && repack(id, width, height, linear)) return true;
    // Cannot fail on an empty page, as the cell was checked against the page size above.
    if (!placed) fit(openPage(linear), pageSize_, id, cellWidth, cellHeight, slot);
    slot.width = width;
    slot.height = height;
    entries_[id - 1].slot = slot;
    return true;
}

// Lays a cell on the shelf that wastes the least height, on a free run or right of the last cell,
// or on a new shelf at the bottom.
bool TexturePages::fit(Page& page, int pageSize, std::uint32_t id, int cellWidth, int cellHeight, Slot& slot) {
    Shelf* best = nullptr;
    std::size_t bestCell = 0;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height < cellHeight || (best && shelf.height >= best->height)) continue;
        // Without a wide enough free run this is the end iterator, so bestCell becomes the cell
        // count, which below means appending right of the last cell.
        auto run = std::find_if(shelf.cells.begin(), shelf.cells.end(),
                                [&](const Cell& c) { return c.id == 0 && c.width >= cellWidth; });
        if (run == shelf.cells.end() && pageSize - shelf.end() < cellWidth) continue;
        best = &shelf;
        bestCell = static_cast<std::size_t>(run - shelf.cells.begin());
    }
    if (!best) {
        if (page.bottom() + cellHeight > pageSize) return false;
        page.shelves.push_back({page.bottom(), cellHeight, {}});
        best = &page.shelves.back();
    }
    int x;
    if (bestCell < best->cells.size()) {
        // The insertion can move the cells in memory, so after it the run is reached by index and
        // not through this reference.
        Cell& run = best->cells[bestCell];
        x = run.x;
        if (run.width > cellWidth)
            best->cells.insert(best->cells.begin() + static_cast<std::ptrdiff_t>(bestCell) + 1,
                               Cell{x + cellWidth, run.width - cellWidth, 0});
        best->cells[bestCell].width = cellWidth;
        best->cells[bestCell].id = id;
    } else {
        x = best->end();
        best->cells.push_back({x, cellWidth, id});
    }
    // On an empty page a 100 x 50 picture takes a 104 x 54 cell and gets offset (2, 2). A 60 x 40
    // one then shares that shelf from x = 104 and gets (106, 2).
    slot.page = page.id;
    slot.x = x + kGutter;
    slot.y = best->y + kGutter;
    slot.linear = page.linear;
    return true;
}

// The pictures of one filter and the new one `id`, laid out afresh tallest first. Taken only when
// that needs no more pages than there are now; the pages left behind are dropped at reclaim.
bool TexturePages::repack(std::uint32_t id, int width, int height, bool linear) {
    struct Item {
        std::uint32_t id;
        int width, height;
    };
    std::vector<Item> items;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const auto entryId = static_cast<std::uint32_t>(i + 1);
        // The entry being placed is skipped, because after a size change its slot still holds the
        // old size. It joins below with the new one.
        if (e.live && entryId != id && e.slot.page != 0 && e.slot.linear == linear)
            items.push_back({entryId, e.slot.width, e.slot.height});
    }
    if (items.empty()) return false;
    items.push_back({id, width, height});
    // With the tallest first, no later picture finds a shelf too low for it.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.height != b.height ? a.height > b.height : a.width > b.width;
    });
    const auto current = static_cast<std::size_t>(
        std::count_if(pages_.begin(), pages_.end(), [&](const Page& p) { return !p.retired && p.linear == linear; }));

    // Worked out in locals, so that giving up leaves pages_ and entries_ untouched. Page ids are
    // provisional here, counted from 1, and are exchanged for real ones below.
    std::vector<Page> fresh;
    std::vector<Slot> slots(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int cw = items[i].width + 2 * kGutter, ch = items[i].height + 2 * kGutter;
        bool placed = false;
        for (Page& page : fresh)
            if ((placed = fit(page, pageSize_, items[i].id, cw, ch, slots[i]))) break;
        if (!placed) {
            if (fresh.size() == current) return false;  // no better than a page more
            fresh.push_back(Page{static_cast<std::uint32_t>(fresh.size() + 1), linear, false, {}});
            fit(fresh.back(), pageSize_, items[i].id, cw, ch, slots[i]);
        }
    }

    // Has to come before the fresh pages are added, or they would be retired as well.
    for (Page& page : pages_)
        if (page.linear == linear) page.retired = true;
    std::vector<std::uint32_t> ids(fresh.size());
    for (std::size_t p = 0; p < fresh.size(); ++p) {
        ids[p] = ++lastPage_;
        fresh[p].id = ids[p];
        pages_.push_back(std::move(fresh[p]));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        Entry& e = entries_[items[i].id - 1];
        e.slot = slots[i];
        e.slot.page = ids[slots[i].page - 1];
        e.slot.width = items[i].width;
        e.slot.height = items[i].height;
        e.moved = true;
    }
    return true;
}

TexturePages::Page& TexturePages::openPage(bool linear) {
    pages_.push_back(Page{++lastPage_, linear, false, {}});
    return pages_.back();
}

// Stored as the corner of the cell, without the gutter: offset (106, 2) becomes x = 104 on the
// shelf at y = 0, which is what freeCell() searches for.
void TexturePages::vacate(const Slot& slot) {
    vacated_.push_back({slot.page, slot.y - kGutter, slot.x - kGutter});
}

// Frees a cell, joins it with free neighbours, and gives back the free end of the shelf and the
// empty shelves at the bottom of the page.
void TexturePages::freeCell(Page& page, const Vacated& place) {
    auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(), [&](const Shelf& s) { return s.y == place.y; });
    if (shelf == page.shelves.end()) return;
    auto& cells = shelf->cells;
    auto cell = std::find_if(cells.begin(), cells.end(), [&](const Cell& c) { return c.x == place.x; });
    if (cell == cells.end()) return;
    cell->id = 0;
    // Joining on both sides keeps free cells from lying next to each other, so a single pop_back
    // below clears the end of the shelf.
    if (auto next = cell + 1; next != cells.end() && next->id == 0) {
        cell->width += next->width;
        cells.erase(next);
    }
    if (cell != cells.begin() && (cell - 1)->id == 0) {
        (cell - 1)->width += cell->width;
        cells.erase(cell);
    }
    // An empty shelf between others stays for fit() to fill again; only those at the end go, since
    // bottom() follows the last shelf.
    if (!cells.empty() && cells.back().id == 0) cells.pop_back();
    while (!page.shelves.empty() && page.shelves.back().cells.empty()) page.shelves.pop_back();
}

}  // namespace eng
