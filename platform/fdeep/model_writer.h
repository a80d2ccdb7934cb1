#pragma once

#include <string>
#include <vector>

#include "fdeep/dense_layer.h"
#include "fdeep/tensor5.h"

namespace fdeep {

// Writes the model text that read_model_from_string reads: a Keras-style functional
// architecture ("input_1", "dense_1", ...), the parameters as base64 in pieces of 1024
// characters, and optional test cases. Used by the model trainer and by test fixtures.
class model_writer {
public:
    struct layer {
        std::size_t units = 0;
        dense_layer::activation act = dense_layer::activation::linear;
        float_vec kernel;  // input_size * units values, all outputs of the first input first
        float_vec bias;    // units values
    };
    struct test_case {
        tensor5 input;
        tensor5 output;
    };

    static std::string write(std::size_t input_size, const std::vector<layer>& layers,
                             const std::vector<test_case>& tests = {});
};

}  // namespace fdeep
