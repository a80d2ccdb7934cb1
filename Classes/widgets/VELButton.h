#pragma once
// A sprite that works as a push button: it shrinks while pressed, bounces like jelly and calls
// its callback when released over itself, and can carry a yellow title and a small icon.

#include <functional>
#include <string>

#include "engine/scene/NodeFactory.h"
#include "engine/scene/Sprite.h"

namespace eng {
class Label;
}

class VELButton : public eng::Sprite {
public:
    using Callback = std::function<void(eng::Node* target, VELButton* button)>;

    static VELButton* create();

    /// Shows the picture (a sprite frame or a file) at position, scaled to size.
    void setBounds(const std::string& image, eng::Vec2 position, eng::Size size, bool fromSpriteFrame);
    /// Makes the button touchable with its callback and, when title is not empty, a title.
    void initOptions(Callback callback, bool swallow, const std::string& title);
    /// Sets (or creates) the title and centres it together with the icon.
    void setTitleWithImage(const std::string& title, eng::Sprite* image);
    /// Switches touches on or off; switched off and dimWhenDisabled, the button shows faded.
    void isTouchable(bool touchable, bool dimWhenDisabled);
    void setAlwaysAnimates(bool) {}

    bool touchable = false;
    eng::Node* target = nullptr;
    float baseScaleX = 1.f;
    float baseScaleY = 1.f;
    eng::Label* titleLabel = nullptr;

private:
    friend class eng::NodeFactory;
    VELButton() = default;
    void createTitle(const std::string& title);
    /// The button's rectangle in world coordinates.
    eng::Rect worldBox() const;
    void bounce(bool released);
};
