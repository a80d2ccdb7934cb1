/*
 * Parses each embedded model text and checks that its layers and input size fit the role its index
 * stands for.
 */
#include <string>

#include <gtest/gtest.h>

#include "cards/EmbeddedModels.h"
#include "fdeep/fdeep.h"

namespace {

TEST(EmbeddedModels, EveryTextLoadsWithTheShapeOfItsRole) {
    // Indexed by the same number as the texts, so a new or moved model needs its row at the same
    // place here.
    const char* const shapes[EmbeddedModels::Count] = {
        "260 -> 83 sigmoid -> 1 sigmoid", "104 -> 35 sigmoid -> 1 sigmoid", "260 -> 83 sigmoid -> 1 sigmoid",
        "52 -> 13 relu -> 1 linear",      "260 -> 83 sigmoid -> 1 sigmoid", "104 -> 35 sigmoid -> 1 sigmoid",
        "260 -> 83 relu -> 1 relu",       "52 -> 13 relu -> 1 linear",
    };
    for (int i = 0; i < EmbeddedModels::Count; ++i) {
        SCOPED_TRACE(EmbeddedModels::name(i));
        const std::string text = EmbeddedModels::text(i);
        // A text that cannot be parsed throws, which ends the test at the model named by the
        // trace.
        ASSERT_NO_THROW({
            const fdeep::model m = fdeep::read_model_from_string(text, true, [](const std::string&) {}, 0.0001f);
            EXPECT_EQ(m.describe(), shapes[i]);
            EXPECT_EQ(m.get_input_shapes().front().volume(), EmbeddedModels::inputSize(i));
        });
        EXPECT_EQ(text.find("\"tests\""), std::string::npos);
    }
    // The two moon-shot checks share a shape but not their weights.
    EXPECT_NE(EmbeddedModels::text(EmbeddedModels::MoonShotCheck), EmbeddedModels::text(EmbeddedModels::MoonShotCheckNew));
    // Count is one past the last valid index, so this asks for a text out of range.
    EXPECT_EQ(EmbeddedModels::text(EmbeddedModels::Count), "");
}

}  // namespace
