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

    /// The longest name, in characters (code points, so a Turkish or French name is cut at the
    /// same count as an English one).
    static constexpr int kNameLimit = 12;
    /// A name as the game stores, draws and saves it (the player's and the seats' read back from
    /// a saved match): valid UTF-8 (undecodable bytes dropped), without control characters, at
    /// most kNameLimit code points. Nothing is trimmed and an empty name stays empty.
    static std::string cleanName(const std::string& text);
};
