#pragma once

#include <string>

#include <Eigen/Core>

#include "fdeep/tensor5.h"

namespace fdeep {

// One fully connected layer: out = activation(weights * in + bias).
class dense_layer {
public:
    enum class activation { linear, relu, sigmoid };

    // `kernel` holds input_size * units values in the stored order, all outputs of the
    // first input first; `bias` holds `units` values.
    dense_layer(std::string name, std::size_t input_size, std::size_t units, const float_vec& kernel,
                const float_vec& bias, activation act);

    const std::string& name() const { return name_; }
    std::size_t input_size() const { return static_cast<std::size_t>(weights_.cols()); }
    std::size_t units() const { return static_cast<std::size_t>(weights_.rows()); }
    activation act() const { return activation_; }

    Eigen::VectorXf apply(const Eigen::VectorXf& in) const;

    // "sigmoid", "relu", "linear"; false for any other name.
    static bool parse_activation(const std::string& text, activation& out);
    static const char* activation_name(activation act);

private:
    std::string name_;
    Eigen::MatrixXf weights_;  // units x input_size
    Eigen::VectorXf bias_;
    activation activation_;
};

}  // namespace fdeep
