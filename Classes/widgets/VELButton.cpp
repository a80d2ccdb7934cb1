/*
 * Runs a push button from press to release. setBounds fixes the picture and the resting scale; the
 * animations are multiples of that scale, and the release ends on it. initOptions adds the
 * optional title and a touch listener bound to the button, and worldBox decides at both ends of a
 * touch whether the finger is on it. Call setBounds first: the title is laid out within the
 * content size the picture gives.
 */
#include "widgets/VELButton.h"

#include <algorithm>

#include "Common/Fonts.h"
#include "Common/colorutils.h"
#include "app/SoundManager.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"
#include "widgets/SizeFit.h"

namespace {
constexpr int kPressTag = 1000;
constexpr int kReleaseTag = 1001;
}  // namespace

VELButton* VELButton::create() { return eng::NodeFactory::create<VELButton>(); }

void VELButton::setBounds(const std::string& image, eng::Vec2 position, eng::Size size, bool fromSpriteFrame) {
    if (fromSpriteFrame)
        setSpriteFrame(image);
    else
        setTexture(image);
    setPosition(position);
    const eng::Vec2 scale = SizeFit::scaleFor(this, size.width, size.height);
    baseScaleX = scale.x;
    baseScaleY = scale.y;
    setScale(baseScaleX, baseScaleY);
}

void VELButton::createTitle(const std::string& title) {
    const eng::Size size = getContentSize();
    // A TrueType label: the title font is a TrueType file, which a bitmap-font text cannot load.
    titleLabel = eng::Label::createWithTTF(title, Fonts::kRegular, 24.f);
    titleLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    titleLabel->setPosition(size.width / 2.f, size.height / 2.f);
    const eng::Color4B yellow = colorutils::appYellowColor();
    titleLabel->setColor(eng::Color3B(yellow.r, yellow.g, yellow.b));
    // The text is fitted into 80% of the button on the tighter axis: a 320x20 text in 200x80
    // compares 0.5 with 3.2 and takes 0.5. Short text is enlarged in the same way.
    const eng::Size text = titleLabel->getContentSize();
    // An empty text (or a missing font) measures 0: it keeps its scale instead of dividing by 0.
    if (text.width > 0.f && text.height > 0.f)
        titleLabel->setScale(std::min(0.8f * size.width / text.width, 0.8f * size.height / text.height));
    addChild(titleLabel);
}

void VELButton::initOptions(Callback callback, bool swallow, const std::string& title) {
    touchable = true;
    if (!title.empty()) createTitle(title);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
        // Returning false leaves the touch unclaimed, so no release follows here.
        if (!touchable || !worldBox().containsPoint(touch->getLocation())) return false;
        // A bounce still running would fight the press over the scale.
        stopActionByTag(kReleaseTag);
        auto* press = eng::ScaleTo::create(0.2f, 0.8f * baseScaleX, 0.8f * baseScaleY);
        press->setTag(kPressTag);
        runAction(press);
        return true;
    };
    listener->onTouchEnded = [this, callback = std::move(callback)](eng::Touch* touch, eng::Event*) {
        if (!touchable) return;
        stopActionByTag(kPressTag);
        // Measured on the shrunken picture: after a full press a button 200 wide accepts the
        // release on 160.
        const bool inside = worldBox().containsPoint(touch->getLocation());
        bounce(inside);
        if (!inside) return;
        if (callback) {
            // The copy keeps the callable alive for the whole call, even if the callback destroys
            // the button and its listener.
            const Callback local = callback;
            local(target, this);
        }
        SoundManager::playSound(SoundNames::Click);
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// From a resting scale of 1 a release goes to 1.25, then 0.92 by 0.72, then 1.02 by 1.17 and back
// to 1 in 0.6 seconds; a touch that slid off only overshoots to 1.25 and settles in 0.2.
void VELButton::bounce(bool released) {
    const float sx = baseScaleX, sy = baseScaleY;
    eng::Action* action =
        released ? static_cast<eng::Action*>(eng::Sequence::create(eng::ScaleTo::create(0.1f, sx / 0.8f, sy / 0.8f),
                                                                  eng::ScaleTo::create(0.2f, 0.92f * sx, 0.72f * sy),
                                                                  eng::ScaleTo::create(0.1f, 1.02f * sx, 1.17f * sy),
                                                                  eng::ScaleTo::create(0.2f, sx, sy)))
                 : eng::Sequence::create(eng::ScaleTo::create(0.1f, sx / 0.8f, sy / 0.8f), eng::ScaleTo::create(0.1f, sx, sy));
    action->setTag(kReleaseTag);
    runAction(action);
}

eng::Rect VELButton::worldBox() const {
    const eng::Rect box = getBoundingBox();
    if (!getParent()) return box;
    const eng::Vec2 a = getParent()->convertToWorldSpace(box.origin);
    const eng::Vec2 b = getParent()->convertToWorldSpace(box.origin + eng::Vec2(box.size.width, box.size.height));
    return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

void VELButton::setTitleWithImage(const std::string& title, eng::Sprite* image) {
    if (!titleLabel)
        createTitle(title);
    else
        titleLabel->setString(title);
    const eng::Size size = getContentSize();
    const float w = titleLabel->getBoundingBox().size.width;
    // With a button 200 wide and a title of 80 the group takes 80 + 24, so the title spans 48 to
    // 128 and the icon, 20 wide and centred at 142, spans 132 to 152, leaving 48 on each side. The
    // title is shifted even when no icon is given.
    titleLabel->setPosition(w / 2.f + (size.width - (0.12f * size.width + w)) / 2.f, size.height / 2.f);
    if (!image) return;
    image->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    image->setPosition(titleLabel->getPositionX() + w / 2.f + 0.07f * size.width, size.height / 2.f);
    SizeFit::fit(image, 0.1f * size.width, 0.1f * size.width);
    addChild(image);
}

void VELButton::isTouchable(bool on, bool dimWhenDisabled) {
    touchable = on;
    // Anything but a dimmed switch-off writes full opacity, replacing whatever the button and its
    // direct children had.
    const std::uint8_t opacity = on || !dimWhenDisabled ? 255 : 100;
    setOpacity(opacity);
    for (eng::Node* child : getChildren()) child->setOpacity(opacity);
}
