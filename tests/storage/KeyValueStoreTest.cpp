/*
 * Exercises the key-value store against real SQLite files: typed reads, batches, killed processes,
 * damaged or read-only files and refused writes. The fixture gives every test its own temporary
 * directory, while the store is one shared instance that openAt and openInMemory set up anew.
 * Tests therefore fetch getInstance again after opening, and reopen the file when they want to see
 * what was really written. Log sinks are shared as well, so a test that installs one removes it
 * before its captured locals go away.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace fs = std::filesystem;
using eng::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in the buffer itself, so dir_ can be
        // taken from pattern only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // Lets go of the database file before its directory is deleted.
        KeyValueStore::openInMemory();
        fs::remove_all(dir_);
    }
    std::string file() const { return (dir_ / KeyValueStore::fileName()).string(); }

    // A child process opens the store in the directory, runs `writes` and is killed at once;
    // the store is then open here again on what the child left on disk.
    void writeAndGetKilled(const std::function<void(KeyValueStore*)>& writes) {
        KeyValueStore::openInMemory();  // the child must not inherit an open database file
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child leaves with _exit so that it runs none of the exit handlers or test
            // reporting it inherited from the parent.
            if (!KeyValueStore::openAt(dir_.string() + "/")) ::_exit(3);
            // SIGKILL cannot be caught, so after the writes no destructor or closing step gets a
            // chance to save anything. What survives was handed to the system during the writes
            // themselves.
            writes(KeyValueStore::getInstance());
            ::kill(::getpid(), SIGKILL);
            ::_exit(4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Any _exit in the child fails this check, since it ends without a signal. The raw status
        // holds the code in its second byte: a failed open, code 3, prints as 768.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited with " << status;
        // Reading the file again makes SQLite drop whatever transaction the child left
        // uncommitted.
        ASSERT_TRUE(KeyValueStore::openAt(dir_.string()));
    }

    fs::path dir_;
};

TEST_F(KeyValueStoreTest, EachTypeReadsBackAndAnyOtherTypeGivesTheDefault) {
    KeyValueStore::openInMemory();
    KeyValueStore* s = KeyValueStore::getInstance();
    s->setIntegerForKey("i", -7);
    // Needs 40 significant bits, more than the 24 of a float but within the 53 of a double, so a
    // detour through float would show.
    s->setDoubleForKey("d", 150000000001.25);
    s->setBoolForKey("b", true);
    // The explicit length counts a, the zero byte, b, the space and the two bytes of the accented
    // letter. Without it the string would end after a.
    s->setStringForKey("s", std::string("a\0b \xc3\xa9", 6));
    s->setFloatForKey("f", 0.1f);

    EXPECT_EQ(s->getIntegerForKey("i", 1), -7);
    EXPECT_EQ(s->getDoubleForKey("d", 1), 150000000001.25);
    EXPECT_TRUE(s->getBoolForKey("b", false));
    EXPECT_EQ(s->getStringForKey("s", "x"), std::string("a\0b \xc3\xa9", 6));
    // A float is kept in the 64-bit entry, so it reads back the same either way.
    EXPECT_EQ(s->getFloatForKey("f", 1.f), 0.1f);
    // The expected value is the widened 0.1f, about 0.1000000015, which is not equal to the double
    // 0.1.
    EXPECT_EQ(s->getDoubleForKey("f", 1.0), static_cast<double>(0.1f));

    // The defaults differ from what a conversion would give: b read as an integer would be 1, not
    // 5, and i read as a bool would be true, since -7 is not zero.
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

    // Opening in memory again starts with an empty store, so the text just written under i is gone
    // as well.
    KeyValueStore::openInMemory();
    EXPECT_EQ(KeyValueStore::getInstance()->getIntegerForKey("i", 3), 3);
}

TEST_F(KeyValueStoreTest, AReadOfTheWrongTypeIsLoggedOncePerKeyAndType) {
    std::vector<std::string> warnings;
    eng::Log::setSink([&](eng::Log::Level level, const std::string& line) {
        if (level == eng::Log::Level::Warn) warnings.push_back(line);
    });
    KeyValueStore::openInMemory();
    KeyValueStore* s = KeyValueStore::getInstance();
    s->setStringForKey("coin", "1500");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->getIntegerForKey("coin", 200), 200);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"coin\""), std::string::npos) << warnings[0];
    s->getBoolForKey("coin");
    s->getBoolForKey("coin");
    EXPECT_EQ(warnings.size(), 2u) << "another type read is another mistake";
    // None of these reads is a mismatch: the entry is text, the key is absent, or the float read
    // finds its 64-bit entry. The count must stay at two.
    s->getStringForKey("coin");
    s->getIntegerForKey("missing");
    s->setDoubleForKey("rate", 0.5);
    s->getFloatForKey("rate");  // floats and doubles share the entry
    EXPECT_EQ(warnings.size(), 2u);
    eng::Log::setSink(nullptr);
}

TEST_F(KeyValueStoreTest, ValuesSurviveAProcessKilledRightAfterWriting) {
    writeAndGetKilled([](KeyValueStore* s) {
        s->setIntegerForKey("level", 42);
        // This is 2^24 + 1, the first whole number a float cannot hold; kept as a float it would
        // come back as 16777216.
        s->setDoubleForKey("coin", 16777217.0);
        s->setBoolForKey("seen", true);
        s->setStringForKey("name", "Player");
    });
    KeyValueStore* s = KeyValueStore::getInstance();
    // The store was opened with the bare directory, so the file name was added to it.
    EXPECT_EQ(s->getPath(), file());
    EXPECT_EQ(s->getIntegerForKey("level"), 42);
    EXPECT_EQ(s->getDoubleForKey("coin"), 16777217.0);
    EXPECT_TRUE(s->getBoolForKey("seen"));
    EXPECT_EQ(s->getStringForKey("name"), "Player");
}

TEST_F(KeyValueStoreTest, ABatchReachesTheDiskWholeOrNotAtAll) {
    // A purchase: the chips go down and the item becomes owned, or neither happens.
    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "killed after the commit" : "killed between the writes");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(KeyValueStore::openAt(dir_.string()));
        // Written outside any batch, so it is on disk before the child starts and is the value an
        // unfinished purchase must fall back to.
        KeyValueStore::getInstance()->setDoubleForKey("coin", 5000.0);
        writeAndGetKilled([committed](KeyValueStore* s) {
            s->beginBatch();
            s->setDoubleForKey("coin", 4000.0);
            s->beginBatch();  // a nested batch commits with the outer one
            s->setStringForKey("owned", "avatar7");
            s->commitBatch();
            // Reads inside an open batch must already see its writes. Code 5 reaches the parent as
            // a normal exit and fails its signal check.
            if (s->getStringForKey("owned") != "avatar7") ::_exit(5);
            if (committed) s->commitBatch();
        });
        KeyValueStore* s = KeyValueStore::getInstance();
        // Killed between the commits, the child had closed only the inner batch, so 4000 and
        // avatar7 are both lost and 5000 and none are read.
        EXPECT_EQ(s->getDoubleForKey("coin"), committed ? 4000.0 : 5000.0);
        EXPECT_EQ(s->getStringForKey("owned", "none"), committed ? "avatar7" : "none");
        EXPECT_FALSE(s->inBatch());
    }
}

TEST_F(KeyValueStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreUsed) {
    {
        // The inner scope closes the stream, which flushes the bytes before the store opens the
        // file.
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
        // rfind with position 0 can match only at the start of the name, which makes this a prefix
        // test.
        if (name.rfind(std::string(KeyValueStore::fileName()) + ".damaged-", 0) == 0) {
            ++damaged;
            // The sentence plus 4096 x characters exceeds 4096 bytes, so a file cut down to the
            // padding or less would fail.
            EXPECT_GT(fs::file_size(entry.path()), 4096u) << "the damaged file must be kept whole";
        }
    }
    EXPECT_EQ(damaged, 1);

    // Opening once more shows that the replacement is a real file and not a store in memory: the 2
    // is still there.
    ASSERT_TRUE(KeyValueStore::openAt(file()));
    EXPECT_EQ(KeyValueStore::getInstance()->getIntegerForKey("level", 1), 2);
}

TEST_F(KeyValueStoreTest, AnUnusableLocationFallsBackToMemory) {
    fs::path blocker = dir_ / "not-a-dir";
    std::ofstream(blocker) << "x";
    // A regular file stands where a directory is needed, which fails for root too, unlike a mere
    // lack of permission. The result is false, yet the instance stays usable.
    EXPECT_FALSE(KeyValueStore::openAt((blocker / "store.sqlite").string()));
    KeyValueStore* s = KeyValueStore::getInstance();
    EXPECT_TRUE(s->isInMemory());
    s->setIntegerForKey("k", 5);
    EXPECT_EQ(s->getIntegerForKey("k"), 5);
}

// Root reads and writes any file; while this lives, the calling thread does not.
class WithoutFileOverride {
public:
    WithoutFileOverride() {
        // Capabilities belong to a thread, and the raw system call changes just the calling one.
        // If reading them fails, dropped_ stays false and the destructor restores nothing.
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // Both capabilities have numbers below 32, so their bits lie in the first of the two
        // words. Only the effective set is reduced; the permitted set keeps them, which is what
        // lets the destructor raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutFileOverride() {
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
    }

private:
    // Version 3 of the interface uses two data words, hence the arrays of two; pid 0 means the
    // calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// A file that is missing or empty gives an empty string.
std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(KeyValueStoreTest, AStoreThePlayerCannotWriteIsReadAndChangesStayInMemory) {
    ASSERT_TRUE(KeyValueStore::openAt(file()));
    KeyValueStore::getInstance()->setIntegerForKey("level", 7);
    KeyValueStore::getInstance()->setStringForKey("name", "Ada");
    // Permissions are checked when a file is opened, so the store must release its writable handle
    // before they are changed.
    KeyValueStore::openInMemory();
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = bytesOf(file());

    std::vector<std::string> lines;
    eng::Log::setSink([&lines](eng::Log::Level, const std::string& line) { lines.push_back(line); });
    {
        const WithoutFileOverride player;
        // Opening succeeds because the saved values could be read, although the store then reports
        // itself as in memory. A location that cannot be used at all gives false instead.
        EXPECT_TRUE(KeyValueStore::openAt(file()));
        KeyValueStore* s = KeyValueStore::getInstance();
        EXPECT_EQ(s->getIntegerForKey("level"), 7);
        EXPECT_EQ(s->getStringForKey("name"), "Ada");
        s->setIntegerForKey("level", 8);
        EXPECT_EQ(s->getIntegerForKey("level"), 8) << "the run plays on with its progress";
        EXPECT_TRUE(s->isInMemory());
    }
    eng::Log::setSink(nullptr);
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find(file() + " cannot be written"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("progress will not be kept"), std::string::npos) << lines[0];
    EXPECT_EQ(bytesOf(file()), before);
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {})), 1u)
        << "no journal is left beside the file";
}

// A full disk: the writes of the run wait in memory, are read back, and reach the file with the
// first write the disk takes again, a batch among them whole.
TEST_F(KeyValueStoreTest, WritesTheDiskRefusedAreKeptAndWrittenOnceItTakesThemAgain) {
    ASSERT_TRUE(KeyValueStore::openAt(file()));
    KeyValueStore* s = KeyValueStore::getInstance();
    s->setIntegerForKey("level", 3);
    std::vector<std::string> lines;
    eng::Log::setSink([&lines](eng::Log::Level, const std::string& line) { lines.push_back(line); });

    s->refuseWrites(true);
    s->setIntegerForKey("level", 4);
    s->setDoubleForKey("coin", 500.5);
    s->beginBatch();
    s->setStringForKey("owned", "frame2");
    // Replaces the waiting 500.5 for the same key, so 300.5 is both what is read now and what is
    // written later.
    s->setDoubleForKey("coin", 300.5);
    s->commitBatch();
    EXPECT_TRUE(s->hasUnwrittenValues());
    EXPECT_FALSE(s->writeUnwritten()) << "the disk still refuses them";
    EXPECT_EQ(s->getIntegerForKey("level"), 4) << "the run plays on with its progress";
    EXPECT_EQ(s->getDoubleForKey("coin"), 300.5);
    EXPECT_EQ(s->getStringForKey("owned"), "frame2");
    EXPECT_EQ(lines.size(), 1u) << "one line for the whole run of failures: " << ::testing::PrintToString(lines);

    s->refuseWrites(false);
    // An ordinary write is enough to carry the older ones along; writeUnwritten is not called
    // again.
    s->setIntegerForKey("streak", 2);
    EXPECT_FALSE(s->hasUnwrittenValues());
    eng::Log::setSink(nullptr);
    // Reopening makes the checks below read the file and not the values held in memory.
    ASSERT_TRUE(KeyValueStore::openAt(file()));
    s = KeyValueStore::getInstance();
    EXPECT_EQ(s->getIntegerForKey("level"), 4);
    EXPECT_EQ(s->getDoubleForKey("coin"), 300.5);
    EXPECT_EQ(s->getStringForKey("owned"), "frame2");
    EXPECT_EQ(s->getIntegerForKey("streak"), 2);
}

// The keys the database file holds now, read beside the store's own connection.
std::vector<std::string> keysOnDisk(const std::string& file) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    // A second connection sees only committed data, whereas the store would also answer with
    // values still waiting in memory.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // Sorting by key makes the result independent of the order in which entries were written.
        sqlite3_exec(
            db, "SELECT key FROM entries ORDER BY key",
            [](void* out, int, char** values, char**) {
                // SQLite owns the text only during the callback, so it is copied into a string.
                // Returning anything but 0 would stop the query.
                static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
                return 0;
            },
            &keys, nullptr);
    }
    // SQLite can hand out a connection even when opening fails, so it is closed on both paths;
    // closing null does nothing.
    sqlite3_close(db);
    return keys;
}

TEST_F(KeyValueStoreTest, ABatchWithARefusedWriteReachesTheDiskWholeLater) {
    ASSERT_TRUE(KeyValueStore::openAt(file()));
    KeyValueStore* s = KeyValueStore::getInstance();
    // Swallows the log lines that the refused write is expected to cause.
    eng::Log::setSink([](eng::Log::Level, const std::string&) {});
    s->beginBatch();
    // The disk accepts this write, but the refusal of owned in the same batch takes it back off
    // the disk too.
    s->setDoubleForKey("coin", 100.0);
    s->refuseWrites(true);
    s->setStringForKey("owned", "face1");
    s->refuseWrites(false);
    // Comes after the disk recovered but still belongs to the broken batch, so it must wait with
    // the other two.
    s->setIntegerForKey("level", 2);
    s->commitBatch();
    eng::Log::setSink(nullptr);
    EXPECT_TRUE(s->hasUnwrittenValues());
    EXPECT_TRUE(keysOnDisk(file()).empty()) << "the chips went back with the purchase";

    // One call brings all three entries to disk, including the two whose own writes were never
    // refused.
    EXPECT_TRUE(s->writeUnwritten());
    EXPECT_EQ(keysOnDisk(file()), (std::vector<std::string>{"coin", "level", "owned"}));
}

}  // namespace
