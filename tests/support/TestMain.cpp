// The main of every test runner: the tests of one process share a data directory of their own,
// given to the game's code (and to the programs a test starts) as HEARTS_DATA_DIR.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <memory>

#include "support/FreshDataDir.h"

namespace {

class DataDirEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = std::make_unique<FreshDataDir>();
        ASSERT_FALSE(dir_->path().empty()) << "cannot make a data directory for the tests";
        ::setenv("HEARTS_DATA_DIR", dir_->path().c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("HEARTS_DATA_DIR");
        dir_.reset();
    }

private:
    std::unique_ptr<FreshDataDir> dir_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DataDirEnvironment);
    return RUN_ALL_TESTS();
}
