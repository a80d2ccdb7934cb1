/*
 * Gives each test the engine's singletons in a known state: SetUp() clears them, then points file
 * access at the build's resources and a new private directory, and TearDown() clears them again
 * and deletes that directory. The singletons are shared by the whole process, so both ends reset
 * them.
 */
#include "support/EngineTest.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "app/StorageNotices.h"
#include "game/GameScreens.h"

namespace {
void resetEngine() {
    eng::Director::getInstance()->reset();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::AutoreleasePool::getInstance()->clear();
}
}  // namespace

std::string EngineTest::resourceDir() { return std::string(HEARTS_BINARY_DIR) + "/res/"; }

void EngineTest::SetUp() {
    resetEngine();
    // mkdtemp() replaces the X's in place, so pattern holds the real name afterwards. On failure
    // the assertion leaves SetUp() with dataDir_ still empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "hearts-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern + "/";
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->reset();
    files->setResourceRoot(resourceDir());
    files->setSearchPaths({"1x/", ""});
    files->setWritablePath(dataDir_);
    GameScreens::registerAll();
    StorageNotices::reset();
}

void EngineTest::TearDown() {
    resetEngine();
    eng::Log::setSink(nullptr);
    eng::FileUtils::getInstance()->reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void EngineTest::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) eng::Director::getInstance()->step(dt);
}
