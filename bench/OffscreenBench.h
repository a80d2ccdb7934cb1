#pragma once
// The start of a benchmark that draws frames offscreen through the GL renderer.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/GLRenderer.h"
#include "engine/testing/OffscreenRenderer.h"

namespace bench {

/// A fresh director drawing offscreen at `size`, with the device named in the report; false
/// (the benchmark skipped) without GL.
inline bool startOffscreen(benchmark::State& state, const eng::Size& size) {
    std::string error;
    const eng::GLRenderer* renderer = eng::testing::installOffscreenRenderer(size, error);
    if (!renderer) {
        state.SkipWithError(("no OpenGL ES context: " + error).c_str());
        return false;
    }
    state.SetLabel(renderer->describeDevice());
    return true;
}

}  // namespace bench
