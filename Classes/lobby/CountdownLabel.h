#pragma once
// The text under the gift button and on the wheel's spin button while their countdowns run:
// hours and the minutes left rounded up, so the last minute still reads 1 and never 0.

#include <string>

class CountdownLabel {
public:
    /// For secondsLeft (truncated to whole seconds), with the localized hour and minute texts.
    static std::string text(float secondsLeft, const std::string& hourText, const std::string& minuteText);
};
