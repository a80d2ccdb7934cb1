#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fdeep/tensor5.h"

namespace fdeep {

// Standard base64 (RFC 4648 alphabet, '=' padding) and the float arrays the model texts
// store in it: little-endian IEEE 32-bit floats.
class base64 {
public:
    // nullopt for a character outside the alphabet, misplaced padding or a length that is
    // not a multiple of four.
    static std::optional<std::vector<std::uint8_t>> decode(const std::string& text);
    static std::string encode(const std::vector<std::uint8_t>& bytes);

    // nullopt when the text does not decode or its byte count is not a multiple of four.
    static std::optional<float_vec> decode_floats(const std::string& text);
    static std::string encode_floats(const float_vec& values);
};

}  // namespace fdeep
