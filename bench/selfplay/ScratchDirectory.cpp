#include "selfplay/ScratchDirectory.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "hearts-selfplay-";

// The process id a directory name of the pattern carries, or 0.
pid_t runOf(const std::string& name) {
    if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
    pid_t pid = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data() + kPrefix.size(), end, pid);
    return ec == std::errc() && ptr == end && pid > 0 ? pid : 0;
}

}  // namespace

void ScratchDirectory::sweepAbandoned() {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(ec), ec)) {
        const pid_t run = runOf(entry.path().filename().string());
        struct stat info {};
        // lstat: a link of that name is someone else's business, never followed.
        if (run == 0 || ::lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        if (::kill(run, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

bool ScratchDirectory::create(int workers, std::string& error) {
    std::error_code ec;
    const fs::path root = fs::temp_directory_path(ec) / (std::string(kPrefix) + std::to_string(::getpid()));
    if (ec) {
        error = "no temporary directory: " + ec.message();
        return false;
    }
    // mkdir, not create_directories: a directory of that name that is already there is not ours.
    if (::mkdir(root.c_str(), 0700) != 0) {
        error = "cannot create " + root.string() + ": " + std::strerror(errno);
        return false;
    }
    path_ = root.string();
    for (int job = 0; job < workers; ++job) {
        if (::mkdir(workerPath(job).c_str(), 0700) != 0) {
            error = "cannot create " + workerPath(job) + ": " + std::strerror(errno);
            remove();
            return false;
        }
    }
    return true;
}

void ScratchDirectory::remove() const {
    if (path_.empty()) return;
    // A worker stopped a moment ago may still have had a file in flight: a few more tries.
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::error_code ec;
        fs::remove_all(path_, ec);
        if (!ec || !fs::exists(path_, ec)) return;
        ::usleep(50000);
    }
}

std::string ScratchDirectory::workerPath(int job) const { return path_ + "/worker-" + std::to_string(job) + "/"; }
