#pragma once
// Small parts of the profile, options and rules screens: their labels (TrueType text without a
// fixed box, left and top aligned, coloured through the node colour), the hit test of their
// sprite buttons and their two listeners.

#include <string>

#include "engine/base/Types.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace eng {
class Label;
class Node;
class Touch;
}  // namespace eng

class ScreenParts {
public:
    static constexpr const char* kBlack = "fonts/Lato-Black.woff";
    static constexpr const char* kRegular = "fonts/Lato-Regular.woff";

    static eng::Label* label(const std::string& text, float fontSize, eng::Color3B color,
                             eng::Vec2 anchor = eng::Vec2(0.5f, 0.5f), const char* font = kBlack);
    /// Whether the touch's location lies on the button as drawn (its content in its own space,
    /// so after scaling and scrolling); where the touch began plays no part.
    static bool hits(const eng::Node* button, const eng::Touch* touch);

    /// The screen's touch listener, which swallows every touch, at the scene-graph priority of
    /// touchAt, and its key listener at the layer's own.
    template <class Layer>
    static void listen(Layer* layer, eng::Node* touchAt) {
        eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->setSwallowTouches(true);
        touches->onTouchBegan = [layer](eng::Touch* t, eng::Event* e) { return layer->onTouchBegan(t, e); };
        touches->onTouchEnded = [layer](eng::Touch* t, eng::Event* e) { layer->onTouchEnded(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(touches, touchAt);
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [layer](int key, eng::Event* e) { layer->onKeyReleased(key, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(keys, layer);
    }
};
