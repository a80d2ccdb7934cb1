/*
 * Makes coloured, anchored labels and tells whether a touch lies on a node.
 */
#include "screens/ScreenParts.h"

#include "engine/input/Touch.h"
#include "engine/text/Label.h"

eng::Label* ScreenParts::label(const std::string& text, float fontSize, eng::Color3B color, eng::Vec2 anchor,
                               const char* font) {
    eng::Label* label = eng::Label::createWithTTF(text, font, fontSize, eng::Size::zero(), eng::TextHAlignment::LEFT,
                                                  eng::TextVAlignment::TOP);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    return label;
}

bool ScreenParts::hits(const eng::Node* button, const eng::Touch* touch) {
    if (!button) return false;
    // In the node's own space its rectangle starts at 0, 0, so position and scale need no handling
    // here; a null button is never hit.
    const eng::Vec2 local = button->convertToNodeSpace(touch->getLocation());
    const eng::Size size = button->getContentSize();
    return eng::Rect(0.f, 0.f, size.width, size.height).containsPoint(local);
}
