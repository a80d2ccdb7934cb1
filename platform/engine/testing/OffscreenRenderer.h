#pragma once
// A GL renderer drawing offscreen, for programs that measure frames (the benchmarks): one hidden
// context serves the whole program, since a window per measurement would only time its creation.

#include <string>

#include "engine/base/Types.h"

namespace eng {
class GLRenderer;
}

namespace eng::testing {

/// Resets the director and gives it a new GL renderer on the program's shared offscreen
/// context (made at the first call), with `size` as its frame and design size. The renderer
/// (the director's), or null with the reason in `error` where there is no GL.
GLRenderer* installOffscreenRenderer(const Size& size, std::string& error);

}  // namespace eng::testing
