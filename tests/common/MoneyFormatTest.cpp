/*
 * Pins down how amounts of money become text and how large that text may be drawn. The first two
 * tests compare tables of amounts with the exact strings of the grouped and the short form. The
 * font search is then driven by small width functions in place of a real font, so its steps can be
 * worked out by hand. The fixture at the end repeats the search with a font file copied into the
 * data directory, and its tests are skipped when that font is missing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "Common/moneyFormat.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

TEST(MoneyFormat, GroupedForm) {
    // Below 1e9 the amount is rounded to a whole number, so 12.7 gives "13". From 1e9 on it is
    // shown in thousands, and there the rest is cut off: 1234567890 is 1234567.89 thousands and
    // reads "1,234,567K".
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {12.7, "13"},
        {-2500, "-2,500"},
        {1e9 - 1, "999,999,999"},
        {1e9, "1,000,000K"},
        {1234567890, "1,234,567K"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(moneyFormat::money(amount), text) << amount;
        EXPECT_EQ(moneyFormat::FormatWithCommas(amount), text) << amount;
    }
    EXPECT_EQ(moneyFormat::FormatWithCommas(1500000), "1,500,000");
}

TEST(MoneyFormat, ShortForm) {
    // Below 1000 the fraction is cut, so 999.9 stays "999". Above that one decimal is kept by
    // rounding, after the unit has been chosen: 999999 is 999.999 thousands and reads "1000K", not
    // "1M".
    const std::pair<double, const char*> cases[] = {
        {999, "999"},      {999.9, "999"},   {-5, "-5"},          {0, "0"},
        {1000, "1K"},      {1500, "1.5K"},   {12345, "12.3K"},    {100000, "100K"},
        {999999, "1000K"}, {2.5e6, "2.5M"},  {1e9 - 1, "1000M"},  {1e9, "1B"},
        {2.5e12, "2.5T"},  {1e12, "1T"},     {-3e9, "-2147483648"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(moneyFormat::BytesToSize(amount), text) << amount;
}

TEST(MoneyFormat, FittingHalvesThenGrowsAndStaysBounded) {
    // A text 5 points wide per point of font size, in a box 110 wide: 22 fits exactly, so 21.
    auto proportional = [](int size) { return 5.f * size; };
    EXPECT_EQ(moneyFormat::fitFontSize(26, 110, proportional), 21);  // 26 -> 13 -> grows to 22
    EXPECT_EQ(moneyFormat::fitFontSize(10, 110, proportional), 21);  // grows from below
    EXPECT_EQ(moneyFormat::fitFontSize(22, 110, proportional), 21);  // equal at the start

    // A width of 50 stays below 110 at each size, so only a limit inside the search can end its
    // growing. The count of measurements shows that there is one.
    int measured = 0;
    auto stuck = [&](int) { ++measured; return 50.f; };  // never reaches the box
    EXPECT_GE(moneyFormat::fitFontSize(26, 110, stuck), 1);
    EXPECT_LT(measured, 1000);

    measured = 0;
    auto neverFits = [&](int) { ++measured; return 1000.f; };
    EXPECT_EQ(moneyFormat::fitFontSize(26, 110, neverFits), 1);
    EXPECT_LT(measured, 100);
    EXPECT_EQ(moneyFormat::fitFontSize(0, 110, neverFits), 1);
}

namespace {

class MoneyFontSize : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(dataDir() + "fonts");
        std::error_code error;
        // The copy takes the name the tests ask for. Passing an error_code keeps a missing source
        // from throwing, so the fixture can skip its tests instead of failing them.
        std::filesystem::copy_file(kSystemFont, dataDir() + "fonts/Lato-Black.woff", error);
        if (error) GTEST_SKIP() << "the Lato font (fonts-lato) is not installed";
        eng::FileUtils::getInstance()->addSearchPath(dataDir(), true);
    }
    static float widthAt(const std::string& text, int size) {
        return eng::Label::createWithTTF(text, "fonts/Lato-Black.woff", static_cast<float>(size))->getBoundingBox().size.width;
    }
    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
};

}  // namespace

TEST_F(MoneyFontSize, LongAmountsAreFittedToTheChipBox) {
    EXPECT_EQ(moneyFormat::moneyFontSize(9999999), 26);  // "9,999,999": nine characters, not measured
    for (double amount : {10000000.0, 999999999.0, 1e9, 1e12}) {
        const std::string text = moneyFormat::money(amount);
        const int size = moneyFormat::moneyFontSize(amount);
        EXPECT_EQ(size, moneyFormat::createLabelToFitWidth(text, 26, {110, 37}, "fonts/Lato-Black.woff"));
        // Together the two checks say that the size is the largest that fits: one point more
        // already reaches the 110 of the box.
        EXPECT_LT(widthAt(text, size), 110.f) << text;
        EXPECT_GE(widthAt(text, size + 1), 110.f) << text;
    }
}

TEST_F(MoneyFontSize, NothingToMeasureKeepsTheStartingSize) {
    EXPECT_EQ(moneyFormat::createLabelToFitWidth("", 26, {110, 37}, "fonts/Lato-Black.woff"), 26);
    EXPECT_EQ(moneyFormat::createLabelToFitWidth("1,000", 26, {110, 37}, "fonts/NoSuchFont.ttf"), 26);
}
