#pragma once

#include <string>
#include <vector>

#include "fdeep/shape5.h"

namespace fdeep {

using float_type = float;
using float_vec = std::vector<float_type>;

// A dense block of floats with a five-dimensional shape, stored with the last dimension
// varying fastest.
class tensor5 {
public:
    tensor5() = default;
    // Values beyond the shape's volume are dropped and missing ones read 0, so a tensor's
    // value count always equals its volume.
    tensor5(const shape5& shape, float_vec values);
    tensor5(const shape5& shape, float_type fill);

    const shape5& shape() const { return shape_; }
    const float_vec& values() const { return values_; }
    float_type get(std::size_t index) const { return values_[index]; }

private:
    shape5 shape_;
    float_vec values_;
};

using tensor5s = std::vector<tensor5>;

// The text form the network players parse their scores from: every value as its absolute
// value with four digits after the point (at least one digit before it) and a minus sign
// in front when negative, values of a dimension separated by ", ", one pair of square
// brackets per dimension.
std::string show_tensor5(const tensor5& tensor);
// The tensors' texts separated by ", " inside one more pair of brackets.
std::string show_tensor5s(const tensor5s& tensors);

}  // namespace fdeep
