/*
 * Builds the JSON model text in one forward pass over a rapidjson writer: architecture, shapes,
 * optional test cases, parameters, then the hash. The write_ helpers share nothing but the writer
 * passed to them, and each emits one complete JSON value, so the caller must already have written
 * the key or opened the array it belongs to. Layers carry no names in the input. The architecture
 * and the parameter section both derive them from the layer's position, which is what ties weights
 * to layers.
 */
#include "fdeep/model_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "fdeep/base64.h"

namespace fdeep {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// A multiple of 4, so a full piece ends on a base64 group: 1024 characters hold 768 bytes, or 192
// floats.
constexpr std::size_t kPieceLength = 1024;

// Encodes the whole vector first and cuts the text afterwards, so a reader has to join the pieces
// in order. 300 floats are 1200 bytes or 1600 characters, written as pieces of 1024 and 576.
void write_floats(Writer& w, const float_vec& values) {
    const std::string text = base64::encode_floats(values);
    w.StartArray();
    for (std::size_t i = 0; i < text.size(); i += kPieceLength) {
        const std::string piece = text.substr(i, kPieceLength);
        w.String(piece.c_str(), static_cast<rapidjson::SizeType>(piece.size()));
    }
    w.EndArray();
}

void write_shape(Writer& w, const shape5& shape) {
    w.StartArray();
    for (std::size_t i = 0; i < 5; ++i) w.Uint64(shape.dimension(i));
    w.EndArray();
}

void write_tensor(Writer& w, const tensor5& tensor) {
    w.StartObject();
    w.Key("shape");
    write_shape(w, tensor.shape());
    w.Key("values");
    write_floats(w, tensor.values());
    w.EndObject();
}

// Turns a zero-based position into a one-based name: 0 gives "dense_1".
std::string layer_name(std::size_t i) { return "dense_" + std::to_string(i + 1); }

// Emits [[[from, 0, 0, {}]]], the Keras nesting of nodes, then connections, then one connection as
// layer name, node index, tensor index and arguments.
void write_inbound(Writer& w, const std::string& from) {
    w.StartArray();
    w.StartArray();
    w.StartArray();
    w.String(from.c_str());
    w.Int(0);
    w.Int(0);
    w.StartObject();
    w.EndObject();
    w.EndArray();
    w.EndArray();
    w.EndArray();
}

void write_architecture(Writer& w, std::size_t input_size, const std::vector<model_writer::layer>& layers) {
    w.StartObject();
    w.Key("class_name");
    w.String("Model");
    w.Key("config");
    w.StartObject();
    w.Key("name");
    w.String("model_1");
    w.Key("layers");
    w.StartArray();

    w.StartObject();
    w.Key("name");
    w.String("input_1");
    w.Key("class_name");
    w.String("InputLayer");
    w.Key("config");
    w.StartObject();
    w.Key("batch_input_shape");
    w.StartArray();
    // Null leaves the batch size open, so the shape reads [null, input_size].
    w.Null();
    w.Uint64(input_size);
    w.EndArray();
    w.Key("dtype");
    w.String("float32");
    w.Key("sparse");
    w.Bool(false);
    w.Key("name");
    w.String("input_1");
    w.EndObject();
    w.Key("inbound_nodes");
    w.StartArray();
    w.EndArray();
    w.EndObject();

    // Each layer names its predecessor as its only input. With two layers, dense_1 reads from
    // input_1 and dense_2 from dense_1.
    std::string previous = "input_1";
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string name = layer_name(i);
        w.StartObject();
        w.Key("name");
        w.String(name.c_str());
        w.Key("class_name");
        w.String("Dense");
        w.Key("config");
        w.StartObject();
        w.Key("name");
        w.String(name.c_str());
        w.Key("trainable");
        w.Bool(true);
        w.Key("dtype");
        w.String("float32");
        w.Key("units");
        w.Uint64(layers[i].units);
        w.Key("activation");
        w.String(dense_layer::activation_name(layers[i].act));
        // Constant because a bias is written for every layer below.
        w.Key("use_bias");
        w.Bool(true);
        w.EndObject();
        w.Key("inbound_nodes");
        write_inbound(w, previous);
        w.EndObject();
        previous = name;
    }
    w.EndArray();

    w.Key("input_layers");
    w.StartArray();
    w.StartArray();
    w.String("input_1");
    w.Int(0);
    w.Int(0);
    w.EndArray();
    w.EndArray();
    w.Key("output_layers");
    w.StartArray();
    w.StartArray();
    // After the loop this is the last dense layer's name, or "input_1" when there are no layers.
    w.String(previous.c_str());
    w.Int(0);
    w.Int(0);
    w.EndArray();
    w.EndArray();
    w.EndObject();
    w.Key("keras_version");
    w.String("2.3.1");
    w.Key("backend");
    w.String("tensorflow");
    w.EndObject();
}

// FNV-1a over the parameters, so two texts with the same hash hold the same weights.
std::string parameter_hash(const std::vector<model_writer::layer>& layers) {
    std::uint64_t h = 14695981039346656037ull;
    // Mixes each float's bit pattern, low byte first, so the result does not depend on the
    // machine's byte order: 1.0f has the bits 0x3f800000 and goes in as 00, 00, 80, 3f.
    auto mix = [&h](const float_vec& values) {
        for (float v : values) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            for (int k = 0; k < 4; ++k) h = (h ^ ((bits >> (8 * k)) & 0xffu)) * 1099511628211ull;
        }
    };
    // The order of layers, and kernel before bias, is part of the hash. Unit counts and
    // activations do not enter it.
    for (const auto& layer : layers) {
        mix(layer.kernel);
        mix(layer.bias);
    }
    // Sixteen hex digits, padded with leading zeros, and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace

std::string model_writer::write(std::size_t input_size, const std::vector<layer>& layers,
                                const std::vector<test_case>& tests) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("architecture");
    write_architecture(w, input_size, layers);
    w.Key("image_data_format");
    w.String("channels_last");
    w.Key("input_shapes");
    w.StartArray();
    write_shape(w, shape5(1, 1, 1, 1, input_size));
    w.EndArray();
    w.Key("output_shapes");
    w.StartArray();
    // The last layer's units are the model's output size. back() must not be called on an empty
    // vector, hence the check.
    write_shape(w, shape5(1, 1, 1, 1, layers.empty() ? 0 : layers.back().units));
    w.EndArray();
    // Without test cases the key is left out altogether rather than written as an empty list.
    if (!tests.empty()) {
        w.Key("tests");
        w.StartArray();
        for (const test_case& t : tests) {
            w.StartObject();
            w.Key("inputs");
            w.StartArray();
            write_tensor(w, t.input);
            w.EndArray();
            w.Key("outputs");
            w.StartArray();
            write_tensor(w, t.output);
            w.EndArray();
            w.EndObject();
        }
        w.EndArray();
    }
    w.Key("trainable_params");
    w.StartObject();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        w.Key(layer_name(i).c_str());
        w.StartObject();
        w.Key("weights");
        // With 2 inputs and 3 units the kernel has 6 values, the first 3 being the first input's
        // weights to each unit. The length is not checked here, so the caller must supply
        // input_size * units values.
        write_floats(w, layers[i].kernel);
        w.Key("bias");
        write_floats(w, layers[i].bias);
        w.EndObject();
    }
    w.EndObject();
    w.Key("hash");
    const std::string hash = parameter_hash(layers);
    w.String(hash.c_str());
    w.EndObject();
    return buffer.GetString();
}

}  // namespace fdeep
