#include "fdeep/model.h"

#include <utility>

#include "fdeep/dense_layer.h"
#include "fdeep/model_error.h"

namespace fdeep {

model::model(shape5 input_shape, shape5 output_shape, std::vector<dense_layer> layers, std::string hash)
    : input_shape_(input_shape),
      output_shape_(output_shape),
      layers_(std::make_shared<const std::vector<dense_layer>>(std::move(layers))),
      hash_(std::move(hash)) {}

tensor5s model::predict(const tensor5s& inputs) const {
    if (!layers_) throw model_error("predict called on a model that is not loaded");
    if (inputs.size() != 1)
        throw model_error("the model takes 1 input tensor, got " + std::to_string(inputs.size()));
    if (!(inputs[0].shape() == input_shape_))
        throw model_error("input tensor has shape " + inputs[0].shape().to_string() +
                          ", the model expects " + input_shape_.to_string());
    const float_vec& in = inputs[0].values();
    Eigen::VectorXf activations =
        Eigen::Map<const Eigen::VectorXf>(in.data(), static_cast<Eigen::Index>(in.size()));
    for (const dense_layer& layer : *layers_) activations = layer.apply(activations);
    return {tensor5(output_shape_, float_vec(activations.data(), activations.data() + activations.size()))};
}

std::vector<shape5> model::get_input_shapes() const { return {input_shape_}; }

std::vector<shape5> model::get_output_shapes() const { return {output_shape_}; }

std::string model::describe() const {
    if (!layers_) return "(not loaded)";
    std::string text = std::to_string(input_shape_.volume());
    for (const dense_layer& layer : *layers_)
        text += " -> " + std::to_string(layer.units()) + " " + dense_layer::activation_name(layer.act());
    return text;
}

}  // namespace fdeep
