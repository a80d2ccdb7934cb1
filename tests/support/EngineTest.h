#pragma once
// The base fixture for tests that touch the engine: a fresh headless director (null renderer,
// stepped clock), empty caches, resources from the build tree and a private data directory.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Types.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `frames` frames of `dt` seconds each.
    static void step(int frames = 1, float dt = 1.f / 60.f);
    /// The temporary writable directory of this test (trailing "/").
    const std::string& dataDir() const { return dataDir_; }
    /// The packaged resources of the build (trailing "/").
    static std::string resourceDir();

private:
    std::string dataDir_;
};
