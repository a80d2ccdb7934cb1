#include "DesktopRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "StopSignals.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneDump.h"
#include "engine/ui/TextInput.h"

namespace desktop {

namespace {

using Phase = eng::EventDispatcher::TouchPhase;

bool hasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

int engineKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return eng::KeyCode::BACK;
        case SDLK_BACKSPACE: return eng::KeyCode::BACKSPACE;
        case SDLK_TAB: return eng::KeyCode::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return eng::KeyCode::ENTER;
        case SDLK_SPACE: return eng::KeyCode::SPACE;
        case SDLK_LEFT: return eng::KeyCode::LEFT_ARROW;
        case SDLK_RIGHT: return eng::KeyCode::RIGHT_ARROW;
        case SDLK_UP: return eng::KeyCode::UP_ARROW;
        case SDLK_DOWN: return eng::KeyCode::DOWN_ARROW;
        default: return eng::KeyCode::NONE;
    }
}

// The pictures of the last frame and of its scene tree, as the options ask; false when one
// could not be written.
bool writeStopRecords(const CommandLine& options, bool frameUnpresented) {
    eng::Director* director = eng::Director::getInstance();
    bool ok = true;
    if (!options.screenshot.empty()) {
        // The window may have closed after its frame went to the screen: draw it once more.
        if (!frameUnpresented) director->drawScene();
        if (!director->getRenderer()->readFrame().savePNG(options.screenshot)) {
            std::fprintf(stderr, "hearts: cannot write the screenshot %s\n", options.screenshot.c_str());
            ok = false;
        }
    }
    if (!options.dumpScene.empty() && !eng::testing::SceneDump::write(director->getRunningScene(), options.dumpScene)) {
        std::fprintf(stderr, "hearts: cannot write the scene dump %s\n", options.dumpScene.c_str());
        ok = false;
    }
    return ok;
}

}  // namespace

bool DesktopRunner::displayNamed(const CommandLine& options) {
    if (options.headless || hasDisplay()) return true;
    std::fprintf(stderr,
                 "hearts: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "        Run it on a desktop, under xvfb-run, or with --headless to draw offscreen.\n");
    return false;
}

int DesktopRunner::run(eng::Application& app, const std::function<void()>& beforeLaunch) {
    if (!displayNamed(options_)) return 3;
    if (options_.headless) {
        // Offscreen even where a display exists, so CI and a developer's desk draw alike.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }

    if (!options_.language.empty()) app.setLanguageOverride(options_.language);

    // The runner handles the stop signals itself (below), also when it is started in the
    // background, where the shell leaves SIGINT ignored and SDL would not take it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    app.initGLContextAttrs();
    const eng::GLContextAttrs attrs = eng::Application::getGLContextAttrs();
    eng::GLContext::Options window;
    window.width = options_.width;
    window.height = options_.height;
    window.visible = !options_.headless;
    window.resizable = !options_.headless;
    window.depthBits = attrs.depthBits;
    window.stencilBits = attrs.stencilBits;
    window.multisampling = attrs.multisamplingCount;
    std::string error;
    std::unique_ptr<eng::GLContext> context = eng::GLContext::create(window, error);
    std::unique_ptr<eng::GLRenderer> renderer = context ? eng::GLRenderer::create(error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "hearts: cannot draw: %s\n", error.c_str());
        return 3;
    }
    // A display that cannot be reached (a stale SSH forward) makes SDL fall back to a driver
    // without a window, where the game would run unseen and never end.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options_.headless && !(asked && *asked) && driver != "x11" && driver != "wayland") {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "hearts: cannot open display %s\n",
                     display && *display ? display : std::getenv("WAYLAND_DISPLAY"));
        return 3;
    }

    eng::Director* director = eng::Director::getInstance();
    director->setRenderer(std::move(renderer));
    director->setFrameSize(context->drawableSize());

    bool running = true;
    bool closed = false;  // by the player: the window's close button, or a stop signal
    const StopSignals signals;
    app.setEndHandler([&running] { running = false; });
    // Typed text flows only while a text field holds the keyboard.
    SDL_StopTextInput();
    eng::TextInput::setImeHandler([](bool open) { open ? SDL_StartTextInput() : SDL_StopTextInput(); });
    // Only now is it sure that the game starts: every refusal above has been said.
    eng::Log::info("hearts: starting");
    if (beforeLaunch) beforeLaunch();
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "hearts: the game did not start\n");
        return 1;
    }

    SDL_Window* sdlWindow = context->window();
    auto pixelRatio = [&] {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(sdlWindow, &ww, &wh);
        const eng::Size d = context->drawableSize();
        return ww > 0 ? d.width / static_cast<float>(ww) : 1.f;
    };
    bool background = false, mouseDown = false;
    auto setBackground = [&](bool bg) {
        if (bg == background) return;
        background = bg;
        if (bg)
            app.applicationDidEnterBackground();
        else
            app.applicationWillEnterForeground();
    };

    eng::EventDispatcher* input = director->getEventDispatcher();
    // A task posted from another thread (the ad network's answer) wakes a loop at rest.
    eng::TaskQueue& tasks = director->getScheduler()->getTaskQueue();
    tasks.setWakeHandler([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    int frames = 0;
    bool frameUnpresented = false;
    bool resting = false;
    while (running && !director->isEndRequested()) {
        if (signals.raised()) {
            closed = true;
            break;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    closed = true;
                    running = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                    input->queueTouch(mouseDown ? Phase::Began : Phase::Ended, 0,
                                      eng::Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) * pixelRatio());
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
                    input->queueTouch(Phase::Moved, 0,
                                      eng::Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)) * pixelRatio());
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    const eng::Size d = context->drawableSize();
                    const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began
                                        : e.type == SDL_FINGERUP ? Phase::Ended
                                                                 : Phase::Moved;
                    // Touch ids above the mouse's 0, folded into the engine's int ids.
                    input->queueTouch(phase, 1 + static_cast<int>(e.tfinger.fingerId & 0x3fffffff),
                                      {e.tfinger.x * d.width, e.tfinger.y * d.height});
                    break;
                }
                case SDL_TEXTINPUT: eng::TextInput::dispatchText(e.text.text); break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (const int key = engineKey(e.key.keysym.sym); key != eng::KeyCode::NONE && !e.key.repeat)
                        input->queueKey(key, e.type == SDL_KEYDOWN);
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED: {
                            const eng::Size d = context->drawableSize();
                            app.changeScreenSize(static_cast<int>(d.width), static_cast<int>(d.height));
                            break;
                        }
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            if (mouseDown) {
                                // The button's release goes to another window: the touch is cancelled.
                                int x = 0, y = 0;
                                SDL_GetMouseState(&x, &y);
                                input->queueTouch(Phase::Cancelled, 0,
                                                  eng::Vec2(static_cast<float>(x), static_cast<float>(y)) * pixelRatio());
                                mouseDown = false;
                            }
                            setBackground(true);
                            break;
                        case SDL_WINDOWEVENT_EXPOSED: director->setNeedsRedraw(); break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_FOCUS_GAINED: setBackground(false); break;
                        default: break;
                    }
                    break;
                default: break;
            }
        }
        if (!running) break;

        const double interval = director->getAnimationInterval() > 0 ? director->getAnimationInterval() : 1.0 / 60.0;
        float dt = static_cast<float>(interval);
        if (!options_.headless) {
            const Uint64 now = SDL_GetPerformanceCounter();
            const double elapsed = static_cast<double>(now - last) / ticks;
            // While nothing moves the loop sleeps until an event or the next timed call (a tenth
            // of a second at most, so that a stop signal is seen soon). A run of --frames steps
            // them all.
            const double idle = director->getIdleTime();
            if (options_.frames == 0 && idle > 0.0 && elapsed < idle) {
                SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(idle - elapsed, 0.1) * 1000.0)));
                resting = true;
                continue;
            }
            if (resting) {
                // The rest counts for the clock and the timers; the frame that ends it is a
                // normal one, so what woke the loop does not start with a jump.
                resting = false;
                director->skipIdleTime(elapsed - interval);
                last = now;
            } else {
                if (elapsed < interval) SDL_Delay(static_cast<Uint32>((interval - elapsed) * 1000.0));
                const Uint64 after = SDL_GetPerformanceCounter();
                // A long stall (a dragged window, a debugger) must not fast-forward the game.
                dt = static_cast<float>(std::min(0.25, static_cast<double>(after - last) / ticks));
                last = after;
            }
        }
        director->step(dt);
        ++frames;
        frameUnpresented = director->didDrawLastStep();
        if (options_.frames > 0 && frames >= options_.frames) break;  // left unpresented for the screenshot
        if (!options_.headless && frameUnpresented) context->swap();
        frameUnpresented = false;
    }
    // A player leaving is a phone sent to the background: the game saves a match in progress
    // there before the program goes.
    if (closed) setBackground(true);
    const int code = writeStopRecords(options_, frameUnpresented) ? 0 : 1;
    app.setEndHandler(nullptr);
    eng::TextInput::setImeHandler(nullptr);
    tasks.setWakeHandler(nullptr);
    director->reset();  // scenes and textures go while the context still exists
    return code;
}

}  // namespace desktop
