#pragma once
// The layout of textures shared in big square pages, so that sprites of different pictures can
// go out in one draw call. Pictures are laid on shelves (rows as tall as their tallest picture),
// one set of pages per filter mode, each with a gutter around it that the renderer fills with the
// picture's edge pixels, so that linear filtering at an edge samples what clamping would. Only
// the layout lives here; the renderers own the pixels. When a picture fits in no page, the
// pictures of its filter are laid out again, tallest first, if that needs fewer pages than a new
// one would make: pictures come in the order they are first drawn, and a tall sheet that comes
// late would otherwise land alone on a page of its own.
//
// A place a picture leaves (it moved, or its texture died) is reused only after reclaim(), which
// the renderer calls at the start of a frame: what the frame queued before still samples it.

#include <cstdint>
#include <vector>

namespace eng {

class ProgramState;
class Texture2D;

/// Which page each shared texture lies in, and where.
class TexturePages {
public:
    /// The side of a page, unless the GL renderer can make only smaller textures.
    static constexpr int kPageSize = 4096;
    /// Pixels around each picture, filled with its edge.
    static constexpr int kGutter = 2;

    /// Where a picture lies: its page (never 0) and the pixel offset of its top-left texel.
    struct Slot {
        std::uint32_t page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool linear = true;
    };
    /// The slot a texture has now, and whether its pixels must go up to it (placed or moved since
    /// the last call for it). No slot when the texture does not fit a page.
    struct Placement {
        const Slot* slot = nullptr;
        bool moved = false;
    };

    explicit TexturePages(int pageSize = kPageSize);

    int pageSize() const { return pageSize_; }

    /// Whether a submission of this texture and program is drawn from a page: textures with pixels
    /// under the standard program. A program of its own may compute with the uv, which must stay
    /// those of its texture.
    static bool takes(const Texture2D* texture, const ProgramState* program);

    /// The slot of the texture `id` names, placed for its size and filter when it has none or they
    /// changed. `id` is 0 for a texture not placed yet and is set here; it becomes 0 when the
    /// texture does not fit a page, or would take a quarter of one or more.
    Placement place(std::uint32_t& id, const Texture2D& texture);
    /// The texture `id` names is gone; its place is free after the next reclaim().
    void release(std::uint32_t id);
    /// Frees the places left since the last call and drops the pages left empty: their ids, so
    /// that the renderer deletes what it made for them.
    std::vector<std::uint32_t> reclaim();

    /// Pages in use (those waiting for reclaim() included).
    std::size_t pageCount() const { return pages_.size(); }

private:
    // A run of a shelf, [x, x + width), holding the entry `id` (0: free).
    struct Cell {
        int x = 0;
        int width = 0;
        std::uint32_t id = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        std::vector<Cell> cells;  // left to right, without gaps; the shelf is free to their right
        int end() const { return cells.empty() ? 0 : cells.back().x + cells.back().width; }
    };
    struct Page {
        std::uint32_t id = 0;
        bool linear = true;
        bool retired = false;  // its pictures were laid out again elsewhere: dropped at reclaim
        std::vector<Shelf> shelves;
        int bottom() const { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; }
    };
    struct Entry {
        Slot slot;
        bool live = false;
        bool moved = false;
    };
    // A place to free at the next reclaim: page, shelf top and cell left edge.
    struct Vacated {
        std::uint32_t page = 0;
        int y = 0;
        int x = 0;
    };

    std::uint32_t newEntry();
    bool allocate(std::uint32_t id, int width, int height, bool linear);
    static bool fit(Page& page, int pageSize, std::uint32_t id, int cellWidth, int cellHeight, Slot& slot);
    bool repack(std::uint32_t id, int width, int height, bool linear);
    Page& openPage(bool linear);
    void vacate(const Slot& slot);
    void freeCell(Page& page, const Vacated& place);

    int pageSize_;
    std::vector<Entry> entries_;  // by id - 1
    std::vector<std::uint32_t> freeIds_;
    std::vector<Page> pages_;
    std::vector<Vacated> vacated_;
    std::uint32_t lastPage_ = 0;
};

}  // namespace eng
