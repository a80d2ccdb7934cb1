/*
 * Gives panels a dimmed backdrop, a centred container and a numbered list of buttons. A press
 * reaches buttonClicked either from the button's own click event or from the panel's touch
 * listener, with the same index. addBackdrop must run before children are put on panelNode.
 */
#include "widgets/ModalPanel.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "widgets/ScreenKit.h"

void ModalPanel::addBackdrop(std::uint8_t dimOpacity, eng::Size containerSize) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, dimOpacity), visible.width, visible.height));
    panelNode = eng::Node::create();
    panelNode->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panelNode->setContentSize(containerSize);
    panelNode->setPosition(visible.width / 2.f, visible.height / 2.f);
    addChild(panelNode);
}

void ModalPanel::listButton(eng::ui::Button* button) {
    // Taken before the push, so the first button gets 0; the lambda keeps its own copy.
    const int index = static_cast<int>(buttons.size());
    buttons.push_back(button);
    button->addClickEventListener([this, index](eng::Ref* source) { buttonClicked(source, index); });
}

int ModalPanel::controlAt(const eng::Vec2& world) const {
    // Where buttons overlap, the one listed first wins.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (ScreenKit::hits(buttons[i], world)) return static_cast<int>(i);
    }
    return -1;
}

void ModalPanel::handleTouches() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming every touch, with swallowing on, keeps it from what lies beneath.
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) {
        if (!panelNode) return;
        const eng::Vec2 world = touch->getLocation();
        // The box is in this node's space, while controlAt takes the world point.
        if (!panelNode->getBoundingBox().containsPoint(convertToNodeSpace(world))) return;
        const int index = controlAt(world);
        if (index >= 0) buttonClicked(buttons[static_cast<std::size_t>(index)], index);
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
