#pragma once
// The display controller and the frame loop. One frame (step) runs, in order: the tasks posted
// to the engine thread, queued input, the scheduler, the actions, drawing, and the drain of
// the autorelease pool. The clock the game reads advances only with step(), so tests drive
// time exactly.
//
// Replacement stops the old scene: from the moment replaceScene is asked for, the outgoing
// scene runs no more input, timers or actions (its whole tree is held), and a further
// replaceScene before the first has taken effect is refused with a log line, so a double tap
// or two timers due together cannot navigate twice.
//
// A frame is drawn only when something on screen changed since the last one: nodes, labels,
// sprites and the engine's other drawables report their changes (setNeedsRedraw), as do input,
// posted tasks, scene replacement and the display's geometry. A still screen then costs no
// drawing, and the runner may sleep until the next timer is due (getIdleTime).

#include <cstdint>
#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Node;
class Scene;
class Scheduler;
class TextureCache;

/// Singleton owner of the running scene, the frame loop and the engine services.
class Director {
public:
    static Director* getInstance();

    // Services
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* getRenderer() const { return renderer_.get(); }
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    TextureCache* getTextureCache() const;

    // Display geometry
    /// The frame (window or screen) size in pixels.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frameSize_; }
    /// Design resolution with the no-border policy: the content is scaled by the larger of the
    /// two axis ratios, so it fills the frame and crops the overflowing axis evenly.
    void setDesignResolutionSize(float width, float height);
    const Size& getDesignResolutionSize() const { return designSize_; }
    /// Pixels per design point.
    float getDesignScale() const { return scale_; }
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    /// The design size (what the scene is laid out in).
    Size getWinSize() const { return designSize_; }
    /// Resource-set pixels per design point (maps picture sizes to points).
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return contentScaleFactor_; }
    /// Screen pixels (y down from the top) to world points, and back.
    Vec2 convertToGL(const Vec2& screenPixels) const;
    Vec2 convertToUI(const Vec2& world) const;
    AffineTransform getDesignToPixelTransform() const;

    // Frame loop
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void setClearColor(const Color4F& color);
    /// Runs one frame of `dt` seconds (nothing while the animation is stopped); it draws only
    /// when something changed since the last frame that was drawn.
    void step(float dt);
    /// Draws one frame now.
    void drawScene();
    /// Frames stepped or drawn, whether or not a step found anything to draw.
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    /// Frames actually drawn.
    std::uint64_t getDrawnFrames() const { return drawnFrames_; }
    /// Whether the last step drew a frame (the runner presents only then).
    bool didDrawLastStep() const { return drewLastStep_; }
    /// Something on screen changed: the next step draws.
    void setNeedsRedraw() { needsRedraw_ = true; }
    bool needsRedraw() const { return needsRedraw_; }
    /// Seconds after the last step before the engine has anything to do: 0 when a frame must
    /// be stepped right away (something to draw, input or tasks waiting, an action running, a
    /// call due every frame), else the time to the next timed call, or infinity when only an
    /// event can bring work.
    double getIdleTime() const;
    /// Lets `seconds` pass while nothing moves, as the runner's sleep did: the clock and the
    /// timers count them, and no timer fires before the next step. The step after a sleep then
    /// runs with a normal frame's time, so an animation started by what woke the loop does not
    /// begin with a jump.
    void skipIdleTime(double seconds);
    /// Seconds of frames stepped so far (monotonic).
    double getClock() const { return clock_; }
    float getDeltaTime() const { return deltaTime_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// Asks the main loop to finish.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    // Scenes
    void runWithScene(Scene* scene);
    /// The new scene takes over after the current event or callback returns; the outgoing
    /// scene gets no input, timers or actions from now on, and is destroyed after the new one
    /// has entered. Refused (logged) while another replacement is pending.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    bool isSceneReplacementPending() const { return static_cast<bool>(nextScene_); }
    /// Swaps in a pending scene now (the engine calls it between events and stages).
    void applyPendingScene();

    /// Back to a fresh state: no scene, no timers, actions, listeners or tasks, default
    /// geometry, the null renderer, clock and frame count at zero.
    void reset();

private:
    Director();
    void updateGeometry();
    /// Stops the timers and actions of a subtree where they are, for the rest of its life.
    void holdTree(Node* node);

    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;

    Size frameSize_{960.f, 640.f};
    Size designSize_{960.f, 640.f};
    float scale_ = 1.f;
    Size visibleSize_{960.f, 640.f};
    Vec2 visibleOrigin_;
    float contentScaleFactor_ = 1.f;
    double animationInterval_ = 1.0 / 60.0;
    Color4F clearColor_{0.f, 0.f, 0.f, 1.f};
    std::uint64_t totalFrames_ = 0;
    std::uint64_t drawnFrames_ = 0;
    bool needsRedraw_ = true;
    bool drewLastStep_ = false;
    double clock_ = 0.0;
    float deltaTime_ = 0.f;
    bool animating_ = true;
    bool endRequested_ = false;
    int stage_ = 0;  // > 0 while a frame stage runs callbacks
};

}  // namespace eng
