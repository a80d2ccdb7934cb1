#pragma once
// Files of the game in the writable directory (the saved match) and packaged files.

#include <cstddef>
#include <optional>
#include <string>

class FileOperation {
public:
    /// Replaces the file `name` in the writable directory, scrambled or plain; false when the
    /// write failed (the previous file is then kept).
    static bool writeToFile(const std::string& name, const std::string& text, bool scrambled);
    /// The file's text, unscrambled when asked; "" when it is missing.
    static std::string readFromFile(const std::string& name, bool scrambled);
    /// The same for a file of at most `limit` bytes; nullopt, with nothing read, when it is larger.
    static std::optional<std::string> readFromFile(const std::string& name, bool scrambled, std::size_t limit);
    /// Moves the file aside to its name with ".damaged" appended, replacing an older copy, so that
    /// a file the game cannot use is there to look at but never piles up. The copy's path, or ""
    /// when there was no file or it could not be moved (said in the log).
    static std::string keepDamagedCopy(const std::string& name);
    /// The same for a file already read and replaced: the text read, written the way the file was
    /// (scrambled or plain), becomes the copy.
    static std::string keepDamagedCopy(const std::string& name, const std::string& text, bool scrambled);
    /// Removes the hidden temporary copies that writes killed half-way left in the writable
    /// directory (a write goes to a temporary file that is then renamed over the file); their number.
    static int removeLeftoverTemporaries();
    /// A packaged file found through the search paths; "" when there is none.
    static std::string readBundledFile(std::string name);
    /// A scratch file in the writable directory.
    static std::string getFilePath();
    /// The writable directory (with its trailing "/"), a backslash, then the name: saves made by
    /// earlier versions live under that entry, so the rule stays as it is.
    static std::string pathFor(const std::string& name);
};
