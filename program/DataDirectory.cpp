/*
 * Claiming runs in a fixed order: settle the path, make the directory, open the lock file in it,
 * take the lock, and only then publish the path to the engine and the environment. A scratch claim
 * makes a fresh temporary directory and goes through the same steps. The open descriptor is the
 * lock, so it stays open until the object is destroyed or claims another directory.
 */
#include "DataDirectory.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/storage/FileUtils.h"

namespace desktop {

namespace fs = std::filesystem;

DataDirectory::~DataDirectory() {
    if (lockFd_ >= 0) ::close(lockFd_);
    if (scratch_) {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
}

bool DataDirectory::given(const std::string& option) {
    const char* env = std::getenv("HEARTS_DATA_DIR");
    return !option.empty() || (env && *env);
}

DataDirectory::Claim DataDirectory::claimScratch(std::string& error) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "hearts-autoplay-XXXXXX").string();
    // mkdtemp fills in the X's in place, so from here pattern names the directory made.
    if (ec || !mkdtemp(pattern.data())) {
        error = "cannot make a scratch data directory under " + fs::temp_directory_path(ec).string();
        return Claim::Unusable;
    }
    const Claim claimed = claim(pattern, error);
    // Set only after a successful claim: the destructor deletes path_ with all its contents when
    // this is true.
    scratch_ = claimed == Claim::Ready;
    if (!scratch_) fs::remove_all(pattern, ec);
    return claimed;
}

DataDirectory::Claim DataDirectory::claim(const std::string& dir, std::string& error) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string chosen = dir.empty() ? files->writablePathChosen() : dir;
    // "/etc/passwd/" and "/etc/passwd" are the same refusal.
    while (chosen.size() > 1 && chosen.back() == '/') chosen.pop_back();
    std::error_code ec;
    if (fs::exists(chosen, ec) && !fs::is_directory(chosen, ec)) {
        error = "cannot use data directory " + chosen + ": not a directory";
        return Claim::Unusable;
    }
    fs::create_directories(chosen, ec);
    if (ec || !fs::is_directory(chosen)) {
        error = "cannot use data directory " + chosen + ": " + (ec ? ec.message() : "not a directory");
        return Claim::Unusable;
    }
    // Started in /home/u, "saves" becomes "/home/u/saves/"; the lock's name is appended straight
    // to it.
    std::string absolute = fs::absolute(chosen).lexically_normal().string();
    if (absolute.back() != '/') absolute += '/';

    // A directory the game cannot write in would keep neither the saved match nor the host's
    // files: refused here once, rather than with a line for each write that fails.
    const std::string lock = absolute + kLockFile;
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot use data directory " + chosen + ": cannot write in it (" + std::strerror(errno) + ")";
        return Claim::Unusable;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // game to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept now, since close may overwrite errno.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            error = "the game is already running on the data directory " + absolute;
            return Claim::InUse;
        }
        error = "cannot lock data directory " + absolute + ": " + std::strerror(reason);
        return Claim::Unusable;
    }
    // An earlier claim is let go only once the new lock is held, so a failed claim leaves the old
    // lock and path in force.
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = fd;
    path_ = absolute;
    files->setWritablePath(path_);
    // The key-value store and the programs the game starts find the directory through it too.
    ::setenv("HEARTS_DATA_DIR", path_.c_str(), 1);
    return Claim::Ready;
}

}  // namespace desktop
