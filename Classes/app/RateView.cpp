/*
 * Builds a rating popup in code and passes the player's answer on to IncentivizedReview. create()
 * and init() give an empty touch-handling view; initOptions() then adds a dark backdrop, the stars
 * and a panel with text and two buttons. The layout is computed once from contentRect, so that
 * must be set before the call, and a second call would add everything again. Each button callback
 * reports the choice and then removes the view.
 */
#include "app/RateView.h"

#include <algorithm>
#include <new>

#include "Common/Fonts.h"
#include "app/IncentivizedReview.h"
#include "app/Localization.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace {

// Scales a sprite so its picture covers w x h points.
void fit(eng::Node* node, float w, float h) {
    const eng::Size s = node->getContentSize();
    // Width and height are scaled separately, so the picture may be stretched. A node of zero size
    // keeps its scale, which avoids a division by zero.
    if (s.width > 0.f && s.height > 0.f) node->setScale(w / s.width, h / s.height);
}

// The anchor is the middle of the bottom edge, so y is where the button stands and x is its
// centre. The same frame serves both the normal and the pressed state.
eng::MenuItemSprite* button(const char* frame, float x, float y, const eng::MenuItem::Callback& onPress) {
    auto* item = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(frame),
                                             eng::Sprite::createWithSpriteFrameName(frame), onPress);
    item->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    item->setPosition(eng::Vec2(x, y));
    fit(item, 210.f, 80.f);
    return item;
}

eng::Label* buttonLabel(const std::string& key, float size, float x, float y, eng::Color4B colour) {
    eng::Label* label = eng::Label::createWithTTF(Localization::localize(key), Fonts::kBlack, size);
    label->setPosition(eng::Vec2(x, y));
    // The labels join the panel before the menu does; the high global order keeps them drawn above
    // the button pictures.
    label->setGlobalZOrder(1600.f);
    label->setTextColor(colour);
    return label;
}

}  // namespace

RateView* RateView::create() { return eng::NodeFactory::create<RateView>(); }

bool RateView::init() {
    if (!VELBaseLayer::init()) return false;
    setName("RateView");
    addTouchHandler(true);
    return true;
}

void RateView::initOptions(int) {
    const float rx = contentRect.origin.x, ry = contentRect.origin.y;
    const float rw = contentRect.size.width, rh = contentRect.size.height;
    const eng::Size size = getContentSize();
    // Sizes follow the shorter side, so the panel has the same shape in portrait and landscape:
    // for 800 x 600, m is 600 and the panel 540 x 420.
    const float m = std::min(rw, rh);

    auto* backdrop = eng::LayerColor::create(eng::Color4B(0, 0, 0, 220), size.width, size.height);
    backdrop->setAnchorPoint(eng::Vec2(0.f, 0.f));
    backdrop->setPosition(eng::Vec2(0.f, 0.f));
    addChild(backdrop);

    // The gradient is fully transparent and only carries the children; the visible panel is the
    // popup_sm.png picture stretched over it.
    auto* panel = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 0), eng::Color4B(0, 0, 0, 0));
    panel->setContentSize(eng::Size(0.9f * m, 0.7f * m));
    panel->setOpacity(0);
    const float pw = panel->getContentSize().width, ph = panel->getContentSize().height;

    for (int i = 0; i < 5; ++i) {
        eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("ic_star.png");
        star->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        star->setPosition(eng::Vec2(rx + (0.3f + 0.1f * static_cast<float>(i)) * rw, 0.5f * rh + 0.5f * ph + 15.f));
        fit(star, 0.07f * m, 0.07f * m);
        addChild(star, 1);
    }

    eng::Sprite* background = eng::Sprite::createWithSpriteFrameName("popup_sm.png");
    background->setAnchorPoint(eng::Vec2(0.f, 0.f));
    background->setPosition(eng::Vec2(0.f, 0.f));
    fit(background, pw, ph);
    panel->addChild(background);

    eng::Sprite* textBackground = eng::Sprite::createWithSpriteFrameName("popup_txt_bg.png");
    textBackground->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    textBackground->setPosition(eng::Vec2(0.5f * pw, 0.9f * ph));
    fit(textBackground, 0.9f * pw, 0.58f * ph);
    panel->addChild(textBackground);

    // The box is 20 points narrower than the picture behind it, and its top meets that picture's
    // top: 0.65 + 0.25 = 0.9 of the height.
    eng::Label* title = eng::Label::createWithTTF(Localization::localize("IR_GET_FREE"), Fonts::kBlack, 25.f,
                                                  eng::Size(0.9f * pw - 20.f, 0.5f * ph), eng::TextHAlignment::CENTER,
                                                  eng::TextVAlignment::CENTER);
    title->setPosition(eng::Vec2(0.5f * pw, 0.65f * ph));
    title->setTextColor(eng::Color4B(254, 244, 219, 255));
    panel->addChild(title);

    const int language = Localization::getLanguageCode();
    const float fontSize = language == Localization::kGerman || language == Localization::kPortuguese ? 20.f : 30.f;
    // Each button is 210 wide, so 105 puts its outer edge 5% inside the panel. With pw 540 the
    // centres are 132 and 408, leaving a gap of 66. The labels sit at 70, the middle of a button
    // that stands at 30 and is 80 high.
    const float noX = 0.05f * pw + 105.f, rateX = 0.95f * pw - 105.f;
    panel->addChild(buttonLabel("HELP_NO_UPPER", fontSize, noX, ry + 70.f, eng::Color4B(96, 34, 8, 255)));
    panel->addChild(buttonLabel("IR_RATE_US", fontSize, rateX, ry + 70.f, eng::Color4B(20, 94, 12, 255)));

    eng::MenuItemSprite* no = button("button.png", noX, ry + 30.f, [this](eng::Ref* s) { ClickCancel(s); });
    no->setName("noButton");
    eng::MenuItemSprite* yes = button("green_button.png", rateX, ry + 30.f, [this](eng::Ref* s) { ClickOk(s); });
    yes->setName("rateButton");
    eng::Menu* menu = eng::Menu::create(yes, no);
    // With the menu at the origin, its items share the panel coordinates used for the labels.
    menu->setPosition(eng::Vec2(0.f, 0.f));
    panel->addChild(menu);

    panel->setPosition(eng::Vec2(rx + 0.5f * rw - 0.5f * pw, ry + 0.5f * rh - 0.5f * ph - 10.f));
    panel->setName("panel");
    backdrop->addChild(panel);
}

void RateView::ClickCancel(eng::Ref*) {
    IncentivizedReview::getInstance()->userChoseOption(false);
    // Removal comes last because it may release this view; no member may be used after it.
    removeFromParent();
}

void RateView::ClickOk(eng::Ref*) {
    IncentivizedReview::getInstance()->rate();
    removeFromParent();
}
