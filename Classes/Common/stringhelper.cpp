#include "Common/stringhelper.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "engine/text/Utf8.h"

namespace {

// C0 and C1 controls, DEL and the line and paragraph separators: none of them belongs in a name
// shown on one line, and the decoder's U+FFFD marks bytes that were never text.
bool belongsInAName(char32_t cp) {
    return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp <= 0x9F) && cp != 0x2028 && cp != 0x2029 && cp != 0xFFFD;
}

}  // namespace

std::vector<int> stringhelper::splitString(const std::string& text, char delimiter) {
    std::vector<int> numbers;
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter)) {
        const char* begin = piece.c_str();
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(begin, &end, 10);
        if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) return {};
        numbers.push_back(static_cast<int>(value));
    }
    return numbers;
}

void stringhelper::eraseSubStr(std::string& text, const std::string& part) {
    if (part.empty()) return;
    const size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
}

std::string stringhelper::cleanName(const std::string& text) {
    std::string name;
    int count = 0;
    for (char32_t cp : eng::utf8::decode(text)) {
        if (!belongsInAName(cp)) continue;
        if (count++ == kNameLimit) break;
        name += eng::utf8::encode(cp);
    }
    return name;
}
