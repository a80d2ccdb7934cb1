#include "fdeep/model_reader.h"

#include <cmath>
#include <iostream>
#include <optional>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "fdeep/base64.h"
#include "fdeep/dense_layer.h"
#include "fdeep/model_error.h"

namespace fdeep {

void cout_logger(const std::string& line) { std::cout << line << std::endl; }

namespace {

using Json = rapidjson::Value;

[[noreturn]] void fail(const std::string& message) { throw model_error("model text: " + message); }

const Json& member(const Json& object, const char* key, const std::string& where) {
    if (!object.IsObject()) fail(where + " is not an object");
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) fail(where + " has no \"" + key + "\"");
    return it->value;
}

std::string string_member(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    if (!value.IsString()) fail(where + " \"" + key + "\" is not a text");
    return value.GetString();
}

shape5 read_shape(const Json& value, const std::string& where) {
    if (!value.IsArray() || value.Size() != 5) fail(where + " is not a list of five sizes");
    std::size_t dims[5];
    for (rapidjson::SizeType i = 0; i < 5; ++i) {
        if (!value[i].IsUint() || value[i].GetUint() == 0) fail(where + " holds a size that is not a positive whole number");
        dims[i] = value[i].GetUint();
    }
    return shape5(dims[0], dims[1], dims[2], dims[3], dims[4]);
}

shape5 read_single_shape(const Json& root, const char* key) {
    const Json& list = member(root, key, "the model");
    if (!list.IsArray() || list.Size() != 1) fail(std::string("\"") + key + "\" must hold exactly one shape");
    return read_shape(list[0], std::string("\"") + key + "\"");
}

// One text or a list of texts, decoded as their concatenation.
float_vec read_floats(const Json& value, std::size_t expected, const std::string& where) {
    std::string text;
    if (value.IsString()) {
        text = value.GetString();
    } else if (value.IsArray()) {
        for (const Json& piece : value.GetArray()) {
            if (!piece.IsString()) fail(where + " holds a piece that is not a text");
            text += piece.GetString();
        }
    } else {
        fail(where + " is neither a text nor a list of texts");
    }
    std::optional<float_vec> values = base64::decode_floats(text);
    if (!values) fail(where + " is not base64 of 32-bit floats");
    if (values->size() != expected)
        fail(where + " holds " + std::to_string(values->size()) + " values, expected " + std::to_string(expected));
    for (float v : *values)
        if (!std::isfinite(v)) fail(where + " holds a value that is not a finite number");
    return *values;
}

// The name of the layer a layer takes its input from (Keras' "inbound_nodes").
std::string inbound_name(const Json& layer, const std::string& where) {
    const Json& nodes = member(layer, "inbound_nodes", where);
    if (nodes.IsArray() && nodes.Size() == 1 && nodes[0].IsArray() && nodes[0].Size() == 1 &&
        nodes[0][0].IsArray() && nodes[0][0].Size() >= 1 && nodes[0][0][0].IsString())
        return nodes[0][0][0].GetString();
    fail(where + " must take exactly one input");
}

struct layer_spec {
    std::string name;
    std::size_t units;
    bool use_bias;
    dense_layer::activation act;
};

struct architecture {
    std::size_t input_size;
    std::vector<layer_spec> layers;
};

architecture read_architecture(const Json& root) {
    const Json& config = member(member(root, "architecture", "the model"), "config", "\"architecture\"");
    const Json& layers = member(config, "layers", "the architecture's config");
    if (!layers.IsArray() || layers.Size() < 2) fail("the architecture needs an input layer and at least one dense layer");

    architecture arch{};
    const Json& input = layers[0];
    if (string_member(input, "class_name", "the first layer") != "InputLayer") fail("the first layer is not an input layer");
    const Json& batch_shape = member(member(input, "config", "the input layer"), "batch_input_shape", "the input layer's config");
    if (!batch_shape.IsArray() || batch_shape.Size() != 2 || !batch_shape[0].IsNull() || !batch_shape[1].IsUint() ||
        batch_shape[1].GetUint() == 0)
        fail("the input layer's batch_input_shape must be [null, n] with n > 0");
    arch.input_size = batch_shape[1].GetUint();

    std::string previous = string_member(input, "name", "the input layer");
    for (rapidjson::SizeType i = 1; i < layers.Size(); ++i) {
        const Json& layer = layers[i];
        const std::string where = "layer " + std::to_string(i);
        const std::string name = string_member(layer, "name", where);
        if (string_member(layer, "class_name", where) != "Dense") fail(where + " (" + name + ") is not a dense layer");
        if (inbound_name(layer, where) != previous) fail(where + " (" + name + ") does not follow " + previous);
        const Json& layer_config = member(layer, "config", where);
        const Json& units = member(layer_config, "units", where);
        if (!units.IsUint() || units.GetUint() == 0) fail(where + " (" + name + ") has no positive unit count");
        layer_spec spec{name, units.GetUint(), true, dense_layer::activation::linear};
        if (!dense_layer::parse_activation(string_member(layer_config, "activation", where), spec.act))
            fail(where + " (" + name + ") has an activation other than sigmoid, relu or linear");
        if (auto bias = layer_config.FindMember("use_bias"); bias != layer_config.MemberEnd()) {
            if (!bias->value.IsBool()) fail(where + " (" + name + ") \"use_bias\" is not true or false");
            spec.use_bias = bias->value.GetBool();
        }
        arch.layers.push_back(spec);
        previous = name;
    }

    if (auto outputs = config.FindMember("output_layers"); outputs != config.MemberEnd()) {
        const Json& list = outputs->value;
        if (!list.IsArray() || list.Size() != 1 || !list[0].IsArray() || list[0].Size() < 1 || !list[0][0].IsString() ||
            previous != list[0][0].GetString())
            fail("the output layer must be the last dense layer");
    }
    return arch;
}

tensor5 read_tensor(const Json& value, const std::string& where) {
    const shape5 shape = read_shape(member(value, "shape", where), where + " shape");
    return tensor5(shape, read_floats(member(value, "values", where), shape.volume(), where + " values"));
}

tensor5s read_tensors(const Json& test, const char* key, const std::string& where) {
    const Json& list = member(test, key, where);
    if (!list.IsArray()) fail(where + " \"" + key + "\" is not a list");
    tensor5s tensors;
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i)
        tensors.push_back(read_tensor(list[i], where + " " + key + " " + std::to_string(i)));
    return tensors;
}

void run_tests(const model& loaded, const Json& root, const logger& log, float tolerance) {
    auto tests = root.FindMember("tests");
    if (tests != root.MemberEnd() && !tests->value.IsArray()) fail("\"tests\" is not a list");
    if (tests == root.MemberEnd() || tests->value.Empty()) {
        log("No test cases in the model text; it is used without verification.");
        return;
    }
    const Json& list = tests->value;
    for (rapidjson::SizeType t = 0; t < list.Size(); ++t) {
        const std::string where = "test case " + std::to_string(t);
        const tensor5s inputs = read_tensors(list[t], "inputs", where);
        const tensor5s expected = read_tensors(list[t], "outputs", where);
        tensor5s got;
        try {
            got = loaded.predict(inputs);
        } catch (const model_error& e) {
            fail(where + ": " + e.what());
        }
        if (got.size() != expected.size() || !(got[0].shape() == expected[0].shape()))
            fail(where + ": the expected outputs do not have the model's output shape");
        for (std::size_t i = 0; i < got[0].values().size(); ++i) {
            const float diff = std::fabs(got[0].get(i) - expected[0].get(i));
            if (!(diff <= tolerance))
                fail(where + ": output " + std::to_string(i) + " is " + std::to_string(got[0].get(i)) + ", expected " +
                     std::to_string(expected[0].get(i)) + " within " + std::to_string(tolerance));
        }
    }
    log("Verified " + std::to_string(list.Size()) + " test case(s).");
}

}  // namespace

model read_model_from_string(const std::string& text, bool verify, const logger& log, float tolerance) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError())
        fail(std::string("not valid JSON at offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
             rapidjson::GetParseError_En(doc.GetParseError()));
    if (!doc.IsObject()) fail("not a JSON object");

    const std::string hash = string_member(doc, "hash", "the model");
    if (string_member(doc, "image_data_format", "the model") != "channels_last")
        fail("\"image_data_format\" must be \"channels_last\"");
    const architecture arch = read_architecture(doc);
    const shape5 input_shape = read_single_shape(doc, "input_shapes");
    const shape5 output_shape = read_single_shape(doc, "output_shapes");
    if (!(input_shape == shape5(1, 1, 1, 1, arch.input_size)))
        fail("\"input_shapes\" " + input_shape.to_string() + " does not match the input layer's " +
             std::to_string(arch.input_size) + " values");
    if (!(output_shape == shape5(1, 1, 1, 1, arch.layers.back().units)))
        fail("\"output_shapes\" " + output_shape.to_string() + " does not match the last layer's " +
             std::to_string(arch.layers.back().units) + " units");

    const Json& params = member(doc, "trainable_params", "the model");
    std::vector<dense_layer> layers;
    std::size_t inputs = arch.input_size;
    for (const layer_spec& spec : arch.layers) {
        const std::string where = "\"trainable_params\" of " + spec.name;
        const Json& layer_params = member(params, spec.name.c_str(), "\"trainable_params\"");
        const float_vec kernel = read_floats(member(layer_params, "weights", where), inputs * spec.units, where + " weights");
        const float_vec bias = spec.use_bias ? read_floats(member(layer_params, "bias", where), spec.units, where + " bias")
                                             : float_vec(spec.units, 0.0f);
        layers.emplace_back(spec.name, inputs, spec.units, kernel, bias, spec.act);
        inputs = spec.units;
    }

    model loaded(input_shape, output_shape, std::move(layers), hash);
    log("Loaded model " + loaded.describe() + ".");
    if (verify) run_tests(loaded, doc, log, tolerance);
    return loaded;
}

}  // namespace fdeep
