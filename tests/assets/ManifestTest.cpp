// The manifest reader: name expansion and the mistakes it must refuse.
#include <gtest/gtest.h>

#include "Manifest.h"

namespace {

using assets::Manifest;

// The rightmost group varies fastest, as in nested loops: both values of {1-2} come out before the
// first group moves on. The full list is compared, so a change of order fails as surely as a
// missing name.
TEST(Manifest, ExpandsRangesAndChoicesInOrder) {
    std::vector<Manifest::Expansion> out;
    std::string error;
    ASSERT_TRUE(Manifest::expand("{2,10,ace}_of_{1-2}.png", out, error)) << error;
    std::vector<std::string> names;
    for (const auto& e : out) names.push_back(e.text);
    EXPECT_EQ(names, (std::vector<std::string>{"2_of_1.png", "2_of_2.png", "10_of_1.png", "10_of_2.png",
                                               "ace_of_1.png", "ace_of_2.png"}));
    // Entry 3 is 10_of_2.png (second choice, second number), and its values hold one string for
    // each brace group, from left to right.
    EXPECT_EQ(out[3].values, (std::vector<std::string>{"10", "2"}));
}

// One sheet heading with a range yields two sheets, and the second must own its own copy of the
// rows. In cards_2 the row for b.png turns %1 into "b", the row's choice, and %s into "2", the
// sheet's choice. Exactly two arguments also proves that the trailing # comment was dropped.
TEST(Manifest, FillsPlaceholdersAndCopiesAlternativeSheets) {
    Manifest m;
    std::string error;
    ASSERT_TRUE(m.parse("sheet cards_{1-2}\n"
                        "{a,b}.png 10 20 suit %1 %s  # comment\n"
                        "files\n"
                        "bg{1-2}.jpg 4 4 felt %1\n",
                        "test", error))
        << error;
    ASSERT_EQ(m.sheets().size(), 2u);
    const auto* second = m.findSheet("cards_2");
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->frames.size(), 2u);
    EXPECT_EQ(second->frames[1].name, "b.png");
    EXPECT_EQ(second->frames[1].args, (std::vector<std::string>{"b", "2"}));
    EXPECT_DOUBLE_EQ(second->frames[1].height, 20);
    ASSERT_EQ(m.files().size(), 2u);
    EXPECT_EQ(m.files()[1].name, "bg2.jpg");
    EXPECT_EQ(m.files()[1].args, (std::vector<std::string>{"2"}));
}

// Each case pairs a table with a fragment its error must contain, so the rest of the wording may
// change freely. A new Manifest and error string for each case keep one refusal from influencing
// the next.
TEST(Manifest, RefusesBrokenTables) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"a.png 10 10 coin\n", "before any"},
        {"sheet s\na.png 10 coin\n", "expected"},
        {"sheet s\na.png 0 10 coin\n", "bad width"},
        {"sheet s\na.png 10 x coin\n", "bad height"},
        {"sheet s\na{1-.png 10 10 coin\n", "unclosed"},
        {"sheet s\na{3-1}.png 10 10 coin\n", "bad range"},
        {"sheet s\na.png 10 10 coin\nsheet t\na.png 10 10 coin\n", "already in sheet s"},
        {"sheet s\nsheet s\n", "listed twice"},
        {"files\nx.png 1 1 coin\nx.png 1 1 coin\n", "listed twice"},
    };
    for (const auto& c : cases) {
        Manifest m;
        std::string error;
        EXPECT_FALSE(m.parse(c.text, "t", error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
