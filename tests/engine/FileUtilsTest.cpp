/*
 * Checks how FileUtils finds, reads and replaces files, and which directory it picks for writing,
 * using real files below dataDir(). FileUtils is a single shared object, so paths set on it stay
 * in force for later calls until they are set again or reset() is called. The tests therefore set
 * up files or environment variables first and then ask the same instance. The last test forks a
 * process that keeps rewriting one file and kills it to see what is left on disk.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/EngineTest.h"
#include "engine/storage/FileUtils.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public EngineTest {
protected:
    void put(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next call reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
};

/// Restores an environment variable when it goes out of scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        // A null value means the variable is to be absent while the guard lives.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    std::string old_;
    // Tells a variable that was unset from one that was set but empty.
    bool had_ = false;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsResolveInOrderAndMissingFilesReadEmpty) {
    FileUtils* files = FileUtils::getInstance();
    const std::string root = dataDir() + "res/";
    put(root + "2x/pic.txt", "two");
    put(root + "pic.txt", "common");
    put(root + "only-common.txt", "c");
    files->setResourceRoot(root);
    files->setSearchPaths({"2x/", ""});
    // Both directories hold pic.txt and 2x/ is listed first, so its copy wins. The empty entry
    // stands for the root itself, where only-common.txt is found.
    EXPECT_EQ(files->getStringFromFile("pic.txt"), "two");
    EXPECT_EQ(files->getStringFromFile("only-common.txt"), "c");
    EXPECT_EQ(files->fullPathForFilename("only-common.txt"), root + "only-common.txt");
    files->addSearchPath("1x/", true);  // missing directory: harmless
    EXPECT_EQ(files->fullPathForFilename("nope.txt"), "");
    EXPECT_EQ(files->getStringFromFile("nope.txt"), "");
    EXPECT_TRUE(files->getDataFromFile("nope.txt").empty());
    EXPECT_FALSE(files->isFileExist("2x"));  // a directory is not a file
    // An absolute path skips the search: this reads the root's copy, although the bare name gives
    // the one in 2x/.
    EXPECT_EQ(files->getDataFromFile(root + "pic.txt"), (std::vector<std::uint8_t>{'c', 'o', 'm', 'm', 'o', 'n'}));
}

TEST_F(FileUtilsTest, WritableDirectoryFollowsOverrideThenEnvironment) {
    FileUtils* files = FileUtils::getInstance();
    const std::string xdg = dataDir() + "xdg";
    const std::string env = dataDir() + "env";
    // A path given to setWritablePath outranks the environment, so it has to be dropped before the
    // variables can be tested.
    files->reset();
    {
        ScopedEnv data("HEARTS_DATA_DIR", nullptr);
        ScopedEnv home("XDG_DATA_HOME", xdg.c_str());
        EXPECT_EQ(files->getWritablePath(), xdg + "/hearts/");
        // Nothing in the test makes this directory; asking for the path did.
        EXPECT_TRUE(fs::is_directory(xdg + "/hearts"));
    }
    {
        ScopedEnv data("HEARTS_DATA_DIR", env.c_str());
        // The new value counts without a reset, so the environment's answer is not kept from the
        // call above. Unlike XDG_DATA_HOME, this variable gets no hearts/ added.
        EXPECT_EQ(files->getWritablePath(), env + "/");
        files->setWritablePath(dataDir() + "cli");
        EXPECT_EQ(files->getWritablePath(), dataDir() + "cli/");
    }
    {
        ScopedEnv data("HEARTS_DATA_DIR", nullptr);
        ScopedEnv xdgUnset("XDG_DATA_HOME", nullptr);
        ScopedEnv homeDir("HOME", (dataDir() + "home").c_str());
        // Without this the cli path set above would still win.
        files->reset();
        EXPECT_EQ(files->getWritablePath(), dataDir() + "home/.local/share/hearts/");
    }
}

TEST_F(FileUtilsTest, WritesReplaceTheFileAndFailuresLeaveItIntact) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = dataDir() + "save.json";
    ASSERT_TRUE(files->writeStringToFile("first", path));
    ASSERT_TRUE(files->writeDataToFile({'s', 'e', 'c'}, path));
    // The second text is shorter on purpose: writing over the old bytes in place would leave
    // "secst".
    EXPECT_EQ(files->getStringFromFile(path), "sec");
    EXPECT_FALSE(files->writeStringToFile("x", dataDir() + "no/such/dir/file"));
    EXPECT_FALSE(files->writeStringToFile("x", dataDir()));  // a directory name, not a file
    // Nothing but the file itself is left in the directory.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dataDir())) names.push_back(e.path().filename().string());
    // This also covers the two failed writes, which must leave no temporary file behind.
    EXPECT_EQ(names, (std::vector<std::string>{"save.json"}));
    EXPECT_TRUE(files->removeFile(path));
    EXPECT_FALSE(files->isFileExist(path));
}

TEST_F(FileUtilsTest, AReplacedFileKeepsItsModeAndANewOneIsReadableByAll) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = dataDir() + "notifications.json";
    auto mode = [&] { return fs::status(path).permissions() & fs::perms::mask; };
    using P = fs::perms;
    ASSERT_TRUE(files->writeStringToFile("new", path));
    EXPECT_EQ(mode(), P::owner_read | P::owner_write | P::group_read | P::others_read);
    // Group write is what sets this mode apart from that of a new file, 0664 against 0644, so a
    // replacement that fell back to the default would show.
    const P chosen = P::owner_read | P::owner_write | P::group_read | P::group_write;
    fs::permissions(path, chosen);
    ASSERT_TRUE(files->writeStringToFile("again", path));
    EXPECT_EQ(mode(), chosen);
    EXPECT_EQ(files->getStringFromFile(path), "again");
}

TEST_F(FileUtilsTest, AWriterKilledMidWriteLeavesTheOldOrTheNewContent) {
    const std::string path = dataDir() + "big.txt";
    // Four megabytes make a write long enough for the kill to have a fair chance of landing inside
    // it.
    const std::string oldText(4 << 20, 'o');
    const std::string newText(4 << 20, 'n');
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(oldText, path));
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        // A failed fork returns -1, and kill(-1, SIGKILL) would signal every process this user may
        // signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot go on to run the rest of the tests as
            // a second copy.
            for (;;) {
                FileUtils::getInstance()->writeStringToFile(newText, path);
                FileUtils::getInstance()->writeStringToFile(oldText, path);
            }
        }
        // The delay grows from 3 to 31 ms over the rounds, so the kills fall at different points
        // of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 4));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone before the file is read, and reaps it.
        waitpid(child, &status, 0);
        std::ifstream in(path, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Either text may be there, as the child alternates between them; a mixed or shortened one
        // equals neither. Comparing inside ASSERT_TRUE keeps megabytes of text out of a failure
        // message.
        ASSERT_TRUE(content == oldText || content == newText) << "round " << round << ": " << content.size() << " bytes";
    }
}
