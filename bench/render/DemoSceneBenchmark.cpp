// Frames per second of the demo scene drawn offscreen at 960x540 through the GL renderer, with
// the draw calls each frame takes. Run: build/bench/bench_render

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/testing/DemoScene.h"
#include "engine/text/Label.h"

namespace {

// One offscreen context for the whole program; a second SDL window per benchmark would only
// measure window creation.
eng::GLContext* context(std::string& error) {
    static std::unique_ptr<eng::GLContext> shared = [&] {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        eng::GLContext::Options options;
        options.visible = false;
        options.resizable = false;
        return eng::GLContext::create(options, error);
    }();
    return shared.get();
}

// Installs a GL renderer and runs `scene`; false (the benchmark skipped) without GL.
bool start(benchmark::State& state, eng::Scene* (*makeScene)()) {
    std::string error;
    std::unique_ptr<eng::GLRenderer> renderer = context(error) ? eng::GLRenderer::create(error) : nullptr;
    if (!renderer) {
        state.SkipWithError(("no OpenGL ES context: " + error).c_str());
        return false;
    }
    state.SetLabel(renderer->describeDevice());
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setRenderer(std::move(renderer));
    director->setFrameSize({960, 540});
    director->setDesignResolutionSize(960, 540);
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
