/*
 * Makes the directory with mkdtemp() and leaves path_ empty on failure, which tells the destructor
 * there is nothing to delete.
 */
#include "support/FreshDataDir.h"

#include <stdlib.h>

#include <filesystem>

FreshDataDir::FreshDataDir() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "hearts-test-XXXXXX").string();
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
}

FreshDataDir::~FreshDataDir() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
