// Ads at the table. The network's events arrive on a thread of the host; each listener operation
// queues its work for the engine thread and touches nothing of the table there. The queued work
// checks that the table still exists and still listens for that kind of ad, because a table that
// has handed its slot to another scene must not act on that scene's videos.
#include "table/GameSceneVexo.h"

#include <array>

#include "app/AdMostManager.h"
#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "engine/actions/FadeTo.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "widgets/SizeFit.h"

namespace {

struct PurposeEvents {
    const char* completed;
    const char* cancelled;
    const char* revenue;
};

// By purpose code 0..6.
constexpr std::array<PurposeEvents, 7> kPurposeEvents{{
    {"WATCHAD_SHOWPLAYEDCARDS_COMPLETED", "WATCHAD_SHOWPLAYEDCARDS_CANCELLED",
     "WATCHAD_SHOWPLAYEDCARDS_COMPLETED_REVENUE_PAID"},
    {"WATCHAD_NOTTOPASSCARDS_COMPLETED", "WATCHAD_NOTTOPASSCARDS_CANCELLED",
     "WATCHAD_NOTTOPASSCARDS_COMPLETED_REVENUE_PAID"},
    {"WATCHAD_DEALCARDSAGAIN_COMPLETED", "WATCHAD_DEALCARDSAGAIN_CANCELLED",
     "WATCHAD_DEALCARDSAGAIN_COMPLETED_REVENUE_PAID"},
    {"WATCHAD_MISSION_DEALCARDSAGAIN_CURR_COMPLETED", "WATCHAD_MISSION_DEALCARDSAGAIN_CURR_CANCELLED",
     "WATCHAD_MISSION_DEALCARDSAGAIN_CURR_COMPLETED_REVENUE_PAID"},
    {"WATCHAD_MISSION_REPLAYHAND_CURR_COMPLETED", "WATCHAD_MISSION_REPLAYHAND_CURR_CANCELLED",
     "WATCHAD_MISSION_REPLAYHAND_CURR_COMPLETED_REVENUE_PAID"},
    {"WATCHAD_MISSION_DEALCARDSAGAIN_PREV_COMPLETED", "WATCHAD_MISSION_DEALCARDSAGAIN_PREV_CANCELLED",
     "WATCHAD_MISSION_DEALCARDSAGAIN_PREV_COMPLETED_REVENUE_PAID"},
    {"WATCHAD_MISSION_REPLAYHAND_PREV_COMPLETED", "WATCHAD_MISSION_REPLAYHAND_PREV_CANCELLED",
     "WATCHAD_MISSION_REPLAYHAND_PREV_COMPLETED_REVENUE_PAID"},
}};

const PurposeEvents* eventsOf(RewardedAdPurpose purpose) {
    const int code = static_cast<int>(purpose);
    return code >= 0 && code < static_cast<int>(kPurposeEvents.size()) ? &kPurposeEvents[static_cast<std::size_t>(code)]
                                                                        : nullptr;
}

// "increasecoin" holds the chips a lobby video pays; the table's videos pay no chips and leave
// this marker there instead.
constexpr int kTableVideoMarker = -100;

void log(const std::string& action, const std::string& label) {
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", action, label, settings->level, -1);
}
void log(const std::string& action) { log(action, action); }

}  // namespace

void GameSceneVexo::postAdWork(bool rewardedKind, std::function<void()> work) {
    postWork([this, rewardedKind, work = std::move(work)] {
        AdMostManager* ads = AdMostManager::getInstance();
        const bool current = rewardedKind ? ads->rewardedListener == static_cast<AdMostRewardedAdListener*>(this)
                                          : ads->interstitialListener == static_cast<AdMostInterstitalAdListener*>(this);
        if (current) work();
    });
}

// ---- Interstitials ----

void GameSceneVexo::interstitialOnDismiss(std::string) {
    postAdWork(false, [this] {
        phase_.releaseBusy();
        log("INTERSTITIAL_AD_DISMISS");
    });
}

void GameSceneVexo::interstitialOnShow(std::string) {
    postAdWork(false, [this] { phase_.holdBusy(); });
}

// A failed ad never comes back to say it has gone, so it must not leave saving blocked.
void GameSceneVexo::interstitialOnFail(int) {
    postAdWork(false, [this] {
        phase_.releaseBusy();
        log("INTERSTITIAL_AD_FAIL");
    });
}

void GameSceneVexo::interstitialOnComplete(std::string) {
    postAdWork(false, [this] {
        phase_.releaseBusy();
        log("INTERSTITIAL_AD_COMPLETE");
    });
}

void GameSceneVexo::interstitialOnClick(std::string) {
    postAdWork(false, [this] {
        phase_.releaseBusy();
        log("INTERSTITIAL_AD_CLICK");
    });
}

void GameSceneVexo::interstitialOnAdRevenuePaid(double revenue, std::string, std::string) {
    postAdWork(false, [this, revenue] {
        phase_.releaseBusy();
        log("INTERSTITIAL_AD_REVENUE_PAID", revenueText(revenue));
    });
}

void GameSceneVexo::showInterstitialAd() {
    const bool shown = ThirdPartyManager::getInstance()->showInterstitialAdNow(forceNextInterstitial);
    interstitialShownThisHand = shown;
    forceNextInterstitial = false;
    if (!shown) return;
    phase_.holdBusy();
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", "INTERSTITIAL_AD_SHOWN", settings->getLevelName(room),
                                               settings->level, -1);
}

// ---- Rewarded videos ----

void GameSceneVexo::rewardedOnDismiss(std::string) {
    postAdWork(true, [this] { rewardedDismissed(); });
}

void GameSceneVexo::rewardedOnShow(std::string) {
    postAdWork(true, [this] { phase_.holdBusy(); });
}

void GameSceneVexo::rewardedOnReady(std::string) {
    postAdWork(true, [this] {
        if (reviewWatchItem) {
            reviewWatchItem->setOpacity(255);
            SizeFit::fit(reviewWatchItem, 60, 60);
        }
        if (reviewWatchBackItem) {
            reviewWatchBackItem->setOpacity(255);
            SizeFit::fit(reviewWatchBackItem, 73, 73);
        }
        if (passPanel)
            for (eng::Node* node : passVideoNodes()) node->setOpacity(255);
    });
}

// As with interstitials: a video that failed to show sends no dismiss.
void GameSceneVexo::rewardedOnFail(int) {
    postAdWork(true, [this] {
        phase_.releaseBusy();
        reopenMissionChoicesAfterVideo();
    });
}

void GameSceneVexo::rewardedOnReward(int) {
    postAdWork(true, [this] { rewardEarned = true; });
}

void GameSceneVexo::rewardedOnAdRevenuePaid(double revenue, std::string, std::string) {
    postAdWork(true, [this, revenue] {
        phase_.releaseBusy();
        if (const PurposeEvents* events = eventsOf(rewardedAdPurpose)) log(events->revenue, revenueText(revenue));
    });
}

void GameSceneVexo::rewardedDismissed() {
    const RewardedAdPurpose purpose = rewardedAdPurpose;
    const PurposeEvents* events = eventsOf(purpose);
    phase_.releaseBusy();
    if (!events) return;
    if (!rewardEarned) {
        log(events->cancelled);
        reopenMissionChoicesAfterVideo();
        return;
    }
    rewardEarned = false;
    // The review is granted only for the video that asked for it: the marker is its own.
    if (purpose == RewardedAdPurpose::ShowPlayedCards &&
        eng::KeyValueStore::getInstance()->getIntegerForKey("increasecoin", 200) != kTableVideoMarker)
        return;
    log(events->completed);
    rewardedAdPurpose = RewardedAdPurpose::None;
    rewindForMissionVideo(purpose);
    scheduleOnce([this, purpose](float dt) { grantRewarded(purpose, dt); }, 0.5f, "rewardedGrant");
}

void GameSceneVexo::showTableVideo(RewardedAdPurpose purpose) {
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    store->setIntegerForKey("increasecoin", kTableVideoMarker);
    store->setIntegerForKey("increasecoinextra", 0);
    rewardedAdPurpose = purpose;
    ThirdPartyManager::getInstance()->showRewardedAdNow();
}

void GameSceneVexo::grantRewarded(RewardedAdPurpose purpose, float dt) {
    // The network reports the end of a video when it likes: the player may have passed the
    // cards in the meantime. A passing grant that comes after the exchange has begun would deal
    // into a deal in play, so it is dropped.
    const bool passingStillOpen = passPanel && phase_.passingPhase() && !phase_.exchangeRunning();
    switch (purpose) {
        case RewardedAdPurpose::SkipPassing:
            if (passingStillOpen) startGameWithoutPass(dt);
            break;
        case RewardedAdPurpose::DealAgain:
            if (passingStillOpen) dealCardsAgain(dt);
            break;
        case RewardedAdPurpose::MissionDealAgainCurrent:
        case RewardedAdPurpose::MissionDealAgainPrevious: dealCardsAgainForMission(dt); break;
        case RewardedAdPurpose::MissionReplayHandCurrent:
        case RewardedAdPurpose::MissionReplayHandPrevious: replayCardsAgainForMission(dt); break;
        case RewardedAdPurpose::ShowPlayedCards: showPlayedCards(dt); break;
        default: break;
    }
}

void GameSceneVexo::startGameWithoutPass(float dt) {
    // The cards chosen so far go back into the fan at once, at the hand's size.
    const std::vector<eng::Node*> chosen = passCardSprites;
    for (eng::Node* sprite : chosen)
        if (Card* card = cardOf(sprite)) selectTheCardForPass(sprite, card->handIndex, true);
    // A mission's rewind (-1000) has moved the table on already.
    if (dt != -1000.f) enter(TablePhase::Playing);
    if (passPanel) closePassPanel();
    LayerIsClosing();
    if (backgroundLayer) backgroundLayer->runAction(eng::FadeTo::create(1.f, static_cast<std::uint8_t>(backgroundDim)));
    setBoxShadesOpacity(0);
    if (dt != -1000.f) {
        passCardsPutBelow = true;
        MakeCardsMoveAvailable(true);
        driver().cardLanded(phase_.resumeSaved());
    }
}

void GameSceneVexo::dealCardsAgain(float) {
    if (!game()) return;
    game()->initNewGame(true, false);
    // The panel stays for the new hand, which takes touches while it flies in.
    enter(TablePhase::Dealing, {true, true});
    printDeck(true, true);
    enter(TablePhase::Passing);
}
