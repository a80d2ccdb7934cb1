/*
 * Splits a count of seconds by 60; minutes never roll over into hours, so 3725 gives "62:05" from
 * both.
 */
#include "Common/timeconversion.h"

#include <cstdio>

std::string timeconversion::convertToTimeFormat(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string timeconversion::convertToHourFormat(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
