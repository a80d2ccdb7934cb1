#include "Common/stringhelper.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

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
