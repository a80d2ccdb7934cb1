// A skeletal effect drawn through the GL renderer: each part shows its own atlas region at its
// pose.

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "support/GLTestContext.h"

using namespace eng;

namespace {

class SkeletonDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        HEARTS_REQUIRE_GL();
        Director::getInstance()->reset();
        testsupport::GLTestContext::get()->installInDirector();
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->setSearchPaths({std::string(HEARTS_SOURCE_DIR) + "/tests/ui/data/"});
    }
    void TearDown() override {
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->reset();
    }
};

Color4B at(const Image& frame, float x, float y) {
    return frame.pixel(static_cast<int>(x), frame.height - 1 - static_cast<int>(y));
}

TEST_F(SkeletonDrawingTest, PartsShowTheirRegionsWhereTheirPosesPutThem) {
    Scene* scene = Scene::create();
    // Scale 10: each 4x4 region becomes a 40-point square; body at (-100, 0), arm at (100, 50).
    SkeletonNode* node = SkeletonNode::createWithJsonFile("twoparts.json", "twoparts.atlas", 10.f);
    node->setPosition(480, 270);
    scene->addChild(node);
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    director->step(1.f / 30.f);
    Image frame = director->getRenderer()->readFrame();

    EXPECT_EQ(at(frame, 380, 270), Color4B(255, 0, 0, 255)) << "the body shows the red region";
    EXPECT_EQ(at(frame, 580, 320), Color4B(0, 0, 255, 255)) << "the arm shows the blue region";
    EXPECT_EQ(at(frame, 480, 270).r, 0) << "nothing between the parts";
    EXPECT_EQ(at(frame, 380, 320).r, 0) << "the body is 40 points tall";

    // Half a second into the animation the arm has moved to x 150 and faded to half.
    node->setAnimation(0, "animation", false);
    for (int i = 0; i < 50; ++i) director->step(0.01f);
    frame = director->getRenderer()->readFrame();
    const Color4B arm = at(frame, 630, 320);
    EXPECT_NEAR(arm.b, 128, 3);
    EXPECT_EQ(at(frame, 545, 320).b, 0) << "the arm left its setup place";
}

} // namespace
