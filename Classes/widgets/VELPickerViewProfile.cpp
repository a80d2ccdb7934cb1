/*
 * Drives a horizontal row of items that is dragged by touch and settles with one item in the
 * middle. initOptions clips the row to the layer, spaces the items around the start index and
 * attaches the listener. Moves go through dragging, which stops the ends and restyles each item; a
 * release goes through snap, which picks the nearest item and reuses dragging for the slide.
 * centerX, frameSize and itemScale are computed once from the layer and the first item, so the
 * layer needs its final size before initOptions.
 */
#include "widgets/VELPickerViewProfile.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "app/Settings.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/VELPickerViewProfileDelegate.h"

template <class Item>
VELPickerViewProfile<Item>* VELPickerViewProfile<Item>::create() {
    return eng::NodeFactory::create<VELPickerViewProfile<Item>>();
}

template <class Item>
bool VELPickerViewProfile<Item>::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return initWithColor(eng::Color4B(0, 0, 0, 0), win.width, win.height);
}

template <class Item>
float VELPickerViewProfile<Item>::falloff(float x) const {
    // With centerX 400 an item at 600 gets 400 / 600, about 0.67, and one at 800 gets 0.5. The
    // test avoids dividing 0 by 0 when centerX and x are both 0.
    const float C = centerX;
    return C + std::fabs(C - x) > 0.f ? C / (C + std::fabs(C - x)) : 1.f;
}

template <class Item>
void VELPickerViewProfile<Item>::applyFalloff(Item* item, float x) {
    const float f = falloff(x);
    item->setScale(itemScale * f);
    // The picker is as wide as the window is high, so in landscape its ends stand in mid-screen:
    // there an avatar fades out over the last three quarters of a frame before an end instead
    // of being cut in half. Ends at the window's edges cut nothing the player would miss.
    const float side = frameSize.height, width = getContentSize().width;
    const bool endsInWindow = width + 1.f < eng::Director::getInstance()->getVisibleSize().width;
    // The distance to the nearer end. With a side of 100 the fade is 0 up to 25, 0.5 at 50 and 1
    // from 75 on.
    const float edge = std::min(x, width - x);
    const float fade =
        endsInWindow && side > 0.f ? std::clamp((edge - 0.25f * side) / (0.5f * side), 0.f, 1.f) : 1.f;
    item->setOpacity(static_cast<std::uint8_t>(std::trunc(255.f * f * fade)));
}

template <class Item>
void VELPickerViewProfile<Item>::initOptions(const std::vector<Item*>& list, int startIndex,
                                             const std::string& frameMarker) {
    const eng::Size size = getContentSize();
    const float cx = size.width / 2.f;
    const float cy = size.height / 2.f;

    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2::zero(), eng::Vec2(size.width, size.height), eng::Color4F(1, 1, 1, 0));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    addChild(clip);

    // The fall-off's opacity reaches the avatar's picture, however deep in the item it lies.
    const auto cascade = [](const auto& self, eng::Node* node) -> void {
        node->setCascadeOpacityEnabled(true);
        for (eng::Node* child : node->getChildren()) self(self, child);
    };
    for (Item* item : list) {
        cascade(cascade, item);
        item->setPosition(cx, cy);
        clip->addChild(item, 1);
        items.push_back(item);
    }
    // Both must be set before the first applyFalloff: it scales by centerX, and with a zero frame
    // height it skips the fade.
    centerX = cx;
    frameSize = eng::Size(size.height, size.height);
    // The marker's text is not used; being non-empty only asks for the frame, whose picture comes
    // from the settings.
    if (!frameMarker.empty()) {
        frameOverlay = eng::Sprite::createWithSpriteFrameName(PlayerInfoLayer::frameName(settings->frameIndex));
        frameOverlay->setContentSize(frameSize);
        frameOverlay->setPosition(cx, cy);
        clip->addChild(frameOverlay, 2);
    }
    if (items.empty()) return;  // nothing to choose: no touch handling

    // Scale and spacing are taken before applyFalloff rescales the items; read later, a shrunken
    // first item would pull the row together.
    itemScale = items.front()->getScaleY();
    const float spacing = items.front()->getBoundingBox().size.width;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With cx 400, a spacing of 100 and startIndex 2, item 0 starts at 200 and item 3 at 500.
        const float x = cx + spacing * (static_cast<float>(i) - static_cast<float>(startIndex));
        items[i]->setPosition(x, cy + PlayerInfoLayer::getProfileImageBottomOffset(size.height));
        applyFalloff(items[i], x);
    }

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
        const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
        const eng::Size bounds = getContentSize();
        if (!eng::Rect(0.f, 0.f, bounds.width, bounds.height).containsPoint(local)) return false;
        if (frameOverlay) frameOverlay->setOpacity(60);
        return true;
    };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event*) { dragging(touch->getDelta(), false, 0.f); };
    listener->onTouchEnded = [this](eng::Touch*, eng::Event*) { snap(); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

template <class Item>
void VELPickerViewProfile<Item>::dragging(eng::Vec2 delta, bool animate, float duration) {
    if (items.empty()) return;
    float d = delta.x;
    const float first = items.front()->getPositionX();
    const float last = items.back()->getPositionX();
    // Limits the step so that the first item cannot pass the middle to the right nor the last to
    // the left: with centerX 400, a first item at 300 and a delta of 150, d becomes 100.
    if (first + d >= centerX)
        d = centerX - first;
    else if (last + d <= centerX)
        d = centerX - last;
    for (Item* item : items) {
        const eng::Vec2 to(item->getPositionX() + d, item->getPositionY());
        if (!animate) {
            item->setPosition(to);
            applyFalloff(item, to.x);
        } else {
            // Size and opacity take their final values at once; only the position is animated.
            applyFalloff(item, to.x);
            item->runAction(eng::MoveTo::create(duration, to));
        }
    }
}

template <class Item>
void VELPickerViewProfile<Item>::snap() {
    if (frameOverlay) frameOverlay->setOpacity(255);
    float best = centerX;
    bool found = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float distance = std::fabs(centerX - items[i]->getPositionX());
        // Strictly nearer, so of two items equally far from the middle the lower index wins. With
        // centerX 400 and items at 330 and 430 the second is chosen and the row moves by -30.
        if (distance < best) {
            best = distance;
            selectedIndex = static_cast<int>(i);
            found = true;
        }
    }
    const float offset = found ? centerX - items[static_cast<std::size_t>(selectedIndex)]->getPositionX() : centerX;
    dragging(eng::Vec2(offset, 0.f), true, 0.2f);
    // Told on every release, when the slide has only begun and even if the index is unchanged; the
    // tag lets the delegate tell pickers apart.
    if (delegate) delegate->pickerViewProfileIndexChanged(getTag(), selectedIndex);
}

// The template bodies live in this source file, so another Item type needs its own instantiation
// here to link.
template class VELPickerViewProfile<eng::Node>;
