/*
 * Installs a renderer on a hidden SDL GL context and points the director at it, keeping the
 * context in a function static while each call makes a fresh renderer.
 */
#include "engine/testing/OffscreenRenderer.h"

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"

namespace eng::testing {

GLRenderer* installOffscreenRenderer(const Size& size, std::string& error) {
    static std::unique_ptr<GLContext> shared = [&] {
        // Must precede SDL's video start; override priority also beats the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        GLContext::Options options;
        options.visible = false;
        options.resizable = false;
        return GLContext::create(options, error);
    }();
    std::unique_ptr<GLRenderer> renderer = shared ? GLRenderer::create(error) : nullptr;
    if (!renderer) return nullptr;
    // Taken before the move, which leaves `renderer` null.
    GLRenderer* installed = renderer.get();
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderer(std::move(renderer));
    director->setFrameSize(size);
    director->setDesignResolutionSize(size.width, size.height);
    return installed;
}

}  // namespace eng::testing
