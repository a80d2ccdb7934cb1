/*
 * Fixes the exact text that tensors are printed as and the exact bytes that weights are stored as.
 * The printing tests compare whole strings, so a change in brackets, separators or rounding shows
 * up. The base64 tests run known values in both directions and check that malformed text yields no
 * value instead of a partial one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fdeep/base64.h"
#include "fdeep/fdeep.h"

namespace {

fdeep::tensor5s one(float v) { return {fdeep::tensor5(fdeep::shape5(1, 1, 1, 1, 1), fdeep::float_vec{v})}; }

// Five bracket pairs belong to the tensor's dimensions and the sixth to the list around it. Values
// are rounded, not cut, so 12.34567 becomes 12.3457, and a tiny negative keeps its sign as
// -0.0000.
TEST(TensorText, ShowsFourDecimalsInOneBracketPairPerDimension) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0029f, "[[[[[[0.0029]]]]]]"},  {0.3501f, "[[[[[[0.3501]]]]]]"},   {0.96f, "[[[[[[0.9600]]]]]]"},
        {1.0f, "[[[[[[1.0000]]]]]]"},     {12.34567f, "[[[[[[12.3457]]]]]]"}, {-0.5f, "[[[[[[-0.5000]]]]]]"},
        {-3.25f, "[[[[[[-3.2500]]]]]]"},  {0.00004f, "[[[[[[0.0000]]]]]]"},   {0.0f, "[[[[[[0.0000]]]]]]"},
        {-0.00004f, "[[[[[[-0.0000]]]]]]"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(fdeep::show_tensor5s(one(value)), text) << value;
}

TEST(TensorText, SeparatesValuesAndTensors) {
    // The last dimension runs fastest: the first two values form the first inner row.
    const fdeep::tensor5 row(fdeep::shape5(1, 1, 1, 2, 2), fdeep::float_vec{0.1f, -0.2f, 0.3f, 0.4f});
    EXPECT_EQ(fdeep::show_tensor5(row), "[[[[[0.1000, -0.2000], [0.3000, 0.4000]]]]]");
    EXPECT_EQ(fdeep::show_tensor5s({row, one(1.0f)[0]}),
              "[[[[[[0.1000, -0.2000], [0.3000, 0.4000]]]]], [[[[[1.0000]]]]]]");
    EXPECT_EQ(fdeep::show_tensor5s({}), "[]");
}

TEST(TensorText, TensorHoldsExactlyItsVolume) {
    // The shape decides the size: missing values are filled with 0 and surplus ones are dropped.
    EXPECT_EQ(fdeep::tensor5(fdeep::shape5(1, 1, 1, 1, 3), fdeep::float_vec{1, 2}).values(), (fdeep::float_vec{1, 2, 0}));
    EXPECT_EQ(fdeep::tensor5(fdeep::shape5(1, 1, 1, 1, 1), fdeep::float_vec{1, 2}).values(), (fdeep::float_vec{1}));
}

TEST(Base64, DecodesLittleEndianFloats) {
    // 1.0f is 0x3F800000, stored as 00 00 80 3F.
    EXPECT_EQ(fdeep::base64::encode_floats({1.0f}), "AACAPw==");
    EXPECT_EQ(fdeep::base64::decode_floats("AACAPw==").value(), fdeep::float_vec{1.0f});
    EXPECT_EQ(fdeep::base64::decode_floats("AACAvwAAAD8=").value(), (fdeep::float_vec{-1.0f, 0.5f}));
    EXPECT_EQ(fdeep::base64::decode_floats("").value(), fdeep::float_vec{});
    // Compared exactly, because encoding keeps the bits of a float and rounds nothing.
    const fdeep::float_vec odd = {3.14159f, -2.5e-7f, 1e30f};
    EXPECT_EQ(fdeep::base64::decode_floats(fdeep::base64::encode_floats(odd)).value(), odd);
    // In turn: a length of 5, a length of 7, padding inside a group, a lone character that carries
    // only 6 bits, a space, and data after the padding.
    for (const char* bad : {"AACAP", "AACAPw=", "AAC=Pw==", "A===", "AACA Pw=", "AACAPw==AAAA"})
        EXPECT_FALSE(fdeep::base64::decode(bad).has_value()) << bad;
    EXPECT_EQ(fdeep::base64::decode("TWFu").value(), (std::vector<std::uint8_t>{'M', 'a', 'n'}));
    EXPECT_EQ(fdeep::base64::decode("TWE=").value(), (std::vector<std::uint8_t>{'M', 'a'}));
}

}  // namespace
