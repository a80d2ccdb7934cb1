/*
 * Checks that a network stored as JSON with base64 weights is read, verified, evaluated and
 * written correctly. A tiny 3-2-1 model is assembled as text, and its outputs are compared with a
 * plain recomputation from the same constants. Bad inputs are made by changing that good text in
 * one place, so a rejection can be traced to a single cause. The last test goes the other way,
 * writing a larger model and reading it back with its embedded test case.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fdeep/base64.h"
#include "fdeep/fdeep.h"
#include "fdeep/model_writer.h"

namespace {

using fdeep::float_vec;

// 3 inputs -> 2 relu -> 1 sigmoid, written out by hand in the stored format.
const float_vec kKernel1 = {0.5f, -1.0f, 2.0f, 0.25f, -0.75f, 1.5f};  // input-major
const float_vec kBias1 = {0.1f, -0.2f};
const float_vec kKernel2 = {1.0f, -2.0f};
const float_vec kBias2 = {0.3f};

// Recomputes the network without the library. The weight from input i to unit j is at i * 2 + j.
// For {1, 0, 1} the hidden sums are 0.1 + 0.5 - 0.75 = -0.15, cut to 0, and -0.2 - 1.0 + 1.5 =
// 0.3. Then z = 0.3 * -2 + 0.3 = -0.3, and the sigmoid gives about 0.4256.
float expected_output(const float_vec& x) {
    float hidden[2];
    for (int j = 0; j < 2; ++j) {
        float sum = kBias1[j];
        for (int i = 0; i < 3; ++i) sum += kKernel1[i * 2 + j] * x[i];
        hidden[j] = sum > 0 ? sum : 0;
    }
    const float z = hidden[0] * kKernel2[0] + hidden[1] * kKernel2[1] + kBias2[0];
    return 1.0f / (1.0f + std::exp(-z));
}

// The quotes are part of the result, so it can be placed in the JSON text as a complete value.
std::string b64(const float_vec& v) { return "\"" + fdeep::base64::encode_floats(v) + "\""; }

// Changes the first match only. A missing pattern fails the test, so a rejection case cannot
// quietly go on with the unchanged good text.
std::string replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Both arguments are pasted in as raw JSON. `kernel1_json` may be any value, which lets tests pass
// lists, numbers or broken base64. `extra` must be empty or whole members ending in a comma,
// because "trainable_params" follows directly.
std::string tiny_model(const std::string& kernel1_json = b64(kKernel1), const std::string& extra = "") {
    // The last bias is written as a list holding one text while the other weights are plain texts,
    // so even the unchanged model covers both stored forms.
    return R"({"architecture": {"class_name": "Model", "config": {"name": "model_1", "layers": [
  {"name": "input_1", "class_name": "InputLayer", "config": {"batch_input_shape": [null, 3], "name": "input_1"},
   "inbound_nodes": []},
  {"name": "dense_1", "class_name": "Dense", "config": {"name": "dense_1", "units": 2, "activation": "relu",
   "use_bias": true}, "inbound_nodes": [[["input_1", 0, 0, {}]]]},
  {"name": "dense_2", "class_name": "Dense", "config": {"name": "dense_2", "units": 1, "activation": "sigmoid",
   "use_bias": true}, "inbound_nodes": [[["dense_1", 0, 0, {}]]]}],
  "input_layers": [["input_1", 0, 0]], "output_layers": [["dense_2", 0, 0]]},
  "keras_version": "2.3.1", "backend": "tensorflow"},
 "hash": "abc", "image_data_format": "channels_last",
 "input_shapes": [[1, 1, 1, 1, 3]], "output_shapes": [[1, 1, 1, 1, 1]],)" +
           extra + R"(
 "trainable_params": {"dense_1": {"weights": )" +
           kernel1_json + R"(, "bias": )" + b64(kBias1) + R"(},
                      "dense_2": {"weights": )" +
           b64(kKernel2) + R"(, "bias": [)" + b64(kBias2) + R"(]}}})";
}

struct Captured {
    std::vector<std::string> lines;
    // The returned function holds a pointer to this object, so the object must stay in place for
    // as long as the logger is used.
    fdeep::logger sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// The features go along the last of the five dimensions, with the others 1, which is the form the
// model's input shape declares.
float predict_one(const fdeep::model& m, const float_vec& x) {
    const fdeep::tensor5s out = m.predict({fdeep::tensor5(fdeep::shape5(1, 1, 1, 1, x.size()), x)});
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].shape(), fdeep::shape5(1, 1, 1, 1, 1));
    return out[0].get(0);
}

TEST(ModelReader, EvaluatesHandMadeModelAsComputedByHand) {
    Captured log;
    const fdeep::model m = fdeep::read_model_from_string(tiny_model(), true, log.sink(), 0.0001f);
    ASSERT_TRUE(m.is_loaded());
    EXPECT_EQ(m.describe(), "3 -> 2 relu -> 1 sigmoid");
    // The inputs reach both sides of the relu: {1, 0, 1} and {0, 0, 0} each cut one hidden unit to
    // 0, while {0, 1, 1} and {1, 1, 1} let both through.
    for (const float_vec& x : {float_vec{1, 0, 1}, float_vec{0, 1, 1}, float_vec{0, 0, 0}, float_vec{1, 1, 1}})
        EXPECT_NEAR(predict_one(m, x), expected_output(x), 1e-6f);
    // Without embedded test cases the load says so and still succeeds.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("No test cases"), std::string::npos);
}

TEST(ModelReader, WeightsSplitIntoSeveralTextsReadAsOne) {
    const std::string whole = fdeep::base64::encode_floats(kKernel1);  // 24 bytes -> 32 characters
    // The cuts give pieces of 8, 20 and 4 characters. Each is a multiple of four, so each is
    // complete base64, but they hold 6, 15 and 3 bytes: floats run across the cuts, so the bytes
    // must be joined before they are turned into floats.
    const std::string pieces = "[\"" + whole.substr(0, 8) + "\", \"" + whole.substr(8, 20) + "\", \"" +
                               whole.substr(28) + "\"]";
    const fdeep::model m = fdeep::read_model_from_string(tiny_model(pieces), true, [](const std::string&) {}, 0.0001f);
    EXPECT_NEAR(predict_one(m, {1, 0, 1}), expected_output({1, 0, 1}), 1e-6f);
}

TEST(ModelReader, CopiesShareTheLoadedLayers) {
    fdeep::model copy;
    EXPECT_FALSE(copy.is_loaded());
    copy = fdeep::read_model_from_string(tiny_model(), false, [](const std::string&) {}, 0.0001f);
    const fdeep::model second = copy;
    // Exact equality is right here, since both objects run the same arithmetic on the same
    // weights.
    EXPECT_EQ(predict_one(second, {0, 1, 1}), predict_one(copy, {0, 1, 1}));
}

fdeep::tensor5 vec(const float_vec& v) { return fdeep::tensor5(fdeep::shape5(1, 1, 1, 1, v.size()), v); }

// Builds the "tests" member for tiny_model's `extra`, hence the trailing comma. The input is fixed
// at {1, 0, 1}, so the stored output has to be chosen for that input.
std::string test_cases(float stored_output) {
    return "\"tests\": [{\"inputs\": [{\"shape\": [1, 1, 1, 1, 3], \"values\": " + b64({1, 0, 1}) +
           "}], \"outputs\": [{\"shape\": [1, 1, 1, 1, 1], \"values\": " + b64({stored_output}) + "}]}],";
}

TEST(ModelReader, VerificationRunsEmbeddedTestCasesWithinTolerance) {
    const float truth = expected_output({1, 0, 1});
    Captured log;
    // An error of 0.00005 is half the tolerance and passes; the 0.001 used below is ten times the
    // tolerance and must make the load throw.
    EXPECT_NO_THROW(fdeep::read_model_from_string(tiny_model(b64(kKernel1), test_cases(truth + 0.00005f)), true,
                                                  log.sink(), 0.0001f));
    EXPECT_NE(log.lines.back().find("Verified 1"), std::string::npos);

    const std::string off = tiny_model(b64(kKernel1), test_cases(truth + 0.001f));
    EXPECT_THROW(fdeep::read_model_from_string(off, true, log.sink(), 0.0001f), fdeep::model_error);
    // Verification off: the stored outputs are not checked.
    EXPECT_NO_THROW(fdeep::read_model_from_string(off, false, log.sink(), 0.0001f));
}

TEST(ModelReader, RejectsMalformedTexts) {
    // The cases below are mostly this text with one thing changed, so whatever else they contain
    // is valid.
    const std::string good = tiny_model();
    struct Case {
        const char* what;
        std::string text;
    };
    // Some cases turn on sizes. The first kernel needs 3 * 2 = 6 weights, so 5 and 7 are refused.
    // "AAAAAAA=" is well-formed base64 but holds 5 bytes, which is no whole number of floats. The
    // NaN case has the right count and encoding, so only a check of the values themselves can
    // refuse it. The changed input shape says 4 while the input layer still says 3.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not JSON", "{\"architecture\": "},
        {"not an object", "[1, 2, 3]"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"no hash", replace(good, "\"hash\": \"abc\",", "")},
        {"hash not a text", replace(good, "\"hash\": \"abc\"", "\"hash\": 5")},
        {"channels first", replace(good, "channels_last", "channels_first")},
        {"unknown activation", replace(good, "\"relu\"", "\"softmax\"")},
        {"zero units", replace(good, "\"units\": 2", "\"units\": 0")},
        {"first layer not input", replace(good, "\"InputLayer\"", "\"Dense\"")},
        {"unsupported layer", replace(good, "\"class_name\": \"Dense\", \"config\": {\"name\": \"dense_2\"",
                                      "\"class_name\": \"Conv2D\", \"config\": {\"name\": \"dense_2\"")},
        {"broken chain", replace(good, "[[[\"dense_1\", 0, 0, {}]]]", "[[[\"input_1\", 0, 0, {}]]]")},
        {"output not last", replace(good, "[[\"dense_2\", 0, 0]]", "[[\"dense_1\", 0, 0]]")},
        {"input shape mismatch", replace(good, "[[1, 1, 1, 1, 3]]", "[[1, 1, 1, 1, 4]]")},
        {"input shape not five sizes", replace(good, "[[1, 1, 1, 1, 3]]", "[[1, 3]]")},
        {"two input shapes", replace(good, "[[1, 1, 1, 1, 3]]", "[[1, 1, 1, 1, 3], [1, 1, 1, 1, 3]]")},
        {"output shape mismatch", replace(good, "[[1, 1, 1, 1, 1]]", "[[1, 1, 1, 1, 2]]")},
        {"too few weights", tiny_model(b64({0.5f, -1.0f, 2.0f, 0.25f, -0.75f}))},
        {"too many weights", tiny_model(b64({0.5f, -1.0f, 2.0f, 0.25f, -0.75f, 1.5f, 1.0f}))},
        {"bad base64 character", tiny_model("\"AAAA*AAA\"")},
        {"bad base64 length", tiny_model("\"AAAAA\"")},
        {"padding inside", tiny_model("\"AA==AAAA\"")},
        {"bytes not floats", tiny_model("\"AAAAAAA=\"")},
        {"weights a number", tiny_model("1.5")},
        {"piece not a text", tiny_model("[\"AAAA\", 3]")},
        {"not finite", tiny_model(b64({0.5f, -1.0f, 2.0f, 0.25f, -0.75f, std::nanf("")}))},
        {"missing layer params", replace(good, "\"dense_1\": {", "\"dense_9\": {")},
        {"tests not a list", tiny_model(b64(kKernel1), "\"tests\": 3,")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Verification is on so that the malformed "tests" member is looked at too.
            fdeep::read_model_from_string(c.text, true, [](const std::string&) {}, 0.0001f);
            // Reached only when the reader did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const fdeep::model_error& e) {
            // Whatever the cause, the message has to say that the model text is at fault.
            EXPECT_NE(std::string(e.what()).find("model text"), std::string::npos) << e.what();
        }
    }
}

TEST(ModelReader, PredictRejectsInputsThatDoNotFit) {
    // The model itself is good, so the first four throws come from the inputs: none, two instead
    // of one, two features instead of three, and three values along the wrong dimension.
    const fdeep::model m = fdeep::read_model_from_string(tiny_model(), false, [](const std::string&) {}, 0.0001f);
    EXPECT_THROW(m.predict({}), fdeep::model_error);
    EXPECT_THROW(m.predict({vec({1, 0, 1}), vec({1, 0, 1})}), fdeep::model_error);
    EXPECT_THROW(m.predict({vec({1, 0})}), fdeep::model_error);
    // The volume is right, so comparing the number of values is not enough; the shape has to
    // match.
    EXPECT_THROW(m.predict({fdeep::tensor5(fdeep::shape5(1, 1, 1, 3, 1), float_vec{1, 0, 1})}), fdeep::model_error);
    // A default-made model has no layers and must refuse even an input that would fit the tiny
    // model.
    EXPECT_THROW(fdeep::model().predict({vec({1, 0, 1})}), fdeep::model_error);
}

TEST(ModelWriter, WrittenTextReadsBackWithItsTestCases) {
    // Wide enough that the weights span several 1024-character pieces.
    const std::size_t n = 300, hidden = 7;
    // Kernel and bias start empty and must be filled to units * inputs and units values before
    // writing.
    fdeep::model_writer::layer l1{hidden, fdeep::dense_layer::activation::sigmoid, {}, {}};
    // The sine gives small weights without a simple repeating pattern, so pieces joined in the
    // wrong order would change the result.
    for (std::size_t i = 0; i < n * hidden; ++i) l1.kernel.push_back(std::sin(static_cast<float>(i)) * 0.1f);
    for (std::size_t j = 0; j < hidden; ++j) l1.bias.push_back(0.01f * static_cast<float>(j));
    fdeep::model_writer::layer l2{1, fdeep::dense_layer::activation::linear, float_vec(hidden, 0.5f), {-0.25f}};
    float_vec x(n, 0.0f);
    for (std::size_t i = 0; i < n; i += 3) x[i] = 1.0f;
    // The output layer is linear, so the result is its bias plus 0.5 times each hidden sigmoid,
    // with no final squashing.
    float expected = l2.bias[0];
    for (std::size_t j = 0; j < hidden; ++j) {
        float z = l1.bias[j];
        // Same layout as in expected_output: all weights of one input lie together, so the step
        // from input to input is `hidden`.
        for (std::size_t i = 0; i < n; ++i) z += l1.kernel[i * hidden + j] * x[i];
        expected += 0.5f / (1.0f + std::exp(-z));
    }
    // The stored test case holds the output computed by hand above, so loading with verification
    // already compares the reader's model with it.
    const std::string text = fdeep::model_writer::write(n, {l1, l2}, {{vec(x), vec({expected})}});
    // The writer puts no space after the colon, unlike the handwritten text, and this search
    // depends on it.
    EXPECT_NE(text.find("\"keras_version\":\"2.3.1\""), std::string::npos);
    Captured log;
    const fdeep::model m = fdeep::read_model_from_string(text, true, log.sink(), 0.0001f);
    EXPECT_EQ(m.describe(), "300 -> 7 sigmoid -> 1 linear");
    EXPECT_NEAR(predict_one(m, x), expected, 1e-5f);
    EXPECT_NE(log.lines.back().find("Verified 1"), std::string::npos);
}

}  // namespace
