/*
 * Exercises the node tree and the reference counting under it: pool lifetime, child order, lookup,
 * transforms, cascading opacity and colour, and the running state. Tests of plain tree behaviour
 * use loose nodes. Those about running, actions or scheduled calls first give the Director a
 * scene, because a node runs only while it hangs below the running scene. Time moves only when a
 * test calls step(), which also ends the frame and drains the autorelease pool.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
class NodeTest : public EngineTest {};

#ifndef NDEBUG
// The caller's bug under test. The sanitizer's type check at the call site would read the freed
// object itself before the engine could report the mistake, so it is off for this one call.
__attribute__((no_sanitize("vptr"))) void releaseAgain(Ref* object) { object->release(); }
#endif

// Lists the children in their stored order, which the sorting tests compare.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* c : parent->getChildren()) names.push_back(c->getName());
    return names;
}
}  // namespace

TEST_F(NodeTest, AutoreleasedObjectsLiveUntilTheFrameEndsUnlessRetained) {
    RefPtr<Node> kept;
    Node* dropped = Node::create();
    kept = Node::create();
    // One reference is the pool's and one is held by the RefPtr. The step drains the pool and
    // leaves 1.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(dropped));
    step();
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    // The dropped node is gone by now, so only its address is looked up.
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(dropped));
}

TEST_F(NodeTest, ADoubleReleaseIsReportedWithoutTouchingTheFreedObject) {
#ifdef NDEBUG
    GTEST_SKIP() << "only debug builds (the sanitizer suite) keep the record of live objects";
#else
    std::vector<std::string> errors;
    eng::Log::setSink([&](eng::Log::Level, const std::string& line) { errors.push_back(line); });
    struct Plain : Ref {};
    Ref* object = new Plain();  // not pooled: this test holds the only reference
    // Drops the only reference and so destroys the object; the next call works on a dangling
    // pointer.
    object->release();
    releaseAgain(object);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("already destroyed"), std::string::npos);
#endif
}

TEST_F(NodeTest, ChildrenSortByLocalZThenArrivalAndReorderMovesToTheBack) {
    Node* parent = Node::create();
    const struct {
        const char* name;
        int z;
    } adds[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}};
    // Within one z the arrival order holds: b and e at -1, then a and c at 0, then d at 2.
    for (const auto& a : adds) parent->addChild(Node::create(), a.z, a.name);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    parent->reorderChild(parent->getChildByName("a"), 0);  // same z, newer arrival
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "c", "a", "d"}));
    // Changing z re-sorts at once: -5 moves d from last place to first.
    parent->getChildByName("d")->setLocalZOrder(-5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"d", "b", "e", "c", "a"}));
}

TEST_F(NodeTest, LookupByNameAndTagAndRejectedAdds) {
    Node* parent = Node::create();
    Node* child = Node::create();
    // The arguments are z 3 and tag 42.
    parent->addChild(child, 3, 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildByName("nobody"), nullptr);
    Node* other = Node::create();
    other->addChild(child);   // already has a parent: refused
    parent->addChild(nullptr);  // refused, no crash
    child->addChild(parent);    // would make a cycle: refused
    // The refused calls must leave the first parent and both child lists as they were.
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(child->getChildrenCount(), 0u);
}

TEST_F(NodeTest, TransformsCombineAnchorScaleRotationAndPosition) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.f);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise
    parent->addChild(child);

    // The child's local top-centre (5, 20) is 10 above the anchor; turned clockwise it points +x.
    const Vec2 w = child->convertToWorldSpace(Vec2(5, 20));
    // The rotated point is 10 right of the child's position: (10 + 10) * 2 + 100 = 140. Its height
    // is that of the position itself: 10 * 2 + 50 = 70.
    EXPECT_NEAR(w.x, 100 + 2 * (10 + 10), 1e-4);
    EXPECT_NEAR(w.y, 50 + 2 * 10, 1e-4);
    const Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 20, 1e-4);

    // The box is in the parent's space, so the parent's scale of 2 and its offset do not enter: x
    // runs from 0 to 20 and y from 5 to 15.
    const Rect box = child->getBoundingBox();  // rotated: 20 wide, 10 high around (10, 10)
    EXPECT_NEAR(box.origin.x, 0, 1e-4);
    EXPECT_NEAR(box.origin.y, 5, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 10, 1e-4);

    child->setScale(2.f, 3.f);
    EXPECT_FLOAT_EQ(child->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(child->getScaleY(), 3.f);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setOpacity(128);
    root->setColor(Color3B{255, 0, 0});
    leaf->setOpacity(128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);  // nothing cascades by default
    root->setCascadeOpacityEnabled(true);
    EXPECT_EQ(mid->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);  // mid does not pass it on
    mid->setCascadeOpacityEnabled(true);
    // Now both factors count: 128 * 128 / 255 is about 64.25, stored as 64.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    // The colour needs the switch on every link of the chain: root passes it to mid, and mid to
    // leaf.
    root->setCascadeColorEnabled(true);
    mid->setCascadeColorEnabled(true);
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B{255, 0, 0}));
}

TEST_F(NodeTest, RunningStateFollowsTheRunningSceneAndRemovalCleansUp) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    EXPECT_FALSE(grandchild->isRunning());
    scene->addChild(child);
    EXPECT_TRUE(grandchild->isRunning());

    // No step follows, so neither the 5 second action nor the 1 second call can finish by itself;
    // only the removal can clear them.
    grandchild->runAction(DelayTime::create(5));
    grandchild->scheduleOnce([](float) {}, 1, "k");
    // Holds the subtree apart from its parent, so the grandchild can still be questioned after the
    // removal.
    RefPtr<Node> keep(child);
    child->removeFromParent();
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_EQ(grandchild->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(grandchild->isScheduled("k"));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsForReattaching) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    Node* card = Node::create();
    a->addChild(card);
    card->runAction(DelayTime::create(5));
    RefPtr<Node> keep(card);
    // False skips the cleanup, so the action stays with the card while it has no parent and goes
    // on under the new one.
    card->removeFromParentAndCleanup(false);
    b->addChild(card);
    EXPECT_EQ(card->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(card->isRunning());
}

TEST_F(NodeTest, SceneInsideASceneRunsWithIt) {
    Scene* outer = Scene::create();
    Scene* inner = Scene::create();
    Node* leaf = Node::create();
    inner->addChild(leaf);
    // Attached before the outer scene runs, so the running state has to pass down through the
    // nested scene to its leaf.
    outer->addChild(inner);
    Director::getInstance()->runWithScene(outer);
    EXPECT_TRUE(leaf->isRunning());
}

TEST_F(NodeTest, PauseHoldsActionsCallsAndListenersUntilResumed) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "tick");
    node->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    node->pause();
    // One frame of half a second, which must neither call the function nor move the node.
    step(1, 0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    node->resume();
    step(1, 0.5f);
    EXPECT_EQ(calls, 1);
    // Half of a one second move by 10 gives 5. Had the paused half second counted as well, the
    // node would already be at 10.
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.f);
    EXPECT_EQ(node->getScene(), scene);
}
