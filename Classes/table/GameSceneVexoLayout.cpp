// What a turn of the screen does at the table beyond the layout itself: running effects are
// dropped without stopping the match, the cards of the open trick fly to their new places, and
// every open panel is placed again for the new orientation (each by its entry in TableOverlays).
#include "table/GameSceneVexo.h"
#include "table/TableEffects.h"

#include <cmath>

#include "cards/Card.h"
#include "cards/Game.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

namespace {

void switchMenus(eng::Node* layer, bool enabled) {
    for (eng::Node* child : layer->getChildren())
        if (child->getTag() == GameSceneVexo::kLayoutTag)
            if (auto* menu = dynamic_cast<eng::Menu*>(child)) menu->setEnabled(enabled);
}

}  // namespace

void GameSceneVexo::dropRunningEffects() {
    if (eng::Node* points = getChildByName("lblPoints")) {
        points->stopAllActions();
        points->removeFromParent();
    }
    phase_.effectsDropped();
    // The hearts, queen and moon-shot effects end by a scheduled call that still comes; the
    // jack's picture ends by its own fade, which goes with it, so the match is sent on here.
    const bool jack = getChildByName(TableEffects::kJackOfDiamonds) != nullptr;
    TableEffects::drop(*this);
    if (jack) scheduleOnce([this](float dt) { removeAnimation(dt); }, 0.f, "removeAnimation");
}

void GameSceneVexo::relayoutOpenPanels() {
    unschedule("PlaceCardsWhenNewOrientation");
    scheduleOnce([this](float dt) { PlaceCardsWhenNewOrientation(dt); }, speedBase, "PlaceCardsWhenNewOrientation");
    overlays_.relayout();
}

// The score table is built for one orientation; it is built again in its place, as it stood.
void GameSceneVexo::rebuildScoreTable() {
    const bool shown = scoreTableLayer->isVisible();
    showScore(scoreTableContinue, 0);
    if (!shown && scoreTableLayer) {
        scoreTableLayer->setVisible(false);
        switchMenus(scoreTableLayer, false);
    }
}

void GameSceneVexo::PlaceCardsWhenNewOrientation(float) {
    Game* match = game();
    if (!match) return;
    for (std::size_t i = 0; i < tableCards.size() && i < match->trick.size(); ++i) {
        eng::Node* sprite = tableCards[i];
        Card* card = match->trick[i];
        // A card still on its way has a landing to come that continues the match; it is left to
        // land and is placed at the next call.
        if (!card || !sprite || sprite->getNumberOfRunningActions() > 0) continue;
        const eng::Vec2 target = findCardThrowPosition(sprite, card->playerIndex);
        const eng::Vec2 at = sprite->getPosition();
        if (std::abs(at.x - target.x) > 20.f || std::abs(at.y - target.y) > 20.f) {
            sprite->stopActionByTag(kLayoutTag);
            playTheCard(card, sprite, card->playerIndex, true, true);
        }
    }
}
