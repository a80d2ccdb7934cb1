// The runner's translation of desktop events, driven in-process with synthetic SDL events:
// the mouse becomes touches, Escape the back key, focus loss and minimising the background,
// a resize a screen-size change, closing the window the end.

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DesktopRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextInput.h"

namespace {

class RecordingApplication final : public eng::Application, public eng::TextReceiver {
public:
    std::vector<std::string> log;

    void insertText(const std::string& utf8) override { log.push_back("text " + utf8); }
    void detachFromInput() override {}

    bool applicationDidFinishLaunching() override {
        eng::Director* director = eng::Director::getInstance();
        director->setDesignResolutionSize(960, 540);
        eng::Scene* scene = eng::Scene::create();
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [this](eng::Touch* t, eng::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](eng::Touch* t, eng::Event*) { record("ended", t); };
        touches->onTouchCancelled = [this](eng::Touch*, eng::Event*) { log.push_back("cancelled"); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](int key, eng::Event*) { log.push_back("key " + std::to_string(key)); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        // Closing the window, once the first frame has taken the input.
        scene->scheduleOnce([](float) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }, 0.05f, "close");
        director->runWithScene(scene);
        eng::TextInput::attach(this);
        log.push_back(SDL_IsTextInputActive() ? "typing on" : "typing off");
        SDL_Event text{};  // typed once the field holds the keyboard
        text.type = SDL_TEXTINPUT;
        std::snprintf(text.text.text, sizeof text.text.text, "%s", "ğ");
        SDL_PushEvent(&text);
        return true;
    }
    void applicationDidEnterBackground() override { log.push_back("background"); }
    void applicationWillEnterForeground() override { log.push_back("foreground"); }
    void applicationScreenSizeChanged(int w, int h) override {
        log.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    }

private:
    void record(const char* what, eng::Touch* t) {
        const eng::Vec2 p = t->getLocation();
        log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                      std::to_string(static_cast<int>(p.y)));
    }
};

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(DesktopEvents, DesktopInputBecomesTheEnginesEvents) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    pushMouse(SDL_MOUSEMOTION, 5, 5);  // no button held: not a touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    pushMouse(SDL_MOUSEMOTION, 120, 50);
    pushMouse(SDL_MOUSEBUTTONUP, 130, 60);
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);  // already in the background: reported once
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);

    desktop::CommandLine options;
    options.headless = true;
    options.frames = 1000;  // closing the window ends it long before
    RecordingApplication app;
    const int code = desktop::DesktopRunner(options).run(app);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (code == 3) GTEST_SKIP() << "no OpenGL ES context";
    ASSERT_EQ(code, 0);
    // Lifecycle calls and typed text go out as the events arrive; touches and keys wait for the
    // frame's input stage. Closing the window sends the game to the background before it ends.
    // Screen y runs down from the top of the 540-pixel frame; the world's y runs up.
    const std::vector<std::string> expected{"typing on",    "background",    "foreground",    "size 960x540",
                                            "text ğ",       "began 100,500", "moved 120,490", "ended 130,480",
                                            "key 6",        "background"};
    EXPECT_EQ(app.log, expected);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);  // torn down at the end
    eng::TextInput::detach(&app);
}

// A drag that loses the window's focus is cancelled: the release then happens in another window.
TEST(DesktopEvents, FocusLostMidDragCancelsTheTouch) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    pushMouse(SDL_MOUSEMOTION, 120, 50);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushMouse(SDL_MOUSEMOTION, 140, 60);  // no button held any more: not a touch
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);

    desktop::CommandLine options;
    options.headless = true;
    options.frames = 1000;
    RecordingApplication app;
    const int code = desktop::DesktopRunner(options).run(app);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (code == 3) GTEST_SKIP() << "no OpenGL ES context";
    ASSERT_EQ(code, 0);
    std::vector<std::string> touches;
    for (const std::string& line : app.log)
        if (line.rfind("began", 0) == 0 || line.rfind("moved", 0) == 0 || line.rfind("ended", 0) == 0 || line == "cancelled")
            touches.push_back(line);
    EXPECT_EQ(touches, (std::vector<std::string>{"began 100,500", "moved 120,490", "cancelled"}));
    eng::TextInput::detach(&app);
}
