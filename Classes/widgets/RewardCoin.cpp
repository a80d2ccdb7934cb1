/*
 * Puts a popup built from the shared record on a scene and re-fits an open one. Showing creates
 * the view, which copies what it needs from the record; a later resize finds it by its node name
 * and moves its named children to the places a fresh RewardLayout gives. Both depend on the
 * record's fields being set beforehand.
 */
#include "widgets/RewardCoin.h"

#include <climits>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "widgets/RewardCoinView.h"
#include "widgets/RewardLayout.h"
#include "widgets/SizeFit.h"

namespace {
constexpr float kDuration = 0.2f;
}

RewardCoin* RewardCoin::getInstance() {
    static RewardCoin record;
    return &record;
}

// The view gets its size before initOptions, because the layout computed there reads the content
// size.
bool RewardCoin::show(eng::Scene* scene) {
    RewardCoinView* view = RewardCoinView::create();
    if (!view) return false;
    view->setAnchorPoint(eng::Vec2::zero());
    view->setPosition(eng::Vec2::zero());
    view->setContentSize(eng::Director::getInstance()->getVisibleSize());
    view->initOptions(amount);
    scene->addChild(view, INT_MAX, "RewardCoinView");
    return true;
}

// newLevel must still hold the value the popup was shown with, since it decides which children are
// looked up and where they go.
bool RewardCoin::resize(eng::Scene* scene) {
    auto* view = scene->getChildByName<RewardCoinView>("RewardCoinView");
    if (!view) return false;
    view->applicationHasNewRotation();
    view->setContentSize(eng::Director::getInstance()->getVisibleSize());
    view->setPosition(eng::Vec2::zero());
    const RewardLayout at(view->getContentSize(), view->contentRect.origin, landscape, newLevel);

    eng::Node* color = view->getChildByName("RewardCoinLayerColor");
    // A popup without its backdrop still counts as open, hence true.
    if (!color) return true;
    color->setContentSize(eng::Size(at.W, at.H));
    color->setPosition(eng::Vec2::zero());
    auto find = [color](const char* name) { return color->getChildByName(name); };
    if (eng::Node* glow = find("modalCoinBg")) {
        glow->setContentSize(eng::Size(1.5f * at.W, 1.5f * at.W));
        glow->setPosition(at.glow());
    }
    for (const char* name : {"particles", "particlesTwo", "particlesThree"})
        if (eng::Node* emitter = find(name)) emitter->setPosition(at.emitters());
    if (newLevel) {
        if (auto* title = dynamic_cast<eng::Label*>(find("lblMessage"))) {
            title->setPosition(at.levelTitle());
            // A height of 0 lets the title wrap to the new width and grow as needed.
            title->setDimensions(at.W, 0.f);
        }
        if (eng::Node* badge = find("imgmodalLevel")) SizeFit::slide(badge, 270.f, 270.f, at.badge(), kDuration);
        if (eng::Node* levelText = find("lblLevelM")) levelText->setPosition(at.badge() - eng::Vec2(10.f, 0.f));
        if (eng::Node* gold = find("lblGoldM")) {
            // The coin's side comes from the amount's measured size, so the row is computed from
            // the label first.
            const RewardLayout::Row row = at.coinRow(gold->getBoundingBox().size);
            if (eng::Node* coin = find("modalCoinCoin")) SizeFit::slide(coin, row.side, row.side, row.coin, kDuration);
            gold->setPosition(row.amount);
        }
        if (eng::Node* bonus = find("lblRewardPlus")) bonus->setPosition(at.bonus());
    } else {
        if (eng::Node* coin = find("modalCoinCoin")) SizeFit::slide(coin, 230.f, 230.f, at.plainCoin(), kDuration);
        // The amount shares the coin's centre because it is printed on the coin.
        if (eng::Node* gold = find("lblGoldM")) gold->setPosition(at.plainCoin());
        if (auto* text = dynamic_cast<eng::Label*>(find("lblModalCoinText"))) {
            text->setPosition(at.plainText());
            text->setDimensions(at.W, 0.f);
        }
    }
    if (eng::Node* okText = find("lblOk")) okText->setPosition(at.okCaption());
    if (eng::Node* ok = find("btnOk")) ok->setPosition(at.okButton());
    return true;
}
