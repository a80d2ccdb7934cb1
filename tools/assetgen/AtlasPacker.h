#pragma once

#include <vector>

namespace assets {

// Places rectangles on one texture: shelves of similar height, tallest first, with a gap of
// transparent pixels so linear filtering never blends a neighbour into a frame's edge.
class AtlasPacker {
public:
    struct Placement {
        int x = 0, y = 0;
    };
    struct Result {
        int width = 0, height = 0;
        std::vector<Placement> places;  // same order as the sizes given
    };
    // sizes: (width, height) pairs in pixels. Tries a few texture widths and keeps the one
    // with the smallest area whose sides stay within maxSide; false when nothing fits.
    static bool pack(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide, Result& out);

private:
    static Result packWithWidth(const std::vector<std::pair<int, int>>& sizes, int padding, int width);
};

}  // namespace assets
