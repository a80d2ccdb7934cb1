#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fdeep/tensor5.h"

namespace fdeep {

class dense_layer;

// A loaded feed-forward network of dense layers. Copies share the layers, so passing a
// model by value is cheap. A default-constructed model is empty (not loaded).
class model {
public:
    model() = default;
    model(shape5 input_shape, shape5 output_shape, std::vector<dense_layer> layers, std::string hash);

    bool is_loaded() const { return layers_ != nullptr; }

    // One input tensor of the input shape gives one output tensor of the output shape.
    // Throws model_error for an empty model or inputs of another count or shape.
    tensor5s predict(const tensor5s& inputs) const;

    std::vector<shape5> get_input_shapes() const;
    std::vector<shape5> get_output_shapes() const;
    const std::string& hash() const { return hash_; }
    // "260 -> 83 sigmoid -> 1 sigmoid"
    std::string describe() const;

private:
    shape5 input_shape_;
    shape5 output_shape_;
    std::shared_ptr<const std::vector<dense_layer>> layers_;
    std::string hash_;
};

}  // namespace fdeep
