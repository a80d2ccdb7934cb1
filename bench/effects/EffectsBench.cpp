// Frame cost of the effects the screens show: the reward popup's three coin showers, and the
// layout of a long score list. Headless (null renderer), so this is the engine's own work.

#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/effects/ParticleFireworks.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace {

eng::Scene* freshScene() {
    auto* director = eng::Director::getInstance();
    director->reset();
    director->setFrameSize(eng::Size(960, 540));
    director->setDesignResolutionSize(960, 540);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    return scene;
}

// Three 200-particle showers as the reward popup sets them up, measured at full flow.
void BM_ThreeCoinShowersFrame(benchmark::State& state) {
    eng::Scene* scene = freshScene();
    for (int i = 0; i < 3; ++i) {
        auto* shower = eng::ParticleFireworks::createWithTotalParticles(200);
        shower->setRandomSeed(static_cast<unsigned>(i));
        shower->setPosition(480, 810);
        shower->setRotation(180);
        shower->setScale(5);
        shower->setSpeed(150);
        shower->setStartSize(5);
        scene->addChild(shower, 10001);
    }
    auto* director = eng::Director::getInstance();
    for (int f = 0; f < 300; ++f) director->step(1.f / 60.f);
    for (auto _ : state) director->step(1.f / 60.f);
    state.counters["drawCalls"] = director->getRenderer()->lastFrameStats().drawCalls;
    state.counters["triangles"] = director->getRenderer()->lastFrameStats().triangles;
    director->reset();
}
BENCHMARK(BM_ThreeCoinShowersFrame);

// A score list of many deals laid out again (rows appended, forced layout, jump to the last).
void BM_ScoreListLayout(benchmark::State& state) {
    eng::Scene* scene = freshScene();
    auto* list = eng::ui::ListView::create();
    list->setContentSize(eng::Size(960, 300));
    scene->addChild(list);
    for (int i = 0; i < state.range(0); ++i) {
        auto* row = eng::ui::Layout::create();
        row->setContentSize(eng::Size(960, 100));
        list->pushBackCustomItem(row);
    }
    list->setItemsMargin(2);
    for (auto _ : state) {
        list->forceDoLayout();
        list->jumpToItem(static_cast<int>(state.range(0)) - 1, eng::Vec2(1, 0), eng::Vec2(1, 0));
    }
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_ScoreListLayout)->Arg(20)->Arg(200);

} // namespace
