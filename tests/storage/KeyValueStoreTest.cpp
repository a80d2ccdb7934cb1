#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using eng::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        KeyValueStore::openInMemory();
        fs::remove_all(dir_);
    }
    std::string file() const { return (dir_ / KeyValueStore::fileName()).string(); }

    fs::path dir_;
};

TEST_F(KeyValueStoreTest, EachTypeReadsBackAndAnyOtherTypeGivesTheDefault) {
    KeyValueStore::openInMemory();
    KeyValueStore* s = KeyValueStore::getInstance();
    s->setIntegerForKey("i", -7);
    s->setDoubleForKey("d", 150000000001.25);
    s->setBoolForKey("b", true);
    s->setStringForKey("s", std::string("a\0b \xc3\xa9", 6));
    s->setFloatForKey("f", 0.1f);

    EXPECT_EQ(s->getIntegerForKey("i", 1), -7);
    EXPECT_EQ(s->getDoubleForKey("d", 1), 150000000001.25);
    EXPECT_TRUE(s->getBoolForKey("b", false));
    EXPECT_EQ(s->getStringForKey("s", "x"), std::string("a\0b \xc3\xa9", 6));
    // A float is kept in the 64-bit entry, so it reads back the same either way.
    EXPECT_EQ(s->getFloatForKey("f", 1.f), 0.1f);
    EXPECT_EQ(s->getDoubleForKey("f", 1.0), static_cast<double>(0.1f));

    EXPECT_EQ(s->getIntegerForKey("d", 5), 5);
    EXPECT_EQ(s->getIntegerForKey("b", 5), 5);
    EXPECT_EQ(s->getIntegerForKey("s", 5), 5);
    EXPECT_EQ(s->getDoubleForKey("i", 2.5), 2.5);
    EXPECT_EQ(s->getFloatForKey("s", 2.5f), 2.5f);
    EXPECT_FALSE(s->getBoolForKey("i", false));
    EXPECT_EQ(s->getStringForKey("i", "dflt"), "dflt");
    EXPECT_EQ(s->getStringForKey("missing", "dflt"), "dflt");

    // Replacing a value with one of another type leaves only the new one.
    s->setStringForKey("i", "now text");
    EXPECT_EQ(s->getIntegerForKey("i", 9), 9);
    EXPECT_EQ(s->getStringForKey("i"), "now text");

    KeyValueStore::openInMemory();
    EXPECT_EQ(KeyValueStore::getInstance()->getIntegerForKey("i", 3), 3);
}

TEST_F(KeyValueStoreTest, ValuesSurviveAProcessKilledRightAfterWriting) {
    KeyValueStore::openInMemory();  // the child must not inherit an open database file
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (!KeyValueStore::openAt(dir_.string() + "/")) ::_exit(3);
        KeyValueStore* s = KeyValueStore::getInstance();
        s->setIntegerForKey("level", 42);
        s->setDoubleForKey("coin", 16777217.0);
        s->setBoolForKey("seen", true);
        s->setStringForKey("name", "Player");
        ::kill(::getpid(), SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited with " << status;

    ASSERT_TRUE(KeyValueStore::openAt(dir_.string()));
    KeyValueStore* s = KeyValueStore::getInstance();
    EXPECT_EQ(s->getPath(), file());
    EXPECT_EQ(s->getIntegerForKey("level"), 42);
    EXPECT_EQ(s->getDoubleForKey("coin"), 16777217.0);
    EXPECT_TRUE(s->getBoolForKey("seen"));
    EXPECT_EQ(s->getStringForKey("name"), "Player");
}

TEST_F(KeyValueStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreUsed) {
    {
        std::ofstream out(file(), std::ios::binary);
        out << "this is no database, just a file that has been overwritten by something else"
            << std::string(4096, 'x');
    }
    ASSERT_TRUE(KeyValueStore::openAt(file()));
    KeyValueStore* s = KeyValueStore::getInstance();
    EXPECT_EQ(s->getIntegerForKey("level", 1), 1);
    EXPECT_EQ(s->getStringForKey("name", "Guest"), "Guest");
    s->setIntegerForKey("level", 2);
    EXPECT_EQ(s->getIntegerForKey("level", 1), 2);

    int damaged = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(std::string(KeyValueStore::fileName()) + ".damaged-", 0) == 0) {
            ++damaged;
            EXPECT_GT(fs::file_size(entry.path()), 4096u) << "the damaged file must be kept whole";
        }
    }
    EXPECT_EQ(damaged, 1);

    ASSERT_TRUE(KeyValueStore::openAt(file()));
    EXPECT_EQ(KeyValueStore::getInstance()->getIntegerForKey("level", 1), 2);
}

TEST_F(KeyValueStoreTest, AnUnusableLocationFallsBackToMemory) {
    fs::path blocker = dir_ / "not-a-dir";
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(KeyValueStore::openAt((blocker / "store.sqlite").string()));
    KeyValueStore* s = KeyValueStore::getInstance();
    EXPECT_TRUE(s->isInMemory());
    s->setIntegerForKey("k", 5);
    EXPECT_EQ(s->getIntegerForKey("k"), 5);
}

}  // namespace
