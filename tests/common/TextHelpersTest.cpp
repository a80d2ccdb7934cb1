/*
 * Checks how seconds become clock text and how two string helpers treat ordinary, empty and
 * unusable input.
 */
#include <gtest/gtest.h>

#include "Common/stringhelper.h"
#include "Common/timeconversion.h"

TEST(TimeConversion, MinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* time;
        const char* hour;
    };
    // The two forms differ only in padding the minutes to two digits. Hours are not split off, so
    // 3600 seconds read "60:00" in both.
    const Case cases[] = {{0, "0:00", "00:00"},   {59, "0:59", "00:59"},   {125, "2:05", "02:05"},
                          {599, "9:59", "09:59"}, {600, "10:00", "10:00"}, {3600, "60:00", "60:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(timeconversion::convertToTimeFormat(c.seconds), c.time) << c.seconds;
        EXPECT_EQ(timeconversion::convertToHourFormat(c.seconds), c.hour) << c.seconds;
    }
}

TEST(StringHelper, EraseRemovesOnlyTheFirstOccurrence) {
    std::string text = "1.000.000";
    stringhelper::eraseSubStr(text, ".");
    EXPECT_EQ(text, "1000.000");
    stringhelper::eraseSubStr(text, "x");
    EXPECT_EQ(text, "1000.000");
    stringhelper::eraseSubStr(text, "");
    EXPECT_EQ(text, "1000.000");
}

TEST(StringHelper, SplitReadsNumbersAndRefusesOtherPieces) {
    EXPECT_EQ(stringhelper::splitString("3,10,-7", ','), (std::vector<int>{3, 10, -7}));
    EXPECT_EQ(stringhelper::splitString("42", ','), (std::vector<int>{42}));
    // A separator at the end adds no piece, but an empty piece in the middle refuses the whole
    // list. So does a piece that is no number or is too large for an int. The result is then
    // empty, just as for an empty text.
    EXPECT_EQ(stringhelper::splitString("1,2,", ','), (std::vector<int>{1, 2}));
    EXPECT_TRUE(stringhelper::splitString("", ',').empty());
    EXPECT_TRUE(stringhelper::splitString("1,x,3", ',').empty());
    EXPECT_TRUE(stringhelper::splitString("1,,3", ',').empty());
    EXPECT_TRUE(stringhelper::splitString("99999999999", ',').empty());
}
