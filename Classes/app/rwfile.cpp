/*
 * Reads and writes whole files, and passes save text through a repeating XOR. The encrypting calls
 * wrap the plain ones, scrambling before the write and unscrambling after the read. Reads end in
 * the limited readFile(), which tells a file over the limit (nullopt) from one that cannot be
 * opened (empty text).
 */
#include "app/rwfile.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/storage/FileUtils.h"

namespace {

constexpr char kKey[] = HEARTS_SCRAMBLE_KEY;

consteval bool isSixCapitals(const char* key) {
    for (int i = 0; i < 6; ++i)
        if (key[i] < 'A' || key[i] > 'Z') return false;
    return key[6] == '\0';
}
// The length test comes first, so isSixCapitals() never indexes past the end of a shorter key.
static_assert(sizeof kKey == 7 && isSixCapitals(kKey), "HEARTS_SCRAMBLE_KEY must be six capital letters");

}  // namespace

bool rwfile::writeFile(std::string path, std::string text) {
    return eng::FileUtils::getInstance()->writeStringToFile(text, path);
}

std::string rwfile::readFile(std::string path) {
    return readFile(std::move(path), std::numeric_limits<std::size_t>::max()).value_or("");
}

std::optional<std::string> rwfile::readFile(std::string path, std::size_t limit) {
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return "";
    struct stat info {};
    if (::fstat(fileno(file), &info) == 0 && info.st_size >= 0 && static_cast<std::uintmax_t>(info.st_size) > limit) {
        std::fclose(file);
        return std::nullopt;
    }
    // The size can change under us, and a pipe or device has none: the limit holds while reading too.
    std::string text;
    char buffer[8192];
    size_t n = 0;
    bool tooLarge = false;
    while (!tooLarge && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // text never grows beyond limit, so the subtraction cannot wrap, whereas text.size() + n
        // could with the largest limit. With limit 10000, a first block of 8192 bytes leaves room
        // for 1808.
        tooLarge = n > limit - text.size();
        if (!tooLarge) text.append(buffer, n);
    }
    std::fclose(file);
    if (tooLarge) return std::nullopt;
    return text;
}

bool rwfile::writeFileEncrypt(std::string path, std::string text) {
    return writeFile(std::move(path), encryptDecrypt(std::move(text)));
}

std::string rwfile::readFileEncrypt(std::string path) { return encryptDecrypt(readFile(std::move(path))); }

std::optional<std::string> rwfile::readFileEncrypt(std::string path, std::size_t limit) {
    std::optional<std::string> text = readFile(std::move(path), limit);
    if (text) *text = encryptDecrypt(std::move(*text));
    return text;
}

std::string rwfile::encryptDecrypt(std::string text) {
    // The key starts again at byte 0 of each text, so unscrambling has to begin at the start of
    // the file. With a key letter B (0x42), '{' (0x7B) becomes 0x39, and 0x39 becomes '{' again.
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ kKey[i % 6]);
    return text;
}
