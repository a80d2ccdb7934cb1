#pragma once
// The directory a run keeps its profile, saved match and host files in, claimed for the run:
// chosen by one rule (--data-dir, else HEARTS_DATA_DIR, else the player's own), made when missing,
// checked, and locked, so that a second game started on it goes away before it reads or writes a
// thing. The lock is the operating system's (flock), so it goes with the process, however that
// ends.

#include <string>

namespace desktop {

class DataDirectory {
public:
    enum class Claim { Ready, Unusable, InUse };
    /// The exit status of a start refused because another game runs on the same directory.
    static constexpr int kInUseStatus = 4;
    /// The name of the file the lock is held on, inside the directory.
    static constexpr const char* kLockFile = "hearts.lock";

    DataDirectory() = default;
    ~DataDirectory();
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    /// True when the command line or HEARTS_DATA_DIR names a directory.
    static bool given(const std::string& option);
    /// Claims `dir` ("" for the one HEARTS_DATA_DIR or the player's home names) and makes it the
    /// game's writable directory. Anything but Ready leaves a one-line reason in `error`.
    Claim claim(const std::string& dir, std::string& error);
    /// Claims a new empty directory under the temporary one, removed again with this object.
    Claim claimScratch(std::string& error);
    /// The directory claimed, with a trailing "/".
    const std::string& path() const { return path_; }
    /// The exit status for a claim that failed.
    static int exitStatus(Claim claim) { return claim == Claim::InUse ? kInUseStatus : 2; }

private:
    std::string path_;
    int lockFd_ = -1;
    bool scratch_ = false;
};

}  // namespace desktop
