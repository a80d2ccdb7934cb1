#pragma once
// An SDL window with an OpenGL ES 2.0 context. The same code serves the desktop window and the
// headless runs: under SDL_VIDEODRIVER=offscreen SDL hands us an EGL pbuffer on Mesa's software
// rasteriser, so screenshots in CI go through exactly the drawing path the player sees.

#include <memory>
#include <string>

#include "engine/base/Types.h"

struct SDL_Window;

namespace eng {

/// Owns the SDL window and its GL context; the context is current after create().
class GLContext {
public:
    struct Options {
        int width = 960;
        int height = 540;
        bool visible = true;
        bool resizable = true;
        std::string title = "Hearts";
        int depthBits = 24;
        int stencilBits = 8;  // clipping needs at least one bit per nesting level
        int multisampling = 0;
    };

    /// Opens the window and the context; nullptr and a readable reason in `error` on failure.
    static std::unique_ptr<GLContext> create(const Options& options, std::string& error);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    SDL_Window* window() const { return window_; }
    /// Size of the default framebuffer in pixels (differs from the window size on high-DPI).
    Size drawableSize() const;
    /// Shows the frame just drawn.
    void swap();
    /// Makes this context the thread's current one again (after another context was used).
    void makeCurrent();

private:
    GLContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace eng
