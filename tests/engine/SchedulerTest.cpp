/*
 * Pins down when the engine runs delayed calls, repeating timers and tasks posted from other
 * threads, and in what order within a frame. The fixture only installs a scene, and the tests
 * drive time themselves through step(count, seconds), so a due time can be worked out as a frame
 * number. Timers belong to a node and a key: they pause when the node is detached and vanish when
 * it is cleaned up or destroyed. Posted tasks go through a queue that is emptied on the engine
 * thread at the start of a step.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <thread>

#include "support/EngineTest.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
class SchedulerTest : public EngineTest {
protected:
    // No step is taken here, so the tests begin with the clock at 0 and no frames counted; the
    // stage test relies on both.
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    Scene* scene = nullptr;
};
}  // namespace

TEST_F(SchedulerTest, OneShotFiresOnceAfterItsDelayAndAPendingKeyIsReplaced) {
    std::vector<std::string> fired;
    scene->scheduleOnce([&](float) { fired.push_back("old"); }, 0.5f, "k");
    step(1, 0.25f);
    scene->scheduleOnce([&](float) { fired.push_back("new"); }, 0.5f, "k");  // restarts the wait
    step(1, 0.25f);
    EXPECT_TRUE(fired.empty());
    step(1, 0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"new"}));
    step(4, 0.25f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FALSE(scene->isScheduled("k"));
}

TEST_F(SchedulerTest, DelaysFireOnTheFrameThatReachesThemAtFixedSteps) {
    // Float steps add up to a hair under the delay; that must not cost a frame.
    const float delays[] = {0.1f, 0.5f, 0.75f, 1.f, 1.5f, 2.f, 3.2f, 10.f};
    for (const int fps : {60, 30}) {
        for (const float delay : delays) {
            SCOPED_TRACE(std::to_string(delay) + " s at " + std::to_string(fps) + " fps");
            // The frame nearest the delay, with halves rounded up: 0.1 s at 60 fps is frame 6, and
            // 0.75 s at 30 fps is 22.5, so frame 23.
            const int due = static_cast<int>(std::lround(delay * fps));
            Node* node = Node::create();
            scene->addChild(node);
            // The callbacks hold `frame` by reference, so each one records the number of the frame
            // it fires on. That is why it is declared outside the loop.
            int timer = 0, action = 0, repeats = 0, frame = 0;
            node->scheduleOnce([&](float) { timer = frame; }, delay, "once");
            // The timer unschedules itself inside its own third call, so the count stops at 3.
            node->schedule([&](float) { if (++repeats == 3) node->unschedule("every"); }, delay, "every");
            // The trailing delay puts the callback in the middle of the sequence, so it has to
            // fire when its own delay ends and not when the whole sequence does.
            node->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([&] { action = frame; }),
                                             DelayTime::create(1.f), nullptr));
            for (frame = 1; frame <= 3 * due + 1; ++frame) {
                step(1, 1.f / static_cast<float>(fps));
                if (frame == 3 * due) {
                    EXPECT_EQ(repeats, 3) << "the third interval ends on frame " << frame;
                }
            }
            EXPECT_EQ(timer, due);
            EXPECT_EQ(action, due);
            // Cleaning up the node also drops the rest of its sequence, which may still be
            // running, before the locals its callbacks refer to go out of scope.
            node->removeFromParent();
        }
    }
}

TEST_F(SchedulerTest, RepeatingTimerGetsTheElapsedTimeAndStopsWhenUnscheduled) {
    std::vector<float> calls;
    scene->schedule([&](float dt) { calls.push_back(dt); }, 0.3f, "tick");
    // The third step reaches 0.3 s and fires; the fourth only starts the next interval, hence one
    // call.
    step(4, 0.1f);  // due after 0.3 s
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 0.3f, 1e-5);
    scene->unschedule("tick");
    step(10, 0.1f);
    EXPECT_EQ(calls.size(), 1u);

    int frames = 0;
    scene->schedule([&](float) { ++frames; }, "every");  // interval 0: every frame
    step(3);
    EXPECT_EQ(frames, 3);
}

TEST_F(SchedulerTest, ACallbackCanRescheduleItsOwnKey) {
    int calls = 0;
    // The function passes itself on by reference, so it must outlive its last call. It registers
    // its key again while the timer of that key is still firing, and the third call registers
    // nothing, which ends the chain.
    std::function<void(float)> again = [&](float) {
        if (++calls < 3) scene->scheduleOnce(again, 0.1f, "again");
    };
    scene->scheduleOnce(again, 0.1f, "again");
    step(10, 0.1f);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, EverythingOfANodeGoesWithItAndPausesWhileDetached) {
    int calls = 0;
    {
        // This reference keeps the node alive while it has no parent; without it the pool would
        // destroy the node during the steps.
        RefPtr<Node> node(Node::create());
        scene->addChild(node.get());
        node->schedule([&](float) { ++calls; }, "x");
        // Passing false keeps the node's timers and only pauses them, so adding it back resumes
        // the count. removeFromParent() below drops them for good.
        node->removeFromParentAndCleanup(false);
        step(3);  // detached: paused
        EXPECT_EQ(calls, 0);
        scene->addChild(node.get());
        step(1);
        EXPECT_EQ(calls, 1);
        node->removeFromParent();
    }
    step(3);
    EXPECT_EQ(calls, 1);

    Node* dying = Node::create();
    // Serves only as a lookup key, since the node may no longer exist when it is used; it must not
    // be dereferenced.
    const void* address = dying;
    scene->addChild(dying);
    // One second is far longer than the single step below, so the call can only disappear because
    // the node is destroyed, not because it fired.
    dying->scheduleOnce([&](float) { ++calls; }, 1.f, "late");
    dying->removeFromParentAndCleanup(false);  // keeps its call...
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isScheduled("late", address));
    step();  // ...until the pool drains and the node is destroyed
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("late", address));
}

TEST_F(SchedulerTest, TasksFromSeveralThreadsArriveInEachThreadsOrder) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    constexpr int kThreads = 4;
    constexpr int kTasks = 500;
    std::map<int, std::vector<int>> seen;  // touched by the engine thread only
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The index and thread number are captured by value because the task runs after the
            // loop has moved on.
            for (int i = 0; i < kTasks; ++i) scheduler->performFunctionInEngineThread([&seen, t, i] { seen[t].push_back(i); });
        });
    for (auto& th : threads) th.join();
    // A single step runs all 2000 tasks. Only the order within one thread is promised; tasks of
    // different threads may interleave.
    step();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kTasks));
        for (int i = 0; i < kTasks; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST_F(SchedulerTest, ATaskPostedWhileDrainingRunsNextFrameAndATaskKeepsItsNodeAlive) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    std::vector<int> order;
    // A step runs only the tasks that were queued when draining began. The nested post therefore
    // waits, or a task that posts itself again could keep a frame from ending.
    scheduler->performFunctionInEngineThread([&] {
        order.push_back(1);
        scheduler->performFunctionInEngineThread([&] { order.push_back(3); });
    });
    scheduler->performFunctionInEngineThread([&] { order.push_back(2); });
    step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    std::string seenName;
    {
        RefPtr<Node> node(Node::create());
        node->setName("held");
        // Capturing the RefPtr by value gives the task its own reference, which outlasts the one
        // in this block.
        scheduler->performFunctionInEngineThread([node, &seenName] { seenName = node->getName(); });
    }
    step();  // the pool drained before; only the task holds the node
    EXPECT_EQ(seenName, "held");
}

TEST_F(SchedulerTest, FrameStagesRunInOrderAndTheClockAdvancesWithSteps) {
    std::vector<std::string> stages;
    Director* director = Director::getInstance();
    // The four are set up in the reverse of the order they must run in, so the result comes from
    // the frame's stages and not from the order of registration.
    scene->runAction(CallFunc::create([&] { stages.push_back("action"); }));
    scene->schedule([&](float) { stages.push_back("scheduler"); }, "s");
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [&](int, Event*) { stages.push_back("input"); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    director->getEventDispatcher()->queueKey(KeyCode::BACK, false);
    director->getScheduler()->performFunctionInEngineThread([&] { stages.push_back("task"); });
    EXPECT_TRUE(stages.empty());
    step(1, 0.5f);
    EXPECT_EQ(stages, (std::vector<std::string>{"task", "input", "scheduler", "action"}));
    EXPECT_DOUBLE_EQ(director->getClock(), 0.5);
    EXPECT_EQ(director->getTotalFrames(), 1u);
    // While stopped, a step leaves the clock alone and counts no frame: the total goes from 1 to 2
    // only with the drawScene() after the restart.
    director->stopAnimation();
    step(1, 0.5f);
    EXPECT_DOUBLE_EQ(director->getClock(), 0.5);
    director->startAnimation();
    director->drawScene();
    EXPECT_EQ(director->getTotalFrames(), 2u);
}
