/*
 * Plays a small two-part skeleton and checks the poses, the track times and the draw statistics,
 * then the parser's error reasons and the packaged effects. Animations run on numbered tracks that
 * advance with the director's steps, and poses are read back per part. The parser test works on
 * strings alone and needs no scene. The packaged effects have a fixture of their own, so that no
 * other node adds to their draw calls.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Director.h"
#include "engine/effects/SkeletonData.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

using namespace eng;

namespace {

class SkeletonNodeTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // The path has to be known before the node is created, because the skeleton and atlas are
        // given by bare file names.
        FileUtils::getInstance()->addSearchPath(std::string(HEARTS_SOURCE_DIR) + "/tests/ui/data/", true);
        node = SkeletonNode::createWithJsonFile("twoparts.json", "twoparts.atlas", 0.5f);
        node->setPosition(480, 270);
        scene->addChild(node);
    }
    // Advances the effect by whole 1/100 s frames.
    static void advance(float seconds) { step(static_cast<int>(seconds * 100.f + 0.5f), 0.01f); }
    SkeletonNode* node = nullptr;
};

TEST_F(SkeletonNodeTest, KeysInterpolateLinearlyAndHoldAtTheEnd) {
    ASSERT_TRUE(node->isLoaded());
    EXPECT_EQ(node->getContentSize(), Size(20, 10)) << "skeleton size times the skeleton scale";
    ASSERT_TRUE(node->setAnimation(0, "animation", false));

    advance(0.5f);
    EXPECT_NEAR(node->getTrackTime(0), 0.5f, 1e-4f);
    SkeletonPose arm = node->getPartPose("arm");
    // Poses are in skeleton units: the node's scale of 0.5 shrinks the content size but not these
    // values.
    EXPECT_NEAR(arm.position.x, 15.f, 1e-3f) << "half way from 10 to 20";
    EXPECT_NEAR(arm.position.y, 5.f, 1e-3f);
    // The arm turns from 0 to 90 degrees within the first second, so half a second gives 45.
    EXPECT_NEAR(arm.rotation, 45.f, 1e-3f);
    EXPECT_NEAR(arm.scaleX, 1.5f, 1e-4f);
    EXPECT_NEAR(arm.opacity, 127.5f, 0.01f);
    EXPECT_EQ(node->getPartPose("body").position, Vec2(-10, 0)) << "an unkeyed part keeps its setup pose";

    // At 1.5 s the arm has passed its last key, yet the animation lasts 2 s, so the track is not
    // complete.
    advance(1.0f);
    EXPECT_NEAR(node->getPartPose("arm").rotation, 90.f, 1e-3f) << "after the last key it holds";
    EXPECT_FALSE(node->isTrackComplete(0));
    advance(1.0f);
    EXPECT_TRUE(node->isTrackComplete(0));
    // 2.5 s have passed, but a track that doesn't loop stops its time at the duration.
    EXPECT_FLOAT_EQ(node->getTrackTime(0), 2.f);
}

TEST_F(SkeletonNodeTest, LoopsWrapAndHigherTracksOverrideTheirParts) {
    node->setAnimation(0, "animation", true);
    // The two tracks play at once: the first moves the arm, the second the body, and both show in
    // the poses below.
    node->setAnimation(1, "wave", false);
    advance(2.25f);
    // 2.25 s in a looping animation of 2 s wrap to 0.25 s, where the arm has turned 90 * 0.25 =
    // 22.5 degrees.
    EXPECT_NEAR(node->getTrackTime(0), 0.25f, 1e-3f);
    EXPECT_NEAR(node->getPartPose("arm").rotation, 22.5f, 0.01f);
    EXPECT_NEAR(node->getPartPose("body").position.y, 4.f, 1e-4f);
    EXPECT_NEAR(node->getPartPose("body").position.x, -10.f, 1e-4f) << "a field a key leaves out keeps its setup value";
    EXPECT_TRUE(node->isTrackComplete(1)) << "without a duration it ends at its last key";

    EXPECT_FALSE(node->setAnimation(0, "missing", false));
    EXPECT_NEAR(node->getTrackTime(0), 0.25f, 1e-3f) << "a refused animation leaves the track alone";
}

TEST_F(SkeletonNodeTest, DrawsAllPartsInOneCall) {
    node->setAnimation(0, "animation", false);
    step();
    const FrameStats stats = Director::getInstance()->getRenderer()->lastFrameStats();
    EXPECT_EQ(stats.drawCalls, 1);
    // Two parts with two triangles each, batched into one call.
    EXPECT_EQ(stats.triangles, 4);
    EXPECT_EQ(node->describe(), "0:animation");
}

TEST_F(SkeletonNodeTest, MissingFilesGiveAnEmptyNodeThatDrawsNothing) {
    // The fixture's node has to go first, or its parts would be counted in the draw calls below.
    node->removeFromParent();
    SkeletonNode* missing = SkeletonNode::createWithJsonFile("nothing.json", "nothing.atlas", 0.6f);
    EXPECT_FALSE(missing->isLoaded());
    EXPECT_FALSE(missing->setAnimation(0, "animation", false));
    scene->addChild(missing);
    step();
    EXPECT_EQ(Director::getInstance()->getRenderer()->lastFrameStats().drawCalls, 0);
}

TEST(SkeletonDataTest, BadFilesAreRefusedWithAReason) {
    const std::string atlas = R"({"texture": "a.png", "regions": {"r": {"x": 0, "y": 0, "w": 2, "h": 2}}})";
    struct Case {
        std::string skeleton;
        std::string atlas;
        std::string reason;
    };
    // The atlas cases use a valid skeleton without parts, and the skeleton cases use the valid
    // atlas, so each reason can be traced to the one text that is broken.
    const Case cases[] = {
        {"{", atlas, "skeleton: "},
        {R"({"parts": []})", "[]", "atlas: not a JSON object"},
        {R"({"parts": []})", R"({"regions": {}})", "no \"texture\""},
        {R"({"parts": []})", R"({"texture": "a.png", "regions": {"r": {"w": 0, "h": 2}}})", "has no area"},
        {R"({"width": 1})", atlas, "no \"parts\""},
        {R"({"parts": [{"name": "p", "region": "zz"}]})", atlas, "names no region"},
        {R"({"parts": [{"name": "p", "region": "r"}, {"name": "p", "region": "r"}]})", atlas, "appears twice"},
        {R"({"parts": [{"name": "p", "region": "r"}], "animations": {"a": {"tracks": {"q": []}}}})", atlas,
         "unknown part"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(SkeletonData::parse(c.skeleton, c.atlas, error), nullptr) << c.skeleton;
        // The reason only has to occur somewhere in the message, so the wording around it can
        // change without breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // The part is named "r" like the atlas region and names no region itself.
    auto ok = SkeletonData::parse(R"({"parts": [{"name": "r"}]})", atlas, error);
    ASSERT_NE(ok, nullptr) << "a part without a region uses the region of its name: " << error;
}

} // namespace

namespace {

class PackagedEffectsTest : public UiTestScene {};

TEST_F(PackagedEffectsTest, TheTableEffectsLoadAndPlayTheirAnimation) {
    // The elements are copied into std::string so that the file endings can be appended with +.
    for (const std::string name : {"kupa", "maca", "shoot_the_moon"}) {
        SkeletonNode* effect = SkeletonNode::createWithJsonFile(name + ".json", name + ".atlas", 0.6f);
        ASSERT_TRUE(effect->isLoaded()) << name;
        EXPECT_TRUE(effect->setAnimation(0, "animation", false)) << name;
        scene->addChild(effect);
    }
    step(75, 0.01f);
    // Mid-way all three draw; their atlases share a texture page, so in one call.
    EXPECT_EQ(Director::getInstance()->getRenderer()->lastFrameStats().drawCalls, 1);
    // 1.75 s in all, by which time each of the three animations must have ended.
    step(100, 0.01f);
    // The cast holds because this test adds nothing but skeleton nodes to the scene.
    for (Node* child : scene->getChildren()) EXPECT_TRUE(static_cast<SkeletonNode*>(child)->isTrackComplete(0));
}

} // namespace
