#pragma once
// Chip amounts as text: grouped digits for balances and stakes, a short "2K" form for small
// labels, and the font size at which a long amount fits its box.

#include <cmath>
#include <functional>
#include <locale>
#include <sstream>
#include <string>

#include "engine/base/Types.h"

class moneyFormat {
public:
    /// Thousands separated by commas, in groups of three.
    class comma_numpunct : public std::numpunct<char> {
    protected:
        char do_thousands_sep() const override { return ','; }
        std::string do_grouping() const override { return "\03"; }
    };

    /// The grouped form: "1,234,567"; from 1e9 on in thousands with a K ("1,000,000K").
    static std::string money(double amount);

    template <class T>
    static std::string FormatWithCommas(T value) {
        std::ostringstream stream;
        stream.imbue(std::locale(std::locale(), new comma_numpunct()));
        stream.setf(std::ios::fixed, std::ios::floatfield);
        stream.precision(0);
        if (static_cast<double>(value) < 1e9)
            stream << value;
        else
            stream << std::floor(static_cast<double>(value) / 1000.0) << "K";
        return stream.str();
    }

    /// The short form: "999", "1.5K", "2.5M", "1B", "2.5T".
    static std::string BytesToSize(double amount);

    /// Font size for the grouped form of an amount in the 110-point chip boxes: 26 up to nine
    /// characters, fitted to the box beyond that.
    static int moneyFontSize(double amount);
    /// The largest font size at which text, in that TrueType font, stays narrower than the box
    /// (only its width counts), measured with labels that are never shown.
    static int createLabelToFitWidth(const std::string& text, int fontSize, eng::Size box, const std::string& fontFile);

    /// The largest size below the one at which the measured width reaches boxWidth, starting
    /// from fontSize (halving while too wide, then growing by one). Never less than 1, and the
    /// number of measurements is bounded; a text with no width at all (empty, or its font
    /// missing) keeps fontSize.
    static int fitFontSize(int fontSize, float boxWidth, const std::function<float(int size)>& widthAt);
};
