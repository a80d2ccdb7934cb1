/*
 * Holds five tensor dimensions and gives their product, access by index and a text form.
 */
#include "fdeep/shape5.h"

namespace fdeep {

shape5::shape5(std::size_t size_dim_5, std::size_t size_dim_4, std::size_t height,
               std::size_t width, std::size_t depth)
    : size_dim_5_(size_dim_5), size_dim_4_(size_dim_4), height_(height), width_(width),
      depth_(depth) {}

// One zero dimension makes the volume 0, as in a default-constructed shape; (1, 1, 1, 1, 260)
// gives 260.
std::size_t shape5::volume() const {
    return size_dim_5_ * size_dim_4_ * height_ * width_ * depth_;
}

std::size_t shape5::dimension(std::size_t index) const {
    switch (index) {
    case 0: return size_dim_5_;
    case 1: return size_dim_4_;
    case 2: return height_;
    case 3: return width_;
    case 4: return depth_;
    // An index past 4 reads as 0 rather than failing.
    default: return 0;
    }
}

std::string shape5::to_string() const {
    std::string text = "[";
    for (std::size_t i = 0; i < 5; ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(dimension(i));
    }
    return text + "]";
}

}  // namespace fdeep
