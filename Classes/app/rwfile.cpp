#include "app/rwfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kKey[] = HEARTS_SCRAMBLE_KEY;

consteval bool isSixCapitals(const char* key) {
    for (int i = 0; i < 6; ++i)
        if (key[i] < 'A' || key[i] > 'Z') return false;
    return key[6] == '\0';
}
static_assert(sizeof kKey == 7 && isSixCapitals(kKey), "HEARTS_SCRAMBLE_KEY must be six capital letters");

void logLine(const std::string& text) { std::fprintf(stderr, "[files] %s\n", text.c_str()); }

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is durable only once the directory entry itself reaches the disk.
void syncDirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool rwfile::writeFile(std::string path, std::string text) {
    std::string temporary = path + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        logLine("cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncDirectoryOf(path);
        return true;
    }
    if (written) error = errno;
    ::unlink(temporary.c_str());
    logLine("cannot write " + path + ": " + std::strerror(error) + "; the previous file is kept");
    return false;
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
