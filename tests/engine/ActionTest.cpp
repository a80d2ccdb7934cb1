/*
 * Moves the clock by hand and checks what actions do to a node. The fixture runs a scene with one
 * child; a test starts actions on it, advances time with step, giving a number of steps and their
 * length, and reads the node's state. The tests go from single tweens and easing to nested
 * sequences, repeats and spawns, and then to ownership, pausing and callbacks that stop or remove
 * what is calling them. Where an action must be refused, a log sink counts the complaints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/EngineTest.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/EaseQuinticActionIn.h"
#include "engine/actions/EaseQuinticActionOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ResizeTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        // The scene has to be running before a test starts its actions, since actions on a node
        // that does not run wait without using up time.
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    // Plain pointers that own nothing: the scene keeps the node alive, so a test that removes the
    // node must not use this pointer afterwards.
    Scene* scene = nullptr;
    Node* node = nullptr;
};

}  // namespace

TEST_F(ActionTest, FirstStepHappensAtTheNextClockStep) {
    node->runAction(MoveTo::create(1.f, Vec2(100, 0)));
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.f);
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
    step(1, 1.f);  // overshoot clamps at the end
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
    // A finished action is taken off the node within the step that ends it.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroSecondActionsShowFromTheNextFrame) {
    node->runAction(FadeOut::create(0.f));
    node->runAction(ScaleTo::create(0.f, 2.f, 3.f));
    // Even with no duration, starting an action changes nothing by itself. The first change comes
    // with the clock step.
    EXPECT_EQ(node->getOpacity(), 255);
    step();
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.f);
}

TEST_F(ActionTest, ActionsRunOnANodeBeforeItIsAttachedWaitUntilItRuns) {
    RefPtr<Node> loose(Node::create());
    loose->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0.f);
    scene->addChild(loose.get());
    // The half second spent detached is not made up. Only this one counts, so the node is at 5 and
    // not at 10.
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 5.f);
}

TEST_F(ActionTest, TwoMovesOnOneNodeUpdateInStartOrderSoTheLaterWins) {
    node->runAction(MoveTo::create(1.f, Vec2(100, 0)));
    node->runAction(MoveTo::create(1.f, Vec2(0, 100)));
    step(1, 0.5f);
    // Both moves write a whole position in each step. The first sets (50, 0) and the second
    // replaces it with (0, 50).
    EXPECT_EQ(node->getPosition(), Vec2(0, 50));
    // MoveBy interpolates absolutely from where the node was when it started.
    node->stopAllActions();
    node->setPosition(10, 10);
    node->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    step(1, 0.5f);
    node->setPositionY(0);  // an outside change is overwritten on the next step
    step(1, 0.5f);
    // The start (10, 10) plus the offset (10, 0). The y of 0 set in between is lost because the
    // action does not build on the current position.
    EXPECT_EQ(node->getPosition(), Vec2(20, 10));
}

TEST_F(ActionTest, TagsStopAndFindTopLevelActionsOnly) {
    auto* inner = DelayTime::create(1.f);
    inner->setTag(5);
    auto* seq = Sequence::create(inner, DelayTime::create(1.f), nullptr);
    seq->setTag(7);
    node->runAction(seq);
    auto* other = DelayTime::create(3.f);
    other->setTag(7);
    node->runAction(other);
    // The node looks only at the actions handed to runAction. The tag 5 sits on a step inside the
    // sequence, so it is not found, and stopping by it leaves both actions running.
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->getActionByTag(7), seq);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(7);  // only the first with the tag
    EXPECT_EQ(node->getActionByTag(7), other);
    // This copy has no tag 7, so it is the one action left after the stop below.
    node->runAction(DelayTime::create(1.f)->clone());
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, EaseCurvesMatchKnownValues) {
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        // The wrapped move lasts one second, so this is both the time stepped and the fraction
        // done.
        float t;
        float expected;
    };
    // Worked by hand, the in-out curve at .25 is half of (2 * .25)^2, or 0.125, and at .75 it
    // mirrors that to 0.875. Ease-out uses the inverse exponent, so 4 means a power of 1/4.
    // Quintic in at .5 is .5^5, and quintic out is 1 less that.
    const Case cases[] = {
        {"in 2 at .5", [](ActionInterval* a) { return EaseIn::create(a, 2.f); }, 0.5f, 0.25f},
        {"in .75 at .5", [](ActionInterval* a) { return EaseIn::create(a, 0.75f); }, 0.5f, std::pow(0.5f, 0.75f)},
        {"out 4 at .5", [](ActionInterval* a) { return EaseOut::create(a, 4.f); }, 0.5f, std::pow(0.5f, 0.25f)},
        {"in-out 2 at .25", [](ActionInterval* a) { return EaseInOut::create(a, 2.f); }, 0.25f, 0.125f},
        {"in-out 2 at .75", [](ActionInterval* a) { return EaseInOut::create(a, 2.f); }, 0.75f, 0.875f},
        {"quintic in at .5", [](ActionInterval* a) { return EaseQuinticActionIn::create(a); }, 0.5f, 0.03125f},
        {"quintic out at .5", [](ActionInterval* a) { return EaseQuinticActionOut::create(a); }, 0.5f, 0.96875f},
        {"quintic out at 1", [](ActionInterval* a) { return EaseQuinticActionOut::create(a); }, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->setPosition(0, 0);
        // The distance of 1000 magnifies the curve, so the tolerance of 0.01 below stands for an
        // error of 0.00001 in the eased value.
        node->runAction(c.wrap(MoveTo::create(1.f, Vec2(1000, 0))));
        step(1, c.t);
        EXPECT_NEAR(node->getPositionX(), 1000.f * c.expected, 0.01f);
    }
}

TEST_F(ActionTest, SequenceRunsEverythingDueInOneStepInOrder) {
    std::vector<std::string> log;
    node->runAction(Sequence::create(CallFunc::create([&] { log.push_back("first"); }),
                                     MoveTo::create(0.5f, Vec2(10, 0)),
                                     CallFuncN::create([&](Node* n) { log.push_back("at " + std::to_string(int(n->getPositionX()))); }),
                                     DelayTime::create(0.5f), Hide::create(),
                                     CallFunc::create([&] { log.push_back("end"); }), nullptr));
    // The first callback takes no time and runs at once, and the move then uses this quarter
    // second. It is only half done, so the second callback is not due yet.
    step(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // One long step covers all that is left. The log shows "at 10" because the move is brought to
    // its end before the callback after it runs, so no step is skipped or run out of order.
    step(1, 2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "at 10", "end"}));
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, RepeatSpawnAndRepeatForever) {
    int calls = 0;
    // Three rounds of 0.1 seconds fit into the single step of 0.5 below, so all three calls must
    // come from that one step.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    node->runAction(Spawn::create(RotateBy::create(1.f, 90.f), FadeTo::create(0.5f, 0), nullptr));
    step(1, 0.5f);
    EXPECT_EQ(calls, 3);
    // The spawn goes on until its longest part ends: the turn is half done while the shorter fade
    // has already finished.
    EXPECT_FLOAT_EQ(node->getRotation(), 45.f);
    EXPECT_EQ(node->getOpacity(), 0);

    int ticks = 0;
    node->stopAllActions();
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1.f), CallFunc::create([&] { ++ticks; }), nullptr)));
    // Ten quarter seconds make 2.5 seconds, so two rounds are complete and the third is under way.
    // Quarters are exact in binary, so no rounding error can move a round's end.
    step(10, 0.25f);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverInsideASequenceOrSpawnRunsForGood) {
    // The arrow's bob starts after a delay; a shine turns while the panel fades in.
    auto bob = [] {
        // One round lasts a second: 10 to the right, then back to the start.
        return RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)), nullptr));
    };
    node->runAction(Sequence::create(DelayTime::create(0.5f), bob(), nullptr));
    // This step ends exactly with the delay, so the bob has not moved the node yet.
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.f);
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    step(40, 0.25f);  // ten more rounds
    // Ten whole rounds end where they began, at the right-hand turning point. The tolerance allows
    // for rounding errors that add up over the rounds.
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3);
    step(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 5.f, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(Spawn::create(FadeTo::create(0.5f, 0), RepeatForever::create(RotateBy::create(1.f, 360.f)), nullptr));
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getRotation(), 90.f);
    step(4, 0.25f);
    EXPECT_EQ(node->getOpacity(), 0);
    // A second after the first 90 degrees the node has made one more full turn. The remainder is
    // compared so that it does not matter whether the angle is wrapped.
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.f), 90.f, 1e-2) << "still turning after the fade";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // A copy repeats too, and nothing can follow a step that never ends.
    std::vector<std::string> errors;
    eng::Log::setSink([&](eng::Log::Level, const std::string& line) { errors.push_back(line); });
    bool after = false;
    node->stopAllActions();
    // The sequence is refused its last step when it is built, and copying it adds no second
    // complaint. The copy must still hold the delay and the endless bob.
    node->runAction(
        Sequence::create(DelayTime::create(0.5f), bob(), CallFunc::create([&] { after = true; }), nullptr)->clone());
    EXPECT_EQ(errors.size(), 1u) << "the step after the repetition is refused";
    // Of these 0.75 seconds the delay takes 0.5, and the other 0.25 brings the bob halfway to 10.
    step(3, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.f);
    EXPECT_FALSE(after);
}

TEST_F(ActionTest, AnActionRunningOnOneNodeIsRefusedForAnotherUntilItEnds) {
    std::vector<std::string> errors;
    eng::Log::setSink([&](eng::Log::Level, const std::string& line) { errors.push_back(line); });
    Node* other = Node::create();
    scene->addChild(other);
    // The extra reference keeps the action alive after it ends, since it is started again on the
    // other node below.
    RefPtr<Action> move = MoveBy::create(1.f, Vec2(10, 0));
    node->runAction(move.get());
    other->runAction(move.get());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(move->getTarget(), node) << "the first node keeps its action";
    step(1, 1.f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 0.f);
    // Once it has ended it may run again, anywhere.
    other->runAction(move.get());
    step(1, 1.f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10.f);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ActionTest, RotateToTurnsTheShortWayAndOtherTweensReachTheirTargets) {
    node->setRotation(350.f);
    node->runAction(RotateTo::create(1.f, 10.f));
    step(1, 0.5f);
    // From 350 to 10 the short way is 20 degrees forward, so the midpoint is 360. The long way
    // back would pass 180 instead. The angle is not wrapped to 0.
    EXPECT_FLOAT_EQ(node->getRotation(), 360.f);
    node->stopAllActions();
    node->setContentSize(Size(10, 10));
    node->setOpacity(0);
    node->setVisible(false);
    node->runAction(ResizeTo::create(1.f, Size(20, 30)));
    node->runAction(FadeIn::create(1.f));
    node->runAction(Show::create());
    // The first point is where the curve ends, and the other two only bend it. The node therefore
    // finishes at (100, 0), not at (100, 100).
    node->runAction(BezierTo::create(1.f, BezierConfig{Vec2(100, 0), Vec2(0, 100), Vec2(100, 100)}));
    step(1, 1.f);
    EXPECT_EQ(node->getContentSize(), Size(20, 30));
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_TRUE(node->isVisible());
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-3);
}

TEST_F(ActionTest, ANodeRemovingItselfFromItsOwnCallbackSurvivesTheCallback) {
    step();  // drain the pool: the scene holds the only reference
    ASSERT_EQ(node->getReferenceCount(), 1u);
    bool after = false;
    // Removing the node gives up the scene's reference, the only one counted above. Something has
    // to hold the node while its action is being stepped, or the next line of the callback would
    // use freed memory.
    node->runAction(Sequence::create(CallFuncN::create([&](Node* n) {
                                         n->removeFromParent();
                                         n->setPosition(1, 1);  // still alive here
                                         after = true;
                                     }),
                                     MoveTo::create(1.f, Vec2(5, 5)), nullptr));
    // The node may be gone after the next step, so the fixture's pointer is dropped first.
    node = nullptr;
    step();
    step();
    EXPECT_TRUE(after);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, PauseAllReturnsThePausedTargetsAndResumeRestartsThem) {
    Node* idle = Node::create();
    scene->addChild(idle);
    node->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    // Only targets that have running actions are returned, so the idle node is not in the list.
    // Handing the same list back resumes just these.
    auto paused = Director::getInstance()->getActionManager()->pauseAllRunningActions();
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(paused[0].get(), node);
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    Director::getInstance()->getActionManager()->resumeTargets(paused);
    step(1, 0.5f);
    // Time that passed during the pause is not caught up: half of the move is done, not all of it.
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.f);
}

TEST_F(ActionTest, StoppingFromInsideACallbackEndsTheRestOfTheSequence) {
    std::vector<std::string> log;
    // Both callbacks take no time and fall due in the same step. The second would run straight
    // after the first if the sequence did not notice that it had been stopped from within.
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         log.push_back("stop");
                                         node->stopAllActions();
                                     }),
                                     CallFunc::create([&] { log.push_back("never"); }), nullptr));
    step();
    // The same rule for a repeat: of three rounds only the one that stops the node is logged, even
    // though three steps follow.
    node->runAction(Repeat::create(CallFunc::create([&] {
                                       log.push_back("repeat");
                                       node->stopAllActions();
                                   }),
                                   3));
    step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "repeat"}));
}
