#pragma once

#include <string>
#include <vector>

#include "fdeep/fdeep.h"

// Hand-made network models for the player tests: their outputs are known exactly.
class ModelTexts {
public:
    // Every input gives `output`.
    static std::string constant(std::size_t inputs, float output);
    // output = bias + sum of weights[i] * input[i].
    static std::string linear(const std::vector<float>& weights, float bias = 0.0f);
    static fdeep::model load(const std::string& text);
};
