// Frame cost of the engine core with the null renderer: a table-sized scene of moving
// sprites, touch dispatch through many listeners, and many timers.

#include <benchmark/benchmark.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/SyntheticInput.h"

using namespace eng;

namespace {

Scene* freshScene() {
    // The director is a singleton shared by the benchmarks of this program, so it is reset before
    // a new scene is run; otherwise nodes, listeners or timers of an earlier benchmark could be
    // counted in the next one's time.
    Director::getInstance()->reset();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

void BM_FrameWithMovingSprites(benchmark::State& state) {
    Scene* scene = freshScene();
    for (int i = 0; i < state.range(0); ++i) {
        Sprite* s = Sprite::create("bench-missing.png");  // the placeholder: one shared texture
        // Rows of 40 sprites, 20 units apart: i = 85 gives column 5 and row 2, so (100, 40).
        s->setPosition(static_cast<float>(i % 40) * 20.f, static_cast<float>(i / 40) * 20.f);
        // The two moves cancel out after one second, so the sprites stay near their grid places
        // however many frames the library decides to run.
        s->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)), nullptr)));
        scene->addChild(s, i % 7);
    }
    for (auto _ : state) Director::getInstance()->step(1.f / 60.f);
    // Read before the reset below, while the renderer still holds the figures of the last timed
    // frame.
    state.counters["draw_calls"] = Director::getInstance()->getRenderer()->lastFrameStats().drawCalls;
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameWithMovingSprites)->Arg(52)->Arg(200)->Arg(1000);

void BM_TapThroughListeners(benchmark::State& state) {
    Scene* scene = freshScene();
    for (int i = 0; i < state.range(0); ++i) {
        Node* n = Node::create();
        n->setContentSize(Size(10, 10));
        n->setPosition(static_cast<float>(i), 0.f);
        scene->addChild(n, i % 5);
        auto* l = EventListenerTouchOneByOne::create();
        // The bounding box is in the parent's coordinates, hence the conversion through the parent
        // and not through n itself.
        l->onTouchBegan = [n](Touch* t, Event*) {
            return n->getBoundingBox().containsPoint(n->getParent()->convertTouchToNodeSpace(t));
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    }
    for (auto _ : state) eng::testing::tap(Vec2(-50, -50));  // nobody claims: every listener is asked
    AutoreleasePool::getInstance()->clear();
    Director::getInstance()->reset();
}
BENCHMARK(BM_TapThroughListeners)->Arg(20)->Arg(200);

void BM_FrameWithTimers(benchmark::State& state) {
    Scene* scene = freshScene();
    int fired = 0;
    // Each timer gets its own key, from "timer0" on, so that they count as separate timers. At 0.1
    // s against steps of 1/60 s they come due about every sixth frame, and together; the frames
    // between only advance them.
    for (int i = 0; i < state.range(0); ++i)
        scene->schedule([&fired](float) { ++fired; }, 0.1f, "timer" + std::to_string(i));
    for (auto _ : state) Director::getInstance()->step(1.f / 60.f);
    benchmark::DoNotOptimize(fired);
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameWithTimers)->Arg(100)->Arg(1000);

}  // namespace
