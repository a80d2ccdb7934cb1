// Frames per second of the demo scene drawn offscreen at 960x540 through the GL renderer, with
// the draw calls each frame takes. Run: build/bench/bench_render

#include <benchmark/benchmark.h>

#include <string>

#include "OffscreenBench.h"
#include "engine/core/Director.h"
#include "engine/testing/DemoScene.h"
#include "engine/text/Label.h"

namespace {

// Installs a GL renderer and runs `scene`; false (the benchmark skipped) without GL.
bool start(benchmark::State& state, eng::Scene* (*makeScene)()) {
    if (!bench::startOffscreen(state, {960, 540})) return false;
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(makeScene());
    director->step(1.f / 60.f);  // the first frame uploads the textures
    return true;
}

void run(benchmark::State& state) {
    eng::Director* director = eng::Director::getInstance();

    for (auto _ : state) {
        // Every frame is drawn, as while something on screen moves.
        director->setNeedsRedraw();
        director->step(1.f / 60.f);
        // Wait for the GPU so a frame costs what it really costs.
        benchmark::DoNotOptimize(director->getRenderer()->readFrame().width);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = director->getRenderer()->lastFrameStats().drawCalls;
    state.counters["triangles"] = director->getRenderer()->lastFrameStats().triangles;
    director->reset();
}

void DemoSceneFrame(benchmark::State& state) {
    if (start(state, [] { return static_cast<eng::Scene*>(eng::DemoScene::create()); })) run(state);
}

// A text of some 20 000 characters in one wrapped label, most of it outside the frame, as the
// rules screen shows its text.
void RulesTextFrame(benchmark::State& state) {
    auto scene = [] {
        eng::Scene* s = eng::Scene::create();
        std::string rules;
        for (int i = 0; i < 100; ++i)
            rules += "Each seat gets thirteen cards and passes three of them; the two of clubs leads the first "
                     "trick, and each heart taken counts one point, the queen of spades thirteen.\n\n";
        eng::Label* label = eng::Label::createWithTTF(rules, eng::DemoScene::fontFile(), 24, {860, 0},
                                                      eng::TextHAlignment::CENTER);
        label->setAnchorPoint({0, 1});
        label->setPosition(50, 540);
        s->addChild(label);
        return s;
    };
    if (start(state, scene)) run(state);
}

}  // namespace

BENCHMARK(DemoSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RulesTextFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
