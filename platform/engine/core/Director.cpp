/*
 * Runs the engine one frame at a time and swaps scenes at the points where no callback is in
 * progress. step() raises stage_ around tasks, timers and actions, and applyPendingScene() does
 * nothing while it is raised, so a replacement asked for in a callback waits in nextScene_ until
 * that stage has returned. The geometry setters feed updateGeometry(), whose scale and visible
 * origin serve the coordinate conversions and the draw transform. Changes to the picture gather in
 * needsRedraw_, which step() reads after the last stage and drawScene() clears.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <limits>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scene.h"

namespace eng {

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach the services.
    static Director* director = new Director();
    return director;
}

// Frame and design size both default to 960 by 640, so this first geometry pass gives scale 1 and
// a visible origin of 0, 0.
Director::Director()
    : renderer_(std::make_unique<NullRenderer>()),
      scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    updateGeometry();
}

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    // Null turns into a NullRenderer, so drawScene() can use renderer_ without a check.
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
    needsRedraw_ = true;
}

void Director::setFrameSize(const Size& pixels) {
    // Empty sizes are refused here and for the design size because updateGeometry() divides by the
    // design size and by the scale that comes from both.
    if (pixels.width <= 0.f || pixels.height <= 0.f) {
        Log::error("Director::setFrameSize: ignoring an empty frame");
        return;
    }
    frameSize_ = pixels;
    updateGeometry();
}

void Director::setDesignResolutionSize(float width, float height) {
    if (width <= 0.f || height <= 0.f) {
        Log::error("Director::setDesignResolutionSize: ignoring an empty design size");
        return;
    }
    designSize_ = Size(width, height);
    updateGeometry();
}

void Director::updateGeometry() {
    // With a 960 by 640 design on a 1920 by 1080 frame the ratios are 2 and 1.6875, so the scale
    // is 2, the visible size 960 by 540 and the visible origin 0, 50: 50 points are cropped at the
    // bottom and 50 at the top.
    scale_ = std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    visibleSize_ = Size(frameSize_.width / scale_, frameSize_.height / scale_);
    visibleOrigin_ = Vec2((designSize_.width - visibleSize_.width) / 2.f,
                          (designSize_.height - visibleSize_.height) / 2.f);
    needsRedraw_ = true;
}

void Director::setContentScaleFactor(float factor) {
    if (factor <= 0.f) {
        Log::error("Director::setContentScaleFactor: ignoring a non-positive factor");
        return;
    }
    contentScaleFactor_ = factor;
    needsRedraw_ = true;
}

void Director::setClearColor(const Color4F& color) {
    clearColor_ = color;
    needsRedraw_ = true;
}

// Flips y as well as scaling: at scale 2 with origin 0, 50 on a frame 1080 high, screen y 0
// becomes 1080 / 2 + 50 = 590 and screen y 1080 becomes 50. convertToUI() is the exact inverse, so
// the two must change together.
Vec2 Director::convertToGL(const Vec2& screen) const {
    return {screen.x / scale_ + visibleOrigin_.x, (frameSize_.height - screen.y) / scale_ + visibleOrigin_.y};
}

Vec2 Director::convertToUI(const Vec2& world) const {
    return {(world.x - visibleOrigin_.x) * scale_, frameSize_.height - (world.y - visibleOrigin_.y) * scale_};
}

// Maps the visible origin to pixel 0, 0 and keeps y pointing up, unlike convertToUI().
AffineTransform Director::getDesignToPixelTransform() const {
    return {scale_, 0.f, 0.f, scale_, -visibleOrigin_.x * scale_, -visibleOrigin_.y * scale_};
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0.0) animationInterval_ = seconds;
}

void Director::step(float dt) {
    if (!animating_) return;
    // A negative step counts as zero, so the clock cannot run backwards. With the arguments in
    // this order NaN becomes zero too, since the comparison fails and the first one is returned.
    dt = std::max(0.f, dt);
    deltaTime_ = dt;
    clock_ += dt;
    ++stage_;
    // What the tasks bring (an ad's callback, a host's answer) is drawn, whatever it touched.
    if (scheduler_->runPostedTasks() > 0) needsRedraw_ = true;
    --stage_;
    // A scene requested by a task enters here, before this frame's input, timers and actions run.
    applyPendingScene();
    // stage_ is zero during input, so a call to applyPendingScene() between two events takes
    // effect at once.
    eventDispatcher_->dispatchQueued();
    ++stage_;
    scheduler_->update(dt);
    --stage_;
    applyPendingScene();
    ++stage_;
    actionManager_->update(dt);
    --stage_;
    applyPendingScene();
    // Read before drawing, because drawScene() clears the flag that didDrawLastStep() has to
    // report on.
    drewLastStep_ = needsRedraw_;
    // drawScene() counts the frame itself, so the other branch counts only undrawn ones and each
    // step adds one to the total.
    if (drewLastStep_)
        drawScene();
    else
        ++totalFrames_;
    AutoreleasePool::getInstance()->clear();
}

void Director::drawScene() {
    // Serves direct callers, and also a replacement requested from the onEnter() of a scene that
    // has just been swapped in.
    applyPendingScene();
    renderer_->beginFrame(frameSize_, getDesignToPixelTransform(), clearColor_);
    if (runningScene_) DrawOrder::draw(*renderer_, runningScene_.get(), AffineTransform::identity(), 255, Color3B::WHITE);
    renderer_->endFrame();
    // Cleared after drawing: a node that settles its layout while it draws shows it already.
    needsRedraw_ = false;
    ++totalFrames_;
    ++drawnFrames_;
}

double Director::getIdleTime() const {
    // A stopped loop reports infinity even with work waiting, since step() would return without
    // doing any of it.
    if (!animating_) return std::numeric_limits<double>::infinity();
    if (needsRedraw_ || nextScene_ || eventDispatcher_->hasQueuedInput() || scheduler_->getTaskQueue().size() > 0 ||
        actionManager_->hasRunningActions())
        return 0.0;
    return scheduler_->getTimeToNextCall();
}

void Director::skipIdleTime(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!animating_ || !(seconds > 0.0)) return;
    clock_ += seconds;
    scheduler_->skipTime(seconds);
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        Log::error("Director::replaceScene: null scene ignored");
        return;
    }
    if (nextScene_) {
        Log::error("Director::replaceScene: a replacement is already pending; keeping the first one");
        return;
    }
    // Asking for the scene that is already running is accepted: its tree is not held, and
    // applyPendingScene() puts it back without an exit or enter.
    nextScene_ = scene;
    // Nothing more of the outgoing scene runs: a second timer or action due in this frame
    // would otherwise act on a screen the player has already left.
    if (runningScene_ && runningScene_ != nextScene_) holdTree(runningScene_.get());
    // With nothing running and no callback in progress there is nobody to finish first.
    if (!runningScene_ && stage_ == 0) applyPendingScene();
}

void Director::holdTree(Node* node) {
    // Pausing takes effect even in the middle of Scheduler::update(), which checks the paused set
    // before each timer.
    scheduler_->pauseTarget(node);
    actionManager_->pauseTarget(node);
    for (Node* child : node->getChildren()) holdTree(child);
}

void Director::applyPendingScene() {
    if (!nextScene_ || stage_ > 0) return;
    RefPtr<Scene> outgoing = std::move(runningScene_);
    RefPtr<Scene> incoming = std::move(nextScene_);
    // Emptied before onEnter() runs, so a request made there counts as a new one and is not
    // refused as already pending.
    nextScene_ = nullptr;
    if (outgoing == incoming) {
        runningScene_ = incoming;
        return;
    }
    if (outgoing) {
        outgoing->onExit();
        outgoing->cleanup();
    }
    eventDispatcher_->resetInput();
    // Set before onEnter(), so the entering scene already finds itself through getRunningScene().
    runningScene_ = incoming;
    incoming->onEnter();
    needsRedraw_ = true;
    outgoing.reset();  // destroyed only now, after the new scene is set up
}

void Director::reset() {
    nextScene_ = nullptr;
    if (runningScene_) {
        // The local reference keeps the scene alive through onExit() and cleanup(), while
        // getRunningScene() already returns null.
        RefPtr<Scene> old = std::move(runningScene_);
        runningScene_ = nullptr;
        old->onExit();
        old->cleanup();
    }
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->getTaskQueue().clear();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->resetInput();
    AutoreleasePool::getInstance()->clear();
    renderer_ = std::make_unique<NullRenderer>();
    frameSize_ = Size(960.f, 640.f);
    designSize_ = Size(960.f, 640.f);
    // Has to follow both size assignments, as it derives scale, visible size and origin from them.
    updateGeometry();
    contentScaleFactor_ = 1.f;
    animationInterval_ = 1.0 / 60.0;
    clearColor_ = Color4F(0.f, 0.f, 0.f, 1.f);
    totalFrames_ = 0;
    drawnFrames_ = 0;
    needsRedraw_ = true;
    drewLastStep_ = false;
    clock_ = 0.0;
    deltaTime_ = 0.f;
    animating_ = true;
    endRequested_ = false;
    stage_ = 0;
}

}  // namespace eng
