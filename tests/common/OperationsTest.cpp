/*
 * Checks the random draws and the text replacement of Operations. Ranges are sampled many times
 * and the values gathered in sets or tested one by one, so that stray values show up. The seed and
 * its source are static state shared by all callers, so tests that set them affect later draws.
 */
#include "Common/Operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

class OperationsTest : public ::testing::Test {
protected:
    // The seed test installs a source that captures a local counter by reference. Left in place,
    // it would be called after that counter is gone.
    void TearDown() override { Operations::setRandomSource(nullptr); }
};

TEST_F(OperationsTest, WholeNumbersCoverTheirRangeAndNothingElse) {
    std::set<int> seen;
    // If the six values are equally likely, 400 draws all but surely show each of them, so the
    // count below does not fail by chance.
    for (int i = 0; i < 400; ++i) {
        int v = Operations::getRandomNumber(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(Operations::getRandomNumber(3, 3), 3);
    // Reversed bounds are accepted and give the first one.
    EXPECT_EQ(Operations::getRandomNumber(9, 4), 9);
}

TEST_F(OperationsTest, RealFormStepsInWholeNumbersFromLow) {
    struct Case {
        float low, high;
        std::vector<float> values;
    };
    // Each value is the lower bound plus 0, 1, 2 and so on: 2.5 to 4.9 gives 2.5, 3.5 and 4.5,
    // while 7.2 to 7.9 leaves no room for a step. Reversed bounds give the lower bound's argument,
    // here 5.
    const Case cases[] = {
        {2.5f, 4.9f, {2.5f, 3.5f, 4.5f}},
        {7.2f, 7.9f, {7.2f}},
        {2.5f, 3.0f, {2.5f, 3.5f}},  // whole steps may pass the upper bound; callers rely on the steps
        {-3.5f, 2.0f, {-3.5f, -2.5f, -1.5f}},
        {5.f, 2.f, {5.f}},
    };
    for (const Case& c : cases) {
        std::set<float> seen;
        for (int i = 0; i < 300; ++i) seen.insert(Operations::getRandomNumber(c.low, c.high));
        EXPECT_EQ(seen, std::set<float>(c.values.begin(), c.values.end())) << c.low << ".." << c.high;
    }
    for (int i = 0; i < 200; ++i) {
        float v = Operations::getRandomNumber(5.f, 100.f);
        ASSERT_EQ(v, std::floor(v));
        ASSERT_GE(v, 5.f);
        ASSERT_LE(v, 100.f);
    }
}

TEST_F(OperationsTest, RealFormHandlesBoundsBeyondThirtyTwoBits) {
    // A rich player's chips: 32-bit truncation would wrap 5e9 below 3e9.
    for (int i = 0; i < 100; ++i) {
        // For example, 5e9 less 2^32 is 705,032,704, which the lower check would catch.
        float v = Operations::getRandomNumber(3e9f, 5e9f);
        ASSERT_GE(v, 3e9f);
        ASSERT_LE(v, 5e9f);
    }
}

TEST_F(OperationsTest, ASeedMakesEveryDrawReproducible) {
    // Whole and real draws alternate, so the seed has to govern both forms for two runs to match.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(Operations::getRandomNumber(0, 1000000)));
            values.push_back(Operations::getRandomNumber(0.f, 1e6f));
        }
        return values;
    };
    Operations::setRandomSeed(1234);
    auto first = draw();
    Operations::setRandomSeed(1234);
    EXPECT_EQ(draw(), first);
    Operations::setRandomSeed(1235);
    EXPECT_NE(draw(), first);

    int calls = 0;
    Operations::setRandomSource([&] { return static_cast<uint32_t>(++calls); });
    Operations::getRandomNumber(0, 9);
    Operations::getRandomNumber(0.f, 9.f);
    EXPECT_EQ(calls, 2) << "each draw takes one fresh seed";
}

TEST_F(OperationsTest, ReplaceAllReplacesEveryOccurrenceLeftToRight) {
    struct Case {
        const char *text, *from, *to, *result;
    };
    // Matches do not overlap: in "aaa" the first two letters become "b" and the last one stays. An
    // empty search text changes nothing, although it would match at each position.
    for (const Case& c : {Case{"game-1.plist", "1", "3", "game-3.plist"}, Case{"a1b1", "1", "3", "a3b3"},
                          Case{"aaa", "aa", "b", "ba"}, Case{"abc", "", "x", "abc"}, Case{"abc", "d", "x", "abc"},
                          Case{"1", "1", "", ""}}) {
        std::string text = c.text;
        Operations::replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text << " " << c.from;
    }
}

}  // namespace
