/*
 * Sets up a modal layer over the visible area, works out the panel rectangle and turns finished
 * touches into calls of clicked(). init() applies one sizing rule and applicationHasNewRotation()
 * the other, and both overwrite landscape and contentRect. Nothing here leads to clicked() until
 * addTouchHandler() has been called.
 */
#include "app/VELBaseLayer.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

// Landscape wider than 1.5 to 1 is narrowed about its centre: 1920 x 1080 gives x 150 and width
// 1620.
eng::Rect VELBaseLayer::creationRect(float w, float h) {
    if (w > h && w / h > 1.5f) return eng::Rect((w - 1.5f * h) / 2.f, 0.f, 1.5f * h, h);
    if (w <= h && h / w < 1.5f) return eng::Rect((w - h / 1.5f) / 2.f, 0.f, h / 1.5f, h);
    return eng::Rect(0.f, 0.f, w, h);
}

// Landscape squarer than 1.5 to 1 loses height instead: 1200 x 900 gives y 50 and height 800,
// while 1920 x 1080 stays whole.
eng::Rect VELBaseLayer::rotationRect(float w, float h) {
    if (w > h && w / h < 1.5f) return eng::Rect(0.f, (h - w / 1.5f) / 2.f, w, w / 1.5f);
    if (w <= h && h / w < 1.5f) return eng::Rect((w - h / 1.5f) / 2.f, 0.f, h / 1.5f, h);
    return eng::Rect(0.f, 0.f, w, h);
}

bool VELBaseLayer::init() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 0), visible.width, visible.height)) return false;
    landscape = visible.width > visible.height;
    contentRect = creationRect(visible.width, visible.height);
    return true;
}

void VELBaseLayer::applicationHasNewRotation() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    landscape = visible.width > visible.height;
    contentRect = rotationRect(visible.width, visible.height);
}

void VELBaseLayer::addTouchHandler(bool swallowAll) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning false leaves the touch to other listeners, and onTouchEnded does not run for it.
    listener->onTouchBegan = [swallowAll](eng::Touch* touch, eng::Event*) {
        if (swallowAll) return true;
        eng::Director* director = eng::Director::getInstance();
        return eng::Rect(director->getVisibleOrigin(), director->getVisibleSize()).containsPoint(touch->getLocation());
    };
    listener->onTouchEnded = [this](eng::Touch*, eng::Event*) { clicked(); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
