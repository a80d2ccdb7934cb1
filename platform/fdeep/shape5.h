#pragma once

#include <cstddef>
#include <string>

namespace fdeep {

// The five dimensions of a tensor, outermost first; a dense network's vectors use
// (1, 1, 1, 1, n), with n in the last dimension.
class shape5 {
public:
    shape5() = default;
    shape5(std::size_t size_dim_5, std::size_t size_dim_4, std::size_t height, std::size_t width,
           std::size_t depth);

    std::size_t volume() const;
    std::size_t dimension(std::size_t index) const;  // 0 is the outermost
    std::string to_string() const;                   // "[1, 1, 1, 1, 260]"

    bool operator==(const shape5& other) const = default;

    std::size_t size_dim_5_ = 0;
    std::size_t size_dim_4_ = 0;
    std::size_t height_ = 0;
    std::size_t width_ = 0;
    std::size_t depth_ = 0;
};

}  // namespace fdeep
