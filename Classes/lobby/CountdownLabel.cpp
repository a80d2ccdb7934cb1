/*
 * Turns a number of seconds into a short hour and minute text, leaving out the hours when zero.
 */
#include "lobby/CountdownLabel.h"

#include <cstdio>

std::string CountdownLabel::text(float secondsLeft, const std::string& hourText, const std::string& minuteText) {
    const int s = static_cast<int>(secondsLeft);
    const int h = s / 3600;
    const int m = (s / 60) % 60;
    // Minute 59 isn't raised, so 60 never shows: 3725 seconds give 1 and 3, 3599 give 59.
    const int shown = m == 59 ? 59 : m + 1;
    char line[128];
    if (h != 0 && m != -1) {
        std::snprintf(line, sizeof line, m < 9 ? "%.1d%s %.1d%s" : "%.1d%s %.2d%s", h, hourText.c_str(), shown,
                      minuteText.c_str());
    } else if (h == 0) {
        std::snprintf(line, sizeof line, m < 9 ? " %.1d%s" : " %.2d%s", shown, minuteText.c_str());
    } else {
        std::snprintf(line, sizeof line, " %.1d%s", h, hourText.c_str());
    }
    return line;
}
