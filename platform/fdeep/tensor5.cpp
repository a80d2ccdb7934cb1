#include "fdeep/tensor5.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace fdeep {

tensor5::tensor5(const shape5& shape, float_vec values) : shape_(shape), values_(std::move(values)) {
    values_.resize(shape_.volume(), 0.0f);
}

tensor5::tensor5(const shape5& shape, float_type fill) : shape_(shape), values_(shape.volume(), fill) {}

namespace {

std::string show_value(float_type value) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.4f", std::fabs(static_cast<double>(value)));
    // Appended rather than `"-" + std::string(digits)`: GCC 12 at -O3 reports a false -Wrestrict
    // on inlined string concatenation, which fails the build under -Werror.
    std::string text(value < 0 ? "-" : "");
    text += digits;
    return text;
}

// Writes the block of dimension `dim` that starts at value `offset`.
void show_block(const tensor5& tensor, std::size_t dim, std::size_t offset, std::string& out) {
    const shape5& shape = tensor.shape();
    std::size_t stride = 1;
    for (std::size_t d = dim + 1; d < 5; ++d) stride *= shape.dimension(d);
    out += '[';
    for (std::size_t i = 0; i < shape.dimension(dim); ++i) {
        if (i > 0) out += ", ";
        if (dim == 4)
            out += show_value(tensor.get(offset + i));
        else
            show_block(tensor, dim + 1, offset + i * stride, out);
    }
    out += ']';
}

}  // namespace

std::string show_tensor5(const tensor5& tensor) {
    std::string out;
    show_block(tensor, 0, 0, out);
    return out;
}

std::string show_tensor5s(const tensor5s& tensors) {
    std::string out = "[";
    for (std::size_t i = 0; i < tensors.size(); ++i) {
        if (i > 0) out += ", ";
        out += show_tensor5(tensors[i]);
    }
    return out + "]";
}

}  // namespace fdeep
