#pragma once

#include <functional>
#include <string>

#include "fdeep/model.h"

namespace fdeep {

// Receives the reader's progress lines, one line per call, without a line end.
using logger = std::function<void(const std::string&)>;

// Writes each line to standard output.
void cout_logger(const std::string& line);

// Reads a model text: a JSON object with "architecture" (an input layer followed by a chain
// of dense layers with sigmoid, relu or linear activation), "hash", "image_data_format"
// ("channels_last"), "input_shapes" and "output_shapes" (one five-dimensional shape each),
// "trainable_params" (per dense layer "weights" and "bias" as base64 little-endian floats,
// one string or a list of strings read as their concatenation) and optionally "tests"
// (a list of {"inputs": [tensor], "outputs": [tensor]}, each tensor {"shape": [...],
// "values": base64}). With `verify` the test cases run and every output must lie within
// `tolerance` of the stored one; a text without test cases is logged and accepted.
// Throws model_error with a message naming the first problem found.
model read_model_from_string(const std::string& text, bool verify = true, const logger& log = cout_logger,
                             float tolerance = 0.0001f);

}  // namespace fdeep
