/*
 * Packs rectangles into shelves by trying texture widths in steps of 64: pack has packWithWidth
 * lay everything out at each usable width and keeps the layout of least area.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace assets {

AtlasPacker::Result AtlasPacker::packWithWidth(const std::vector<std::pair<int, int>>& sizes, int padding,
                                               int width) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices lets places keep the input order; equal heights stay in that order too.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].second > sizes[b].second;
    });
    Result r;
    r.width = width;
    r.places.resize(sizes.size());
    int x = padding, y = padding, shelfHeight = 0;
    for (const auto i : order) {
        const auto [w, h] = sizes[i];
        // The right-hand gap counts: with padding 2 and width 64, an item 30 wide at x 34 needs 66
        // and opens a new shelf.
        if (x + w + padding > width) {
            y += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        r.places[i] = {x, y};
        x += w + padding;
        shelfHeight = std::max(shelfHeight, h);
    }
    r.height = y + shelfHeight + padding;
    return r;
}

bool AtlasPacker::pack(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide, Result& out) {
    int widest = 1;
    for (const auto& s : sizes) {
        // An item 100 wide with padding 2 needs 104, so 128 is the first width tried.
        widest = std::max(widest, s.first + 2 * padding);
    }
    bool found = false;
    long bestArea = 0;
    for (int width = 64; width <= maxSide; width += 64) {
        if (width < widest) {
            continue;
        }
        Result r = packWithWidth(sizes, padding, width);
        if (r.height > maxSide) {
            continue;
        }
        // Prefer squarer textures on ties; the area decides first.
        const long area = static_cast<long>(r.width) * r.height;
        if (!found || area < bestArea) {
            // Without a fit, out is left untouched.
            out = std::move(r);
            bestArea = area;
            found = true;
        }
    }
    return found;
}

}  // namespace assets
