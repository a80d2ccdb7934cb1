#include "ModelTexts.h"

#include "fdeep/model_writer.h"

namespace {

using Act = fdeep::dense_layer::activation;

}  // namespace

std::string ModelTexts::constant(std::size_t inputs, float output) {
    return linear(std::vector<float>(inputs, 0.0f), output);
}

std::string ModelTexts::linear(const std::vector<float>& weights, float bias) {
    // One linear hidden unit carries the weighted sum; the output unit passes it on and adds the bias.
    return fdeep::model_writer::write(weights.size(),
                                      {{1, Act::linear, weights, {0.0f}}, {1, Act::linear, {1.0f}, {bias}}});
}

fdeep::model ModelTexts::load(const std::string& text) {
    return fdeep::read_model_from_string(text, false, [](const std::string&) {}, 0.0001f);
}
