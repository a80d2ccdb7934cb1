/*
 * Reads and writes named files in the writable directory, with a flag choosing between rwfile's
 * plain and encrypting routines. Damaged files are kept beside the original under a ".damaged"
 * name, and temporaries left by interrupted writes can be swept away.
 */
#include "app/FileOperation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/rwfile.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

std::string FileOperation::pathFor(const std::string& name) {
    return eng::FileUtils::getInstance()->getWritablePath() + "\\" + name;
}

bool FileOperation::writeToFile(const std::string& name, const std::string& text, bool scrambled) {
    std::string path = pathFor(name);
    return scrambled ? rwfile::writeFileEncrypt(path, text) : rwfile::writeFile(path, text);
}

std::string FileOperation::readFromFile(const std::string& name, bool scrambled) {
    std::string path = pathFor(name);
    return scrambled ? rwfile::readFileEncrypt(path) : rwfile::readFile(path);
}

std::optional<std::string> FileOperation::readFromFile(const std::string& name, bool scrambled, std::size_t limit) {
    std::string path = pathFor(name);
    return scrambled ? rwfile::readFileEncrypt(path, limit) : rwfile::readFile(path, limit);
}

std::string FileOperation::keepDamagedCopy(const std::string& name) {
    const std::string path = pathFor(name);
    const std::string copy = path + ".damaged";
    if (std::rename(path.c_str(), copy.c_str()) != 0) {
        // A file that does not exist is no error and goes unlogged, though the caller gets the
        // same empty string as for a failed rename.
        if (errno != ENOENT) eng::Log::error("cannot keep " + path + " as " + copy + ": " + std::strerror(errno));
        return "";
    }
    return copy;
}

std::string FileOperation::keepDamagedCopy(const std::string& name, const std::string& text, bool scrambled) {
    // Writes the text it is given instead of renaming, so the original file stays where it is.
    const std::string copy = pathFor(name) + ".damaged";
    const bool written = scrambled ? rwfile::writeFileEncrypt(copy, text) : rwfile::writeFile(copy, text);
    return written ? copy : "";
}

int FileOperation::removeLeftoverTemporaries() {
    // The engine's writer names its temporary "." + the file name + ".tmp" + six characters.
    std::error_code ec;
    int removed = 0;
    // If the directory cannot be opened, ec takes the error, the loop has no entries and the count
    // is 0.
    for (const auto& entry : std::filesystem::directory_iterator(eng::FileUtils::getInstance()->getWritablePath(), ec)) {
        const std::string file = entry.path().filename().string();
        // Finds where ".tmp" must start, ten characters from the end: ".save.tmpa1b2c3" has 15, so
        // position 5. Names under 11 characters cannot hold the dot, ".tmp" and six more.
        const std::size_t tmp = file.size() >= 11 ? file.size() - 10 : std::string::npos;
        if (file[0] != '.' || tmp == std::string::npos || file.compare(tmp, 4, ".tmp") != 0) continue;
        if (!entry.is_regular_file(ec)) continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

std::string FileOperation::readBundledFile(std::string name) {
    return eng::FileUtils::getInstance()->getStringFromFile(name);
}

std::string FileOperation::getFilePath() { return eng::FileUtils::getInstance()->getWritablePath() + "tmpfile"; }
