/*
 * Shows one simulated ad as a countdown followed by a close button. create builds the layer,
 * claims touches and schedules tick at one-second intervals; the tick that ends the countdown
 * makes the overlay closable and reports it. Closing is reported by close or by onExit, whichever
 * comes first, and both set closed_ so that the other stays silent. create does not attach the
 * overlay to a scene; that step is left to the caller.
 */
#include "host/AdOverlay.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"

namespace host {

namespace {
const char* const kFont = "fonts/Lato-Black.woff";
}

AdOverlay* AdOverlay::create(bool rewarded, int seconds, std::function<void()> onCountdownDone,
                             std::function<void()> onClosed) {
    auto* overlay = new AdOverlay();
    overlay->autorelease();
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    overlay->initWithColor(eng::Color4B(12, 12, 24, 240), visible.width, visible.height);
    overlay->setPosition(origin);
    overlay->setName("AdOverlay");
    overlay->secondsLeft_ = seconds;
    overlay->onCountdownDone_ = std::move(onCountdownDone);
    overlay->onClosed_ = std::move(onClosed);

    eng::Label* title = eng::Label::createWithTTF(rewarded ? "Rewarded video (simulated)" : "Advertisement (simulated)",
                                                  kFont, 36.f);
    title->setPosition(eng::Vec2(visible.width / 2.f, visible.height * 0.6f));
    overlay->addChild(title);
    overlay->countdown_ = eng::Label::createWithTTF(std::to_string(seconds), kFont, 48.f);
    overlay->countdown_->setName("countdown");
    overlay->countdown_->setPosition(eng::Vec2(visible.width / 2.f, visible.height * 0.4f));
    overlay->addChild(overlay->countdown_);

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims every touch, wherever it lands, so that onTouchEnded gets its end and nothing below
    // reacts to it.
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    listener->onTouchEnded = [overlay](eng::Touch* touch, eng::Event*) {
        if (overlay->closable_ && overlay->closeButtonRect().containsPoint(touch->getLocation())) overlay->close();
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);
    overlay->schedule([overlay](float) { overlay->tick(); }, 1.f, "countdown");
    return overlay;
}

void AdOverlay::tick() {
    // With 3 seconds the label starts at 3, the first two ticks show 2 and 1, and the third ends
    // the countdown. A start value of 0 or less ends it on the first tick.
    if (--secondsLeft_ > 0) {
        countdown_->setString(std::to_string(secondsLeft_));
        return;
    }
    unschedule("countdown");
    countdown_->setVisible(false);
    closable_ = true;
    const eng::Size size = getContentSize();
    closeButton_ = eng::LayerColor::create(eng::Color4B(200, 200, 210, 255), 160.f, 64.f);
    closeButton_->setName("closeButton");
    // The button is 160 by 64, so these offsets leave a margin of 20 to the right and top edges.
    closeButton_->setPosition(eng::Vec2(size.width - 180.f, size.height - 84.f));
    eng::Label* text = eng::Label::createWithTTF("Close", kFont, 30.f);
    text->setTextColor(eng::Color4B(20, 20, 30, 255));
    text->setPosition(eng::Vec2(80.f, 32.f));
    closeButton_->addChild(text);
    addChild(closeButton_);
    // Called last, so the callback already finds the overlay closable and its button in place.
    if (onCountdownDone_) onCountdownDone_();
}

eng::Rect AdOverlay::closeButtonRect() const {
    if (!closeButton_) return eng::Rect();
    // The button's position is relative to this overlay, while touches are compared in world
    // points.
    const eng::Vec2 corner = convertToWorldSpace(closeButton_->getPosition());
    return eng::Rect(corner, closeButton_->getContentSize());
}

void AdOverlay::close() {
    if (closed_) return;
    // Set before the callback and the removal, because either can lead back into close or onExit,
    // which must not report a second time.
    closed_ = true;
    // The close comes from this overlay's own touch listener: keep it alive to the frame's end.
    retain();
    autorelease();
    if (onClosed_) onClosed_();
    // The callback may already have removed the overlay.
    if (getParent()) removeFromParent();
}

void AdOverlay::forgetCallbacks() {
    // Both callbacks are tested before use, so the overlay can still count down and close after
    // this without calling anyone.
    onCountdownDone_ = nullptr;
    onClosed_ = nullptr;
}

void AdOverlay::onExit() {
    // The scene under the ad went away: the ad ends with it, as when the player closes it.
    if (!closed_) {
        closed_ = true;
        if (onClosed_) onClosed_();
    }
    eng::LayerColor::onExit();
}

}  // namespace host
