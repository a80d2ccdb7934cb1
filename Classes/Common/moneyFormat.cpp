/*
 * Turns chip amounts into text and finds font sizes for them. Grouped text comes from the header's
 * template, while the short form divides by the largest threshold reached. For font sizes,
 * moneyFontSize hands long texts to createLabelToFitWidth, which supplies a label-measuring
 * function to the search in fitFontSize.
 */
#include "Common/moneyFormat.h"

#include <climits>
#include <cstdio>

#include "Common/Fonts.h"
#include "Common/stringhelper.h"
#include "engine/text/Label.h"

namespace {

// No chip box is anywhere near this; a measure that never reaches the box stops here.
constexpr int kLargestFontSize = 512;
constexpr int kMoneyFontSize = 26;
// Nine characters hold "9,999,999"; "10,000,000" has ten and is fitted instead.
constexpr size_t kMoneyCharactersAtFullSize = 9;

// What the device's float-to-int conversion gives: saturated, and 0 for not-a-number.
int truncatedToInt(double amount) {
    // Not-a-number fails both comparisons below and would reach the cast, where the result is
    // undefined.
    if (std::isnan(amount)) return 0;
    if (amount <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (amount >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(amount);
}

}  // namespace

std::string moneyFormat::money(double amount) { return FormatWithCommas(amount); }

std::string moneyFormat::BytesToSize(double amount) {
    // The thresholds compare doubles; the quotient is taken in float, which is why 999999 shows
    // as "1000K" and 1e9 - 1 as "1000M".
    const float value = static_cast<float>(amount);
    char text[256];
    if (amount >= static_cast<double>(1e12f))
        std::snprintf(text, sizeof text, "%.1fT", static_cast<double>(value / 1e12f));
    else if (amount >= 1e9)
        std::snprintf(text, sizeof text, "%.1fB", static_cast<double>(value / 1e9f));
    else if (amount >= 1e6)
        std::snprintf(text, sizeof text, "%.1fM", static_cast<double>(value / 1e6f));
    else if (amount >= 1000)
        std::snprintf(text, sizeof text, "%.1fK", static_cast<double>(value / 1000.f));
    else
        std::snprintf(text, sizeof text, "%d", truncatedToInt(amount));
    std::string result = text;
    // 2000 is printed as "2.0K" and shortened to "2K"; 1500 stays "1.5K".
    stringhelper::eraseSubStr(result, ".0");
    return result;
}

int moneyFormat::moneyFontSize(double amount) {
    const std::string text = money(amount);
    if (text.size() <= kMoneyCharactersAtFullSize) return kMoneyFontSize;
    return createLabelToFitWidth(text, kMoneyFontSize, eng::Size(110.f, 37.f), Fonts::kBlack);
}

int moneyFormat::createLabelToFitWidth(const std::string& text, int fontSize, eng::Size box, const std::string& fontFile) {
    return fitFontSize(fontSize, box.width, [&](int size) {
        // Each size tried builds another label, so a start far from the answer costs more.
        eng::Label* label = eng::Label::createWithTTF(text, fontFile, static_cast<float>(size));
        return label->getBoundingBox().size.width;
    });
}

int moneyFormat::fitFontSize(int fontSize, float boxWidth, const std::function<float(int size)>& widthAt) {
    int size = fontSize < 1 ? 1 : fontSize;
    float width = widthAt(size);
    // Without this, a text of no width would grow all the way to the size limit.
    if (width <= 0.f) return size;
    while (width > boxWidth && size > 1) {
        size /= 2;
        width = widthAt(size);
    }
    // With 5 units of width per point and a box of 110, size 26 measures 130 and is halved to 13,
    // then grows to 22, which measures 110; the result is 21.
    while (width < boxWidth && size < kLargestFontSize) {
        ++size;
        width = widthAt(size);
    }
    // The loop normally stops on the first size that reaches the box, so the one before it is the
    // last that fits.
    return size > 1 ? size - 1 : 1;
}
