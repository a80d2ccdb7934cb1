#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
class DirectorTest : public EngineTest {
protected:
    std::vector<std::string> log;  // outlives the scenes, which are destroyed in TearDown
};

/// Records its life cycle into a shared log.
class LoggingScene : public Scene {
public:
    static LoggingScene* create(std::string name, std::vector<std::string>* log) {
        auto* s = new LoggingScene();
        s->setName(std::move(name));
        s->log_ = log;
        s->autorelease();
        return s;
    }
    ~LoggingScene() override { log_->push_back(getName() + " destroyed"); }
    void onEnter() override {
        Scene::onEnter();
        log_->push_back(getName() + " enter");
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back(getName() + " exit");
    }

private:
    std::vector<std::string>* log_ = nullptr;
};
}  // namespace

TEST_F(DirectorTest, NoBorderPolicyFillsTheFrameAndCentresTheCrop) {
    struct Case {
        Size frame;
        Size design;
        Size visible;
        Vec2 origin;
    };
    const Case cases[] = {
        // Portrait frames on a portrait design of the same shape: nothing cropped.
        {{540, 960}, {1080, 1920}, {1080, 1920}, {0, 0}},
        {{810, 1440}, {1080, 1920}, {1080, 1920}, {0, 0}},
        {{1080, 1920}, {1080, 1920}, {1080, 1920}, {0, 0}},
        // Landscape frames on the same portrait design: scale by width, height cropped.
        {{960, 540}, {1080, 1920}, {1080, 607.5f}, {0, 656.25f}},
        {{1440, 810}, {1080, 1920}, {1080, 607.5f}, {0, 656.25f}},
        {{1920, 1080}, {1080, 1920}, {1080, 607.5f}, {0, 656.25f}},
        // A landscape design shown on portrait frames: scale by height, width cropped.
        {{540, 960}, {1920, 1080}, {607.5f, 1080}, {656.25f, 0}},
        {{1080, 1920}, {1920, 1080}, {607.5f, 1080}, {656.25f, 0}},
    };
    Director* d = Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height << " on " << c.design.width << "x"
                                        << c.design.height);
        d->setFrameSize(c.frame);
        d->setDesignResolutionSize(c.design.width, c.design.height);
        EXPECT_NEAR(d->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(d->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(d->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(d->getVisibleOrigin().y, c.origin.y, 1e-3);
        EXPECT_EQ(d->getWinSize(), c.design);
        // The frame's corners map to the visible rectangle's corners.
        const Vec2 bottomLeft = d->convertToGL(Vec2(0, c.frame.height));
        const Vec2 topRight = d->convertToGL(Vec2(c.frame.width, 0));
        EXPECT_NEAR(bottomLeft.x, c.origin.x, 1e-3);
        EXPECT_NEAR(bottomLeft.y, c.origin.y, 1e-3);
        EXPECT_NEAR(topRight.x, c.origin.x + c.visible.width, 1e-2);
        EXPECT_NEAR(topRight.y, c.origin.y + c.visible.height, 1e-2);
    }
}

TEST_F(DirectorTest, ReplaceSceneWaitsForTheCurrentCallbackAndDestroysTheOldSceneLast) {
    Director* d = Director::getInstance();
    d->runWithScene(LoggingScene::create("A", &log));  // nothing runs yet: at once
    EXPECT_EQ(d->getRunningScene()->getName(), "A");
    step();
    d->getRunningScene()->scheduleOnce(
        [&](float) {
            d->replaceScene(LoggingScene::create("B", &log));
            log.push_back("callback done");
        },
        0.f, "go");
    step();
    EXPECT_EQ(d->getRunningScene()->getName(), "B");
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "callback done", "A exit", "B enter", "A destroyed"}));
}

TEST_F(DirectorTest, APendingReplacementStopsTheOutgoingSceneAndASecondOneIsRefused) {
    // A double timer, or a timer and an action due together, must not navigate twice (or
    // charge a stake twice): the first replacement stops everything else the old scene had due.
    std::vector<std::string> errors;
    Log::setSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
    Director* d = Director::getInstance();
    for (const bool fromTimer : {true, false}) {
        SCOPED_TRACE(fromTimer ? "replaced from a timer" : "replaced from an action");
        Scene* old = LoggingScene::create("old", &log);
        d->replaceScene(old);
        step();
        log.clear();
        errors.clear();
        Scene* next = LoggingScene::create("next", &log);
        auto go = [d, next] {
            d->replaceScene(next);
            d->replaceScene(Scene::create());  // the second in the frame is refused
        };
        Node* first = Node::create();
        Node* second = Node::create();
        old->addChild(first);
        old->addChild(second);
        // Each does the same as the first, in the same stage of the same frame, after it.
        auto late = [this] { log.push_back("second one ran"); };
        if (fromTimer) {
            first->scheduleOnce([go](float) { go(); }, 0.5f, "go");
            second->scheduleOnce([late](float) { late(); }, 0.5f, "late");
        } else {
            first->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(go), nullptr));
            second->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(late), nullptr));
        }
        step(1, 0.5f);
        EXPECT_EQ(d->getRunningScene(), next);
        EXPECT_EQ(log, (std::vector<std::string>{"old exit", "next enter", "old destroyed"}));
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(DirectorTest, ResetLeavesAFreshDirector) {
    Director* d = Director::getInstance();
    d->setDesignResolutionSize(100, 100);
    d->runWithScene(Scene::create());
    step(5);
    d->reset();
    EXPECT_EQ(d->getRunningScene(), nullptr);
    EXPECT_EQ(d->getTotalFrames(), 0u);
    EXPECT_DOUBLE_EQ(d->getClock(), 0.0);
    EXPECT_FALSE(d->getRenderer()->drawsPixels());
}
