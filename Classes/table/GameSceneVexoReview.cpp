// The review of the tricks played in the deal, from the table's side: which of the review
// buttons shows, the one free review of a match, the video that pays for every later one and the
// question asked before the first such video ever. The popup itself is PlayedCardsLayerView.
#include "table/GameSceneVexo.h"

#include "app/Localization.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "cards/Game.h"
#include "cards/Round.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "table/PlayedCardsLayer.h"
#include "widgets/ShowMessage.h"
#include "widgets/ShowMessageView.h"
#include "widgets/SizeFit.h"

namespace {

// Dimming changes only the opacity: the item isn't disabled here, so a tap on a dimmed button
// still has to be handled.
constexpr std::uint8_t kDimmed = 75;
constexpr std::uint8_t kLit = 255;

void log(const std::string& action) {
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", action, action, settings->level, -1);
}


}  // namespace

// Serves a tap in a fixed order: a free review first, then the one-time question, then the video.
// Availability is read afresh on each tap to set the opacity of both watch items.
void GameSceneVexo::showAdForPlayedCards(eng::Ref*) {
    ThirdPartyManager* ads = ThirdPartyManager::getInstance();
    SizeFit::fit(reviewWatchItem, 60, 60);
    SizeFit::fit(reviewWatchBackItem, 73, 73);
    const bool video = ads->isRewardedAdAvailableNow();
    reviewWatchItem->setOpacity(video ? kLit : kDimmed);
    reviewWatchBackItem->setOpacity(video ? kLit : kDimmed);
    // A free review needs no video, so the tap ends here only when both are lacking.
    if (!video && watchSeeLeft < 1) return;

    if (watchSeeLeft >= 1) {
        // The count drops before watchSeeVisibility() reads it: with 1 left it becomes 0, and that
        // call switches to the video buttons.
        --watchSeeLeft;
        log("SHOWPLAYEDCARDS_FREE");
        SoundManager::playSound(SoundNames::Click);
        showPlayedCards(0.f);
        watchSeeVisibility();
        return;
    }
    if (!ads->isRewardedAdAvailableNow()) {
        log("WATCHAD_SHOWPLAYEDCARDS_NOREWARDEDAD");
        watchSeeVisibility();
        return;
    }
    // The stored value runs against its name: 1, also the default for a missing key, means the
    // question is still to be asked, and 0 means it was accepted.
    if (eng::KeyValueStore::getInstance()->getIntegerForKey("PLAYEDCARDS_WATCHED_BEFORE", 1) == 1) {
        eng::Scene* scene = getScene();
        if (!scene) return;
        ShowMessage* box = ShowMessage::getInstance();
        box->listener = this;
        box->text = Localization::localize("GB_CONFIRM_PLAYEDCARDS_WATCHVIDEO");
        box->confirmation = true;
        // The video doesn't start here; it waits for ShowMessageOnOkClicked().
        if (box->show(scene)) messageBoxOpened();
        return;
    }
    log("WATCHAD_SHOWPLAYEDCARDS");
    showTableVideo(RewardedAdPurpose::ShowPlayedCards);
    watchSeeVisibility();
}

// The flag is stored before the video starts, so the question isn't repeated even if the video is
// never finished. Cancelling leaves the flag alone, and the next such tap asks again.
void GameSceneVexo::ShowMessageOnOkClicked() {
    eng::KeyValueStore::getInstance()->setIntegerForKey("PLAYEDCARDS_WATCHED_BEFORE", 0);
    log("WATCHAD_SHOWPLAYEDCARDS_FIRSTTIME");
    showTableVideo(RewardedAdPurpose::ShowPlayedCards);
    watchSeeVisibility();
}

void GameSceneVexo::ShowMessageOnCancelClicked() { watchSeeVisibility(); }

void GameSceneVexo::watchSeeVisibility() {
    if (watchSeeLeft >= 1) {
        watchSeeLeftLabel->setString(std::to_string(watchSeeLeft) + "x");
        reviewItem->setVisible(true);
        watchSeeLeftLabel->setVisible(false);
        reviewWatchItem->setVisible(false);
        reviewWatchBackItem->setVisible(false);
        return;
    }
    reviewItem->setVisible(false);
    watchSeeLeftLabel->setVisible(false);
    // After the last free review neither kind of button shows for 0.2 seconds. Video buttons
    // already on screen stay there, as this branch doesn't hide them.
    scheduleOnce([this](float dt) { showVideoButtonsWithDelay(dt); }, 0.2f, "showVideoButtonsWithDelay");
}

void GameSceneVexo::showVideoButtonsWithDelay(float) {
    reviewWatchItem->setVisible(true);
    reviewWatchBackItem->setVisible(true);
}

void GameSceneVexo::showPlayedCards(float) {
    Game* match = game();
    eng::Scene* scene = getScene();
    if (!match || !scene) return;
    PlayedCardsLayer* review = PlayedCardsLayer::getInstance();
    review->parent = scene;
    review->cardFace = [this](Card* card) { return createCardInterface(card); };
    review->cardScale = cardScale;
    std::vector<Round*> rounds;
    // The match keeps ownership of its rounds; the list holds plain pointers.
    for (const std::unique_ptr<Round>& round : match->rounds) rounds.push_back(round.get());
    // An overlay is registered only once the popup is really up.
    if (!review->show(rounds, match->trick)) return;
    overlays_.open(
        Overlay::Review, scene->getChildByName("PlayedCardsLayerView"),
        [this] {
            if (watchSeeLeft >= 1 && watchSeeLeftLabel) watchSeeLeftLabel->setVisible(false);
            // The view is looked up through overlays_, so it is removed before the overlay is
            // closed.
            playedCardsView()->removeFromParent();
            overlays_.close(Overlay::Review);
        },
        // The review is built for one orientation.
        [this] {
            playedCardsView()->removeFromParent();
            overlays_.close(Overlay::Review);
            // Rebuilding leaves watchSeeLeft alone and asks for no video, so turning the device
            // costs the player nothing. The old overlay is closed first because this call opens
            // Overlay::Review again.
            showPlayedCards(0.f);
        });
}

eng::Node* GameSceneVexo::playedCardsView() const { return overlays_.node(Overlay::Review); }

void GameSceneVexo::messageBoxOpened() {
    eng::Scene* scene = getScene();
    if (!scene) return;
    // Boxes stack: the one just shown is the last of them.
    eng::Node* box = nullptr;
    for (eng::Node* child : scene->getChildren())
        if (child->getName() == "ShowMessageView") box = child;
    overlays_.open(
        Overlay::MessageBox, box,
        [box] {
            // Closing goes through the view's own Back key handling. If no box was found, the cast
            // gives null and nothing happens.
            if (auto* view = dynamic_cast<ShowMessageView*>(box)) view->onKeyReleased(eng::KeyCode::BACK, nullptr);
        },
        [this] {
            if (eng::Scene* shown = getScene()) {
                // Unlike the review, the box is kept and resized, with the new orientation set
                // first.
                ShowMessage::getInstance()->landscape = landscape;
                ShowMessage::getInstance()->resize(shown);
            }
        });
}
