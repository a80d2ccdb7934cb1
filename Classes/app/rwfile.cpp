#include "app/rwfile.h"

#include <cstdio>

#include "engine/storage/FileUtils.h"

namespace {

constexpr char kKey[] = HEARTS_SCRAMBLE_KEY;

consteval bool isSixCapitals(const char* key) {
    for (int i = 0; i < 6; ++i)
        if (key[i] < 'A' || key[i] > 'Z') return false;
    return key[6] == '\0';
}
static_assert(sizeof kKey == 7 && isSixCapitals(kKey), "HEARTS_SCRAMBLE_KEY must be six capital letters");

}  // namespace

bool rwfile::writeFile(std::string path, std::string text) {
    return eng::FileUtils::getInstance()->writeStringToFile(text, path);
}

std::string rwfile::readFile(std::string path) {
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return "";
    std::string text;
    char buffer[8192];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

bool rwfile::writeFileEncrypt(std::string path, std::string text) {
    return writeFile(std::move(path), encryptDecrypt(std::move(text)));
}

std::string rwfile::readFileEncrypt(std::string path) { return encryptDecrypt(readFile(std::move(path))); }

std::string rwfile::encryptDecrypt(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ kKey[i % 6]);
    return text;
}
