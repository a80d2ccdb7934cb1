#pragma once
// Packaged files (found through search paths below the resource directory) and the writable
// data directory. Every file the game writes is replaced atomically: a temporary file in the
// same directory is written, flushed to disk and renamed over the old one, so a crash leaves
// either the old or the new content.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// File access for the game (engine thread; the writes are also safe from other threads).
class FileUtils {
public:
    static FileUtils* getInstance();

    /// The packaged resources directory with a trailing "/": HEARTS_RESOURCE_DIR, else
    /// "<executable dir>/res/". Setting it resets the search paths to it.
    void setResourceRoot(const std::string& directory);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    /// Directories tried in order; relative entries are taken below the resource root.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void addSearchPath(const std::string& path, bool front = false);
    /// The full path of a packaged name, or "" when no search path has it. Absolute names are
    /// returned as they are when the file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    /// Whole file as text or bytes; empty when missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;

    /// The writable directory with a trailing "/", created on demand: the one set (e.g. by
    /// --data-dir), else HEARTS_DATA_DIR, else $XDG_DATA_HOME/hearts/, else
    /// ~/.local/share/hearts/.
    std::string getWritablePath() const;
    /// The same directory, neither created nor checked.
    std::string writablePathChosen() const;
    void setWritablePath(const std::string& directory);
    /// Atomic replace of `fullPath`; false (and a log line) on failure, the old file intact.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    /// Creates a directory and its parents.
    bool createDirectory(const std::string& path) const;

    /// Back to the defaults (resource root from the environment, no writable override).
    void reset();

private:
    FileUtils();
    bool writeBytes(const void* data, std::size_t size, const std::string& fullPath) const;
    bool readFile(const std::string& filename, std::string& out) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writableOverride_;
};

}  // namespace eng
