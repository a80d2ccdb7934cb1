#pragma once
// Minute:second texts for countdowns.

#include <string>

class timeconversion {
public:
    /// "m:ss", the minutes without a leading zero (125 -> "2:05").
    static std::string convertToTimeFormat(int seconds);
    /// "mm:ss", the minutes with at least two digits (125 -> "02:05").
    static std::string convertToHourFormat(int seconds);
};
