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

namespace {

void DemoSceneFrame(benchmark::State& state) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::string error;
    eng::GLContext::Options options;
    options.visible = false;
    options.resizable = false;
    std::unique_ptr<eng::GLContext> context = eng::GLContext::create(options, error);
    std::unique_ptr<eng::GLRenderer> renderer = context ? eng::GLRenderer::create(error) : nullptr;
    if (!renderer) {
        state.SkipWithError(("no OpenGL ES context: " + error).c_str());
        return;
    }
    state.SetLabel(renderer->describeDevice());
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setRenderer(std::move(renderer));
    director->setFrameSize({960, 540});
    director->setDesignResolutionSize(960, 540);
    director->runWithScene(eng::DemoScene::create());
    director->step(1.f / 60.f);  // first frame uploads the textures

    for (auto _ : state) {
        director->step(1.f / 60.f);
        // Wait for the GPU so a frame costs what it really costs.
        benchmark::DoNotOptimize(director->getRenderer()->readFrame().width);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = director->getRenderer()->lastFrameStats().drawCalls;
    state.counters["triangles"] = director->getRenderer()->lastFrameStats().triangles;
    director->reset();
}

}  // namespace

BENCHMARK(DemoSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
