/*
 * Keeps an integer percent and draws it as a ball over a bar. Loading a picture or changing the
 * percent stores the new state and ends in relayout, which places the sprites and lets
 * onPressStateChanged pick the ball to show. Touches pass through Widget first, then slideTo turns
 * the touch point into a percent and tells the listener.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace eng::ui {

Slider* Slider::create() {
    auto* slider = new Slider();
    slider->init();
    slider->autorelease();
    return slider;
}

Slider* Slider::create(const std::string& barTextureName, const std::string& normalBallTextureName,
                       TextureResType resType) {
    Slider* slider = create();
    slider->loadBarTexture(barTextureName, resType);
    slider->loadSlidBallTextures(normalBallTextureName, "", "", resType);
    return slider;
}

bool Slider::init() {
    // Widget::init comes first because it creates the touch listener that setTouchEnabled
    // registers.
    Widget::init();
    setTouchEnabled(true);
    return true;
}

// The caller must store the result over the old pointer, since the old sprite has left the tree.
// An empty name just removes the picture and gives null, which relayout skips.
Sprite* Slider::replace(Sprite* old, const std::string& name, TextureResType type, int z) {
    if (old) removeChild(old);
    if (name.empty()) return nullptr;
    Sprite* sprite = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    addChild(sprite, z);
    return sprite;
}

void Slider::loadBarTexture(const std::string& fileName, TextureResType resType) {
    bar_ = replace(bar_, fileName, resType, -3);
    relayout();
}

void Slider::loadProgressBarTexture(const std::string& fileName, TextureResType resType) {
    progress_ = replace(progress_, fileName, resType, -2);
    // The full rectangle is kept because relayout overwrites the sprite's own one with a cut
    // version; each cut has to start from the whole picture.
    if (progress_) progressRect_ = progress_->getTextureRect();
    relayout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType resType) {
    ball_ = replace(ball_, normal, resType, 1);
    ballPressed_ = replace(ballPressed_, pressed, resType, 1);
    ballDisabled_ = replace(ballDisabled_, disabled, resType, 1);
    relayout();
}

void Slider::setMaxPercent(int maxPercent) {
    maxPercent_ = std::max(0, maxPercent);
    // Lowering the maximum pulls the percent down: 80 with a new maximum of 50 becomes 50. A
    // maximum of 0 leaves the ball at the left end.
    percent_ = std::min(percent_, maxPercent_);
    relayout();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    relayout();
}

void Slider::relayout() {
    if (bar_) Node::setContentSize(bar_->getContentSize());
    const Size size = getContentSize();
    if (bar_) {
        bar_->setAnchorPoint(Vec2(0.5f, 0.5f));
        bar_->setPosition(size.width * 0.5f, size.height * 0.5f);
    }
    const float fraction = maxPercent_ > 0 ? static_cast<float>(percent_) / static_cast<float>(maxPercent_) : 0.f;
    const float ballX = size.width * fraction;
    for (Sprite* ball : {ball_, ballPressed_, ballDisabled_}) {
        if (!ball) continue;
        ball->setAnchorPoint(Vec2(0.5f, 0.5f));
        ball->setPosition(ballX, size.height * 0.5f);
    }
    if (progress_) {
        // The progress picture is cut, not squeezed: it shows its left part up to the ball.
        Rect shown = progressRect_;
        // With a 200 wide picture on a 300 wide bar at 25 of 100, 50 is shown; the scale of 1.5
        // below makes it 75, exactly the ball's x.
        shown.size.width = progressRect_.size.width * fraction;
        progress_->setTextureRect(shown);
        progress_->setAnchorPoint(Vec2(0.f, 0.5f));
        progress_->setPosition(0.f, size.height * 0.5f);
        progress_->setScale(progressRect_.size.width > 0.f ? size.width / progressRect_.size.width : 1.f, 1.f);
        progress_->setVisible(shown.size.width > 0.f);
    }
    onPressStateChanged();
}

void Slider::onPressStateChanged() {
    Sprite* shown = ball_;
    // A missing pressed or disabled picture falls back to the normal ball.
    if (!isEnabled() && ballDisabled_) shown = ballDisabled_;
    else if (isEnabled() && isHighlighted() && ballPressed_) shown = ballPressed_;
    for (Sprite* ball : {ball_, ballPressed_, ballDisabled_})
        if (ball) ball->setVisible(ball == shown);
}

bool Slider::hitTest(const Vec2& world) const {
    if (Widget::hitTest(world)) return true;
    // The ball may stand out of the bar; grabbing it counts.
    return ball_ && ball_->isVisible() &&
           Rect(Vec2::zero(), ball_->getContentSize()).containsPoint(ball_->convertToNodeSpace(world));
}

int Slider::percentAt(const Vec2& world) const {
    const float width = getContentSize().width;
    if (width <= 0.f) return 0;
    const float x = convertToNodeSpace(world).x;
    // Rounds to the nearest step: x 33 on a 200 wide bar with maximum 50 gives 8.25, so 8. Points
    // beyond either end clamp to 0 or the maximum.
    return std::clamp(static_cast<int>(std::lround(x / width * static_cast<float>(maxPercent_))), 0, maxPercent_);
}

void Slider::fire(EventType type) {
    if (callback_) callback_(this, type);
}

void Slider::slideTo(const Vec2& world) {
    const int percent = percentAt(world);
    // Small moves within one step stop here, so the listener hears only real changes and already
    // reads the new percent.
    if (percent == percent_) return;
    setPercent(percent);
    fire(EventType::ON_PERCENTAGE_CHANGED);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    RefPtr<Slider> keep(this);
    fire(EventType::ON_SLIDEBALL_DOWN);
    slideTo(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    RefPtr<Slider> keep(this);
    Widget::onTouchMoved(touch, event);
    // The base call offers the move to the parent widgets first; one of them may have cancelled
    // the touch, and the ball must then stay put.
    if (isTouchCancelled()) return;
    // Once pressed, the ball follows the finger even off the bar.
    setHighlighted(true);
    slideTo(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<Slider> keep(this);
    // Read before the base call, which clears the flag.
    const bool cancelled = isTouchCancelled();
    Widget::onTouchEnded(touch, event);
    fire(cancelled ? EventType::ON_SLIDEBALL_CANCEL : EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<Slider> keep(this);
    Widget::onTouchCancelled(touch, event);
    fire(EventType::ON_SLIDEBALL_CANCEL);
}

} // namespace eng::ui
