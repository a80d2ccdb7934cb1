/*
 * Refuses without a parent or a card face, then builds a screen-sized popup and adds it to the
 * parent.
 */
#include "table/PlayedCardsLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "table/PlayedCardsLayerView.h"

PlayedCardsLayer* PlayedCardsLayer::getInstance() {
    static PlayedCardsLayer record;
    return &record;
}

bool PlayedCardsLayer::show(const std::vector<Round*>& rounds, const std::vector<Card*>& openTrick) {
    if (!parent || !cardFace) return false;
    PlayedCardsLayerView* view = PlayedCardsLayerView::create();
    if (!view) return false;
    view->setAnchorPoint(eng::Vec2::zero());
    view->setPosition(eng::Vec2::zero());
    view->setContentSize(eng::Director::getInstance()->getVisibleSize());
    // initOptions draws its cards through these two, so they must be set before it runs.
    view->cardFace = cardFace;
    view->cardScale = cardScale;
    view->initOptions(rounds, openTrick);
    parent->addChild(view, 4, "PlayedCardsLayerView");
    return true;
}
