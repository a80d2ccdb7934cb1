#pragma once

#include <string>

// A data directory of its own for one test process: made empty under the temporary directory
// and removed with everything in it when the object goes, so no test reads another's profile,
// saved match or host files, however many run at once.
class FreshDataDir {
public:
    FreshDataDir();
    ~FreshDataDir();
    FreshDataDir(const FreshDataDir&) = delete;
    FreshDataDir& operator=(const FreshDataDir&) = delete;

    /// The directory, without a trailing "/"; empty when it could not be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
