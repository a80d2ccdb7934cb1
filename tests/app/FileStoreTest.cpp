/*
 * Runs the file helpers against a real temporary directory, covering scrambled and plain contents,
 * size limits, failed writes and a process killed while writing. The rwfile functions take full
 * paths, while FileOperation builds its paths from the writable directory and search paths kept in
 * the FileUtils singleton. A test that uses FileOperation therefore sets those paths first, and
 * teardown resets them.
 */
#include "app/rwfile.h"

#include "app/FileOperation.h"
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Gives each test a new, empty directory. Several tests count its entries to prove that no
// temporary file is left, so nothing else may be put there.
class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "filestore-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the
        // pattern holds the real directory name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The singleton outlives the test and would otherwise go on pointing into the directory
        // removed next.
        eng::FileUtils::getInstance()->reset();
        fs::remove_all(dir_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Counts the top level only: a directory with a file inside it is one entry.
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

    fs::path dir_;
};

TEST_F(FileStoreTest, ScrambledBytesOnDiskAndTheRoundTrip) {
    // The bytes expected below hold for one key only, so a build with another key skips the test
    // instead of failing it.
    if (std::string_view(HEARTS_SCRAMBLE_KEY) != "KQJPLM") GTEST_SKIP() << "built with another scrambler key";
    std::string file = path("save.json");

    ASSERT_TRUE(rwfile::writeFileEncrypt(file, "{}"));
    // Each text byte is XORed with the key byte at its position: 0x7b with 0x4b gives 0x30.
    EXPECT_EQ(rwfile::readFile(file), std::string("\x30\x2c", 2));
    EXPECT_EQ(rwfile::readFileEncrypt(file), "{}");

    // Byte 6 wraps to key byte 0; a text byte equal to its key byte becomes a zero on disk.
    ASSERT_TRUE(rwfile::writeFileEncrypt(file, "Hearts{Q}"));
    // The length is passed because the literal holds a zero byte, at which a plain C string would
    // end.
    EXPECT_EQ(rwfile::readFile(file), std::string("\x03\x34\x2b\x22\x38\x3e\x30\x00\x37", 9));
    EXPECT_EQ(rwfile::readFileEncrypt(file), "Hearts{Q}");
    // The same function scrambles and restores, so applying it twice must return the input, zero
    // byte included.
    EXPECT_EQ(rwfile::encryptDecrypt(rwfile::encryptDecrypt(std::string("a\0b", 3))), std::string("a\0b", 3));
}

TEST_F(FileStoreTest, WholeFilesReplaceAndMissingFilesReadEmpty) {
    std::string file = path("plain.txt");
    EXPECT_EQ(rwfile::readFile(file), "");
    EXPECT_EQ(rwfile::readFileEncrypt(file), "");

    std::string longer(20000, 'x');
    // A zero byte near the start shows that contents are handled by length; C string handling
    // would stop after five characters.
    longer[5] = '\0';
    ASSERT_TRUE(rwfile::writeFile(file, longer));
    EXPECT_EQ(rwfile::readFile(file), longer);
    // The second text is much shorter, so any tail left over from the first one would show.
    ASSERT_TRUE(rwfile::writeFile(file, "short"));
    EXPECT_EQ(rwfile::readFile(file), "short");
    // An empty text makes a file of no bytes, which then reads the same as a missing file.
    ASSERT_TRUE(rwfile::writeFileEncrypt(file, ""));
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_EQ(rwfile::readFileEncrypt(file), "");
    EXPECT_EQ(entries(), 1u) << "no temporary file is left behind";
}

TEST_F(FileStoreTest, AFailedWriteKeepsThePreviousFileAndLeavesNoTemporary) {
    // The parent directory does not exist. The write must report failure, and the entry count
    // shows that it does not create the directory either.
    EXPECT_FALSE(rwfile::writeFile(path("missing-dir/save.json"), "{}"));
    EXPECT_EQ(entries(), 0u);

    // A directory in the way makes the final rename fail after the data was written.
    fs::create_directory(path("occupied"));
    std::ofstream(path("occupied/keep")) << "old";
    EXPECT_FALSE(rwfile::writeFile(path("occupied"), "new"));
    EXPECT_TRUE(fs::is_directory(path("occupied")));
    EXPECT_EQ(rwfile::readFile(path("occupied/keep")), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileStoreTest, TheSavedMatchLivesUnderABackslashNameInTheWritableDirectory) {
    eng::FileUtils::getInstance()->setWritablePath(dir_.string());
    ASSERT_TRUE(FileOperation::writeToFile("savedGameHearts.json", "{\"endendend202\":1}", true));
    // The name gets a backslash in front, after the slash that ends the directory. On POSIX
    // systems a backslash is an ordinary character, so it becomes part of the file name.
    EXPECT_EQ(FileOperation::pathFor("savedGameHearts.json"), dir_.string() + "/\\savedGameHearts.json");
    EXPECT_TRUE(fs::is_regular_file(dir_ / "\\savedGameHearts.json"));
    EXPECT_EQ(FileOperation::readFromFile("savedGameHearts.json", true), "{\"endendend202\":1}");
    // The last argument selects scrambling. Reading a scrambled file without it returns the raw
    // bytes and not the text.
    EXPECT_NE(FileOperation::readFromFile("savedGameHearts.json", false), "{\"endendend202\":1}");
    EXPECT_EQ(FileOperation::readFromFile("never-written.json", true), "");

    ASSERT_TRUE(FileOperation::writeToFile("plain.txt", "as is", false));
    EXPECT_EQ(rwfile::readFile(dir_.string() + "/\\plain.txt"), "as is");
}

TEST_F(FileStoreTest, ALimitedReadRefusesAnythingLargerBeforeReadingIt) {
    const std::size_t limit = 1 << 20;
    struct Case {
        const char* name;
        std::string file;
        std::size_t size;  // written first; 0 for a file that is there already or missing
        bool refused;
    };
    // The limit is inclusive: 1048576 bytes are read and 1048577 are refused. A missing file is
    // not a refusal and gives an empty text. The device reports no size, so a check of the file
    // size alone would not stop it.
    const Case cases[] = {
        {"at the limit", path("at"), limit, false},
        {"a byte over", path("over"), limit + 1, true},
        {"missing", path("missing"), 0, false},
        {"a device with no size that never ends", "/dev/zero", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.size) {
            ASSERT_TRUE(rwfile::writeFile(c.file, std::string(c.size, '[')));
        }
        const std::optional<std::string> text = rwfile::readFileEncrypt(c.file, limit);
        EXPECT_EQ(!text, c.refused);
        if (text) {
            // The file was written plain but is read through the scrambler, so the expected text
            // is the scrambled form of its contents.
            EXPECT_EQ(*text, rwfile::encryptDecrypt(std::string(c.size, '[')));
        }
    }
}

TEST_F(FileStoreTest, ADamagedFileIsMovedAsideOverAnOlderCopy) {
    eng::FileUtils::getInstance()->setWritablePath(dir_.string() + "/");
    EXPECT_EQ(FileOperation::keepDamagedCopy("save.json"), "") << "nothing to keep";
    // The second round finds the copy kept by the first and must replace it. One remaining entry
    // proves that the file was moved and not copied.
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(FileOperation::writeToFile("save.json", text, false));
        EXPECT_EQ(FileOperation::keepDamagedCopy("save.json"), FileOperation::pathFor("save.json") + ".damaged");
        EXPECT_EQ(rwfile::readFile(FileOperation::pathFor("save.json") + ".damaged"), text);
        EXPECT_EQ(entries(), 1u);
    }
}

TEST_F(FileStoreTest, PackagedFilesComeThroughTheSearchPaths) {
    fs::create_directories(dir_ / "res");
    std::ofstream(dir_ / "res" / "review_config.json") << "{\"a\":1}";
    // The file lies outside the writable path and is found by its bare name, with no backslash in
    // front.
    eng::FileUtils::getInstance()->setSearchPaths({(dir_ / "res").string() + "/"});
    EXPECT_EQ(FileOperation::readBundledFile("review_config.json"), "{\"a\":1}");
    EXPECT_EQ(FileOperation::readBundledFile("missing.json"), "");
}

TEST_F(FileStoreTest, AKillDuringAWriteLeavesTheOldOrTheNewFile) {
    std::string file = path("\\savedGameHearts.json");
    // The two texts differ in length and in content, so a truncated or mixed file cannot equal
    // either of them.
    const std::string oldText = "{\"old\":" + std::string(300000, '1') + "}";
    const std::string newText = "{\"new\":" + std::string(500000, '2') + "}";
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(rwfile::writeFileEncrypt(file, oldText));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // The child writes in an endless loop and never returns into the test framework, so it
        // cannot run the teardown and delete the directory under the parent.
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(ready[0]);
            (void)!::write(ready[1], "x", 1);
            for (;;) rwfile::writeFileEncrypt(file, newText);
        }
        ::close(ready[1]);
        char byte = 0;
        // Waits until the child is running, so that the delay counts from there. The delay grows
        // from 200 to 6500 microseconds over the eight rounds, to hit different moments of a
        // write.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(200 + round * 900));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or it could still be replacing it.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        std::string text = rwfile::readFileEncrypt(file);
        EXPECT_TRUE(text == oldText || text == newText) << "round " << round << ": " << text.size() << " bytes";
        // A temporary abandoned by the kill may remain; it must never be the saved file itself.
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().string() != file) fs::remove(entry.path());
    }
}

}  // namespace
