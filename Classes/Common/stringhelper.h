#pragma once
// Small text helpers.

#include <string>
#include <vector>

class stringhelper {
public:
    /// The decimal numbers of text cut at each delimiter ("3,10,7" -> 3, 10, 7). A piece that is
    /// not a number makes the whole answer empty rather than ending the game.
    static std::vector<int> splitString(const std::string& text, char delimiter);
    /// Removes the first occurrence of part from text; an empty part changes nothing.
    static void eraseSubStr(std::string& text, const std::string& part);
};
