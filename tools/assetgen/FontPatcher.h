#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// Edits a TrueType font for the card indices: the table writes a ten as "=" (one character
// keeps the corner column narrow), so the "=" glyph becomes a composite of the font's own "1"
// and "0", narrowed to the width of one index. Everything else in the font stays as it is.
class FontPatcher {
public:
    static bool tenOnEquals(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, std::string& error);
};

}  // namespace assets
