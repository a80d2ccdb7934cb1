#include "fdeep/dense_layer.h"

#include <cmath>
#include <utility>

namespace fdeep {

dense_layer::dense_layer(std::string name, std::size_t input_size, std::size_t units,
                         const float_vec& kernel, const float_vec& bias, activation act)
    : name_(std::move(name)),
      // The stored order (all outputs of one input, then the next input) is the
      // column-major layout of a units x inputs matrix.
      weights_(Eigen::Map<const Eigen::MatrixXf>(kernel.data(), static_cast<Eigen::Index>(units),
                                                 static_cast<Eigen::Index>(input_size))),
      bias_(Eigen::Map<const Eigen::VectorXf>(bias.data(), static_cast<Eigen::Index>(units))),
      activation_(act) {}

Eigen::VectorXf dense_layer::apply(const Eigen::VectorXf& in) const {
    Eigen::VectorXf out = weights_ * in + bias_;
    switch (activation_) {
    case activation::linear: break;
    case activation::relu: out = out.cwiseMax(0.0f); break;
    case activation::sigmoid:
        out = out.unaryExpr([](float x) { return 1.0f / (1.0f + std::exp(-x)); });
        break;
    }
    return out;
}

bool dense_layer::parse_activation(const std::string& text, activation& out) {
    for (activation act : {activation::linear, activation::relu, activation::sigmoid}) {
        if (text == activation_name(act)) {
            out = act;
            return true;
        }
    }
    return false;
}

const char* dense_layer::activation_name(activation act) {
    switch (act) {
    case activation::linear: return "linear";
    case activation::relu: return "relu";
    case activation::sigmoid: return "sigmoid";
    }
    return "linear";
}

}  // namespace fdeep
