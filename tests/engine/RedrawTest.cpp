/*
 * Checks when the engine draws a frame and how long its loop may rest, using the difference
 * between stepped and drawn frames. The fixture puts a label and a touchable sprite on a scene and
 * steps once, so the tests start from a screen that is already drawn. They then make a change,
 * step, and compare the Director's drawn-frame counter, or ask getIdleTime() how long nothing is
 * due: zero means step now, infinity means only an outside event can end the rest.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

#include "support/EngineTest.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"

using namespace eng;

namespace {

// A small screen: a label and a sprite that takes touches without changing anything.
class RedrawTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        label = Label::createWithTTF("Waiting", "fonts/Lato-Regular.woff", 24);
        label->setPosition(480, 320);
        scene->addChild(label);
        sprite = Sprite::create();
        sprite->setContentSize({100, 100});
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so a tap on the sprite reaches a listener that alters
        // nothing on screen.
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, sprite);
        Director::getInstance()->runWithScene(scene);
        step();  // the first frame is drawn
    }

    /// Frames drawn over `frames` steps.
    static std::uint64_t drawnOver(int frames) {
        // The counter runs from the start of the Director, so only the difference tells what these
        // steps drew; the frame drawn in SetUp drops out.
        const std::uint64_t before = Director::getInstance()->getDrawnFrames();
        step(frames);
        return Director::getInstance()->getDrawnFrames() - before;
    }

    // Plain pointers that own nothing: the running scene keeps the label and sprite alive as its
    // children.
    Scene* scene = nullptr;
    Label* label = nullptr;
    Sprite* sprite = nullptr;
};

// With no timer, action or task pending the idle time is infinite. SetUp's one step plus these 30
// give the 31 total frames.
TEST_F(RedrawTest, AStillScreenDrawsNoFrameAndTheLoopMayRestUntilAnEvent) {
    EXPECT_EQ(drawnOver(30), 0u);
    EXPECT_FALSE(Director::getInstance()->didDrawLastStep());
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 31u);  // stepped frames still count
    EXPECT_TRUE(std::isinf(Director::getInstance()->getIdleTime()));
}

// The cases run in order on the same scene, so each one starts from the state the last one left.
// The sprite's removal has to stay last because earlier cases use the sprite. By then it is
// already hidden, and removing it still draws a frame.
TEST_F(RedrawTest, AnyChangeDrawsTheNextFrameAndThenTheScreenRestsAgain) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a touch", [] { eng::testing::tap({100, 100}); }},
        {"a label's text", [this] { label->setString("Your turn"); }},
        {"a label's colour", [this] { label->setTextColor(Color4B(255, 0, 0, 255)); }},
        {"a node's opacity", [this] { sprite->setOpacity(100); }},
        {"a new child", [this] { scene->addChild(Node::create()); }},
        {"a timer's work", [this] { scene->scheduleOnce([this](float) { sprite->setScale(2.f); }, 0.f, "grow"); }},
        {"a posted task's work",
         [this] {
             Director::getInstance()->getScheduler()->performFunctionInEngineThread([this] { sprite->setRotation(45.f); });
         }},
        {"the frame's size", [] { Director::getInstance()->setFrameSize({1280, 720}); }},
        {"a node's visibility", [this] { sprite->setVisible(false); }},
        {"a removed child", [this] { sprite->removeFromParent(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // One step must be enough even for the timer and the posted task: their work runs early in
        // the step and its change is drawn in that same step.
        EXPECT_EQ(drawnOver(1), 1u);
        EXPECT_TRUE(Director::getInstance()->didDrawLastStep());
        EXPECT_EQ(drawnOver(5), 0u);
    }
}

TEST_F(RedrawTest, AnActionDrawsEveryFrameItMovesAndNoneAfter) {
    // 0.5 s at 60 steps a second is 30 frames, and each of them moves the sprite by 2 units.
    sprite->runAction(MoveBy::create(0.5f, {60, 0}));
    EXPECT_EQ(Director::getInstance()->getIdleTime(), 0.0);
    EXPECT_EQ(drawnOver(30), 30u);
    EXPECT_EQ(drawnOver(10), 0u);
}

TEST_F(RedrawTest, ChangesNobodyCanSeeDrawNothing) {
    // These setters write the value already in place, so they must not mark the screen as changed.
    sprite->setPosition(sprite->getPosition());
    sprite->setVisible(true);
    sprite->setOpacity(255);
    label->setTextColor(label->getTextColor());
    // A node being built off the scene shows when it is added, not before.
    Sprite* offScene = Sprite::create();
    offScene->setRotation(30.f);
    // The extra reference keeps the parentless node alive when the pool drains during the steps
    // below; release() at the end gives it back.
    offScene->retain();
    // A running action that moves nothing (a pause before a callback) keeps the loop stepping,
    // not drawing.
    sprite->runAction(DelayTime::create(0.25f));
    // The 0.25 s delay lasts 15 frames, so the action is still running through all ten of these
    // steps.
    EXPECT_EQ(drawnOver(10), 0u);

    // What turns under a hidden node (a button kept for later) is not drawn either, but the
    // hiding itself is.
    Node* hidden = Node::create();
    scene->addChild(hidden);
    Sprite* spinning = Sprite::create();
    hidden->addChild(spinning);
    hidden->setVisible(false);
    // Adding the node and hiding it fall into the same step, so together they cost one frame.
    EXPECT_EQ(drawnOver(1), 1u);
    // The move needs 30 frames, so it is still under way after the ten hidden ones and when the
    // node is shown again.
    spinning->runAction(MoveBy::create(0.5f, {50, 0}));
    EXPECT_EQ(drawnOver(10), 0u);
    hidden->setVisible(true);
    EXPECT_EQ(drawnOver(1), 1u);
    offScene->release();
}

TEST_F(RedrawTest, TheLoopRestsUntilTheNextTimerAndTheRestCountsTowardsIt) {
    Director* director = Director::getInstance();
    int calls = 0;
    float elapsedAtCall = 0.f;
    scene->schedule(
        [&](float elapsed) {
            ++calls;
            elapsedAtCall = elapsed;
        },
        2.f, "tick");
    EXPECT_NEAR(director->getIdleTime(), 2.0, 1e-9);

    const double clock = director->getClock();
    // Skipping rest moves the clock and the timers together without a step: 1.5 s of the 2 s wait
    // is used up and 0.5 s is left.
    director->skipIdleTime(1.5);
    EXPECT_NEAR(director->getIdleTime(), 0.5, 1e-9);
    EXPECT_NEAR(director->getClock(), clock + 1.5, 1e-9);
    // Oversleeping leaves the timer due, not fired: it fires at the next step, once.
    director->skipIdleTime(5.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(director->getIdleTime(), 0.0);
    step();
    EXPECT_EQ(calls, 1);
    // The 5 s skip is cut to the 0.5 s that was left, so the callback is told 1.5 + 0.5 s of rest
    // plus the 1/60 s step, not 6.5 s.
    EXPECT_NEAR(elapsedAtCall, 2.f + 1.f / 60.f, 1e-4);
    // The next interval is counted in full from the call; the 1/60 s overshoot is not taken off
    // it.
    EXPECT_NEAR(director->getIdleTime(), 2.0, 1e-9);

    // Held (paused) timers do not wake the loop.
    director->getScheduler()->pauseTarget(scene);
    EXPECT_TRUE(std::isinf(director->getIdleTime()));
}

TEST_F(RedrawTest, ATaskPostedFromAnotherThreadWakesTheLoop) {
    TaskQueue& tasks = Director::getInstance()->getScheduler()->getTaskQueue();
    std::atomic<int> wakes{0};
    // The handler is called when a task is posted, not when it is run: the count is checked before
    // any step. It is atomic because the post comes from another thread.
    tasks.setWakeHandler([&wakes] { ++wakes; });
    std::thread poster([] { Director::getInstance()->getScheduler()->performFunctionInEngineThread([] {}); });
    poster.join();
    // The handler refers to a local variable, so it must be taken out before the test returns.
    tasks.setWakeHandler(nullptr);
    EXPECT_EQ(wakes.load(), 1);
    EXPECT_EQ(Director::getInstance()->getIdleTime(), 0.0);
    // The task does nothing, yet the step that runs it draws: the engine doesn't look at what a
    // task changed.
    EXPECT_EQ(drawnOver(1), 1u);
}

}  // namespace
