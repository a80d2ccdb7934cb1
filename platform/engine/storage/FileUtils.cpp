/*
 * Finds and reads packaged files through an ordered list of directories, and replaces files in
 * writable places by way of a temporary file. Reads go through fullPathForFilename(), which takes
 * the first match; writes end in writeBytes() and use the path as given, without the search list.
 * Directories are stored with a trailing slash, so names can simply be appended. Changing the
 * resource root discards the search list, so set the root first and add paths after it.
 */
#include "engine/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string dir) {
    // An empty string stays empty: a slash would turn it into the file system root, and an empty
    // writableOverride_ means that none is set.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string defaultResourceRoot() {
    if (const char* env = std::getenv("HEARTS_RESOURCE_DIR"); env && *env) return withSlash(env);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without the link, the path is relative to the working directory.
    if (ec) return "res/";
    return withSlash((exe.parent_path() / "res").string());
}

std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write() may take only part of the data: if it takes 4 of 10 bytes, the next round sends
        // the other 6. A signal before any byte was written just repeats the call.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();
    return instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    writableOverride_.clear();
    setResourceRoot(defaultResourceRoot());
}

void FileUtils::setResourceRoot(const std::string& directory) {
    resourceRoot_ = withSlash(directory);
    searchPaths_ = {resourceRoot_};
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string full = !path.empty() && path.front() == '/' ? path : resourceRoot_ + path;
    // Done before the duplicate check, so "hd" and "hd/" count as the same entry. A duplicate
    // keeps its old place, even with `front` set.
    full = withSlash(full);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), full) != searchPaths_.end()) return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), full);
    else
        searchPaths_.push_back(full);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    std::error_code ec;
    if (filename.front() == '/') return fs::is_regular_file(filename, ec) ? filename : std::string();
    for (const std::string& dir : searchPaths_) {
        const std::string candidate = dir + filename;
        // With the error_code overload, a path that cannot be examined counts as no match instead
        // of throwing. Directories do not match either.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileUtils::readFile(const std::string& filename, std::string& out) const {
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file still succeeds, with `out` empty; the failures above leave `out` untouched.
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    readFile(filename, text);
    return text;
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string text;
    if (!readFile(filename, text)) return {};
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void FileUtils::setWritablePath(const std::string& directory) { writableOverride_ = withSlash(directory); }

std::string FileUtils::writablePathChosen() const {
    if (!writableOverride_.empty()) return writableOverride_;
    if (const char* env = std::getenv("HEARTS_DATA_DIR"); env && *env) return withSlash(env);
    // A relative value is ignored and the choice falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/') return withSlash(xdg) + "hearts/";
    if (const char* home = std::getenv("HOME"); home && *home) return withSlash(home) + ".local/share/hearts/";
    return "./hearts-data/";
}

std::string FileUtils::getWritablePath() const {
    std::string dir = writablePathChosen();
    // A failure is only logged; the path is returned regardless, and a later write there reports
    // its own error.
    createDirectory(dir);
    return dir;
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    // Judged by the error code, since create_directories() also returns false when there was
    // nothing to create.
    if (ec) {
        Log::error("FileUtils: cannot create directory '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    return writeBytes(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath) const {
    return writeBytes(data.data(), data.size(), fullPath);
}

bool FileUtils::writeBytes(const void* data, std::size_t size, const std::string& fullPath) const {
    if (fullPath.empty() || fullPath.back() == '/') {
        Log::error("FileUtils: no file name to write");
        return false;
    }
    const fs::path target(fullPath);
    // A bare "save.dat" has no parent and goes to the working directory. The directory must
    // already exist; it is not created here.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Built by appending: GCC 12 at -O3 reports a false -Wrestrict on "." + name.
    std::string hidden(".");
    // Kept beside the target, because rename() cannot cross file systems: "/d/save.dat" is written
    // as "/d/.save.dat.tmpXXXXXX".
    hidden += target.filename().string();
    hidden += ".tmpXXXXXX";
    std::string pattern = (dir / hidden).string();
    // mkstemp() replaces the X's in place, so from here on `pattern` holds the real name that
    // rename() and unlink() need.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        Log::error("FileUtils: cannot create a temporary file for '" + fullPath + "': " + errnoText());
        return false;
    }
    // The temporary file is private (0600); the file it replaces keeps the mode it had, and a
    // new one gets the usual 0644.
    struct stat old {};
    const mode_t mode = ::stat(fullPath.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    // Stops at the first failing step, so errno belongs to it. The flush must precede the rename,
    // or a crash could leave the new name on incomplete data.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
    // Saved now because close() may overwrite errno.
    const std::string failure = ok ? std::string() : errnoText();
    if (::close(fd) != 0 && ok) ok = false;
    if (ok && ::rename(pattern.c_str(), fullPath.c_str()) != 0) ok = false;
    if (!ok) {
        Log::error("FileUtils: cannot write '" + fullPath + "': " + (failure.empty() ? errnoText() : failure));
        ::unlink(pattern.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // The new content is already in place, so failing to open or flush the directory does not
    // change the result.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    std::error_code ec;
    // False also when there was nothing to remove.
    return fs::remove(fullPath, ec) && !ec;
}

}  // namespace eng
