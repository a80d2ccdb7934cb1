/*
 * Fills a layer with a plain result page: a coloured backdrop, a localized title, four rows of
 * name and total when scores are given, and one button that opens the menu screen. Positions are
 * worked out from the visible size and origin at each call, and the class keeps no state, so a new
 * size needs a new call.
 */
#include "screens/ResultSummary.h"

#include "app/Localization.h"
#include "app/ScreenCatalogue.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "widgets/ScoreLayer.h"
#include "widgets/SizeFit.h"

void ResultSummary::build(eng::Node* layer, const ScoreLayer* scores, const char* titleKey) {
    // Clearing first lets build run again on the same layer without stacking a second set. It
    // drops the caller's own children too, so those have to be added afterwards.
    layer->removeAllChildren();
    eng::Director* director = eng::Director::getInstance();
    const eng::Size size = director->getVisibleSize();
    const eng::Vec2 o = director->getVisibleOrigin();
    layer->addChild(eng::LayerColor::create(eng::Color4B(10, 40, 25, 255), size.width, size.height), -1);
    eng::Label* title = eng::Label::createWithTTF(Localization::localize(titleKey), "fonts/Lato-Black.woff", 40);
    title->setPosition(o.x + size.width / 2, o.y + size.height * 0.8f);
    layer->addChild(title, 1, "lblTitle");
    // Null scores are allowed: the page then has its title and button but no rows.
    if (scores) {
        const auto totals = scores->totals();
        for (int seat = 0; seat < 4; ++seat) {
            // Each seat stands 8% of the height below the one before: seat 0 at 0.62, seat 3 at
            // 0.62 - 0.24 = 0.38.
            const float y = o.y + size.height * (0.62f - 0.08f * static_cast<float>(seat));
            eng::Label* name = eng::Label::createWithTTF(scores->players[static_cast<std::size_t>(seat)],
                                                         "fonts/Lato-Regular.woff", 26);
            // Names end 20 left of the centre and totals begin 20 right of it, so the gap stays 40
            // whatever the text lengths.
            name->setAnchorPoint(eng::Vec2(1.f, 0.5f));
            name->setPosition(o.x + size.width / 2 - 20, y);
            layer->addChild(name, 1, "lblName" + std::to_string(seat));
            eng::Label* total = eng::Label::createWithTTF(std::to_string(totals[static_cast<std::size_t>(seat)]),
                                                          "fonts/Lato-Black.woff", 26);
            total->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            total->setPosition(o.x + size.width / 2 + 20, y);
            layer->addChild(total, 1, "lblTotal" + std::to_string(seat));
        }
    }
    eng::MenuItemSprite* menuItem = eng::MenuItemSprite::create(
        eng::Sprite::createWithSpriteFrameName("green_button.png"), eng::Sprite::createWithSpriteFrameName("green_button.png"),
        [](eng::Ref*) { ScreenCatalogue::open("menu"); });
    menuItem->setName("btnMainMenu");
    menuItem->setPosition(o.x + size.width / 2, o.y + size.height * 0.15f);
    SizeFit::fit(menuItem, 210, 80);
    eng::Menu* menu = eng::Menu::create(menuItem, nullptr);
    // With the menu at zero, the item's position counts in the layer's coordinates, and the
    // caption, a child of the layer, can reuse it.
    menu->setPosition(eng::Vec2::zero());
    layer->addChild(menu, 1);
    eng::Label* caption = eng::Label::createWithTTF(Localization::localize("GB_CANCEL"), "fonts/Lato-Black.woff", 26);
    caption->setColor(eng::Color3B(20, 94, 12));
    caption->setPosition(menuItem->getPosition());
    layer->addChild(caption, 2, "lblMainMenu");
}
