#pragma once
// UTF-8 decoding for text drawing and input; malformed bytes become U+FFFD so a bad string
// shows a visible mark instead of swallowing its neighbours.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::utf8 {

/// Code points of `text`.
std::vector<char32_t> decode(std::string_view text);
/// UTF-8 form of one code point.
std::string encode(char32_t codePoint);
/// Number of code points in `text`.
std::size_t length(std::string_view text);

}  // namespace eng::utf8
