// Missions at the table: the mission's description, its choices (restart the mission, or after a
// video replay the hand with the same cards or have it dealt again) and the rewind of the table
// and the match that a restart, a replay or a re-deal starts from. The panels lie on the running
// scene above everything, the score table between deals included, so that they can be opened
// from it.
#include <array>
#include <string>

#include "app/Localization.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "cards/Player.h"
#include "engine/scene/Scene.h"
#include "table/GameSceneVexo.h"
#include "widgets/MissionButtons.h"
#include "widgets/MissionInfo.h"

namespace {

constexpr int kTopmost = 2147483647;
constexpr const char* kChoicesName = "missionButtons";

struct MissionVideo {
    RewardedAdPurpose purpose;
    const char* action;
};

// The video choices by the deal they apply to: [replay, deal again].
constexpr std::array<MissionVideo, 2> kCurrentHandVideos{{
    {RewardedAdPurpose::MissionReplayHandCurrent, "WATCHAD_MISSION_REPLAYHAND_CURR"},
    {RewardedAdPurpose::MissionDealAgainCurrent, "WATCHAD_MISSION_DEALCARDSAGAIN_CURR"},
}};
constexpr std::array<MissionVideo, 2> kPreviousHandVideos{{
    {RewardedAdPurpose::MissionReplayHandPrevious, "WATCHAD_MISSION_REPLAYHAND_PREV"},
    {RewardedAdPurpose::MissionDealAgainPrevious, "WATCHAD_MISSION_DEALCARDSAGAIN_PREV"},
}};

void logMission(const std::string& action) {
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", action, action, settings->level, -1);
}

bool isMissionPurpose(RewardedAdPurpose purpose) {
    const int code = static_cast<int>(purpose);
    return code >= static_cast<int>(RewardedAdPurpose::MissionDealAgainCurrent) &&
           code <= static_cast<int>(RewardedAdPurpose::MissionReplayHandPrevious);
}

}  // namespace

void GameSceneVexo::closeMissionPanel(Overlay kind) {
    eng::Node* panel = overlays_.node(kind);
    overlays_.close(kind);
    if (panel) panel->removeFromParentAndCleanup(true);
}

// The panels are built for one orientation: a turn of the screen opens each again as it stood.
// Their back key presses the panel's own way out, so that a lost mission's Cancel still leads to
// the lose screen.
void GameSceneVexo::openMissionInfo(eng::Ref*) {
    eng::Scene* scene = getScene();
    if (!scene) return;
    MissionInfo* panel = MissionInfo::openOn(scene, visibleSize, false, [this](int index) {
        if (index != 0) return;
        SoundManager::playSound(SoundNames::Click);
        closeMissionPanel(Overlay::MissionInfo);
    });
    overlays_.open(
        Overlay::MissionInfo, panel, [panel] { panel->buttonClicked(nullptr, 0); },
        [this] { openMissionInfo(nullptr); });
}

void GameSceneVexo::openMissionButtons(bool currentHand, bool missionFailed) {
    if (missionFailed) missionLostPending = true;
    eng::Scene* scene = getScene();
    if (!scene) return;
    closeMissionPanel(Overlay::MissionChoices);
    MissionButtons* panel = MissionButtons::create();
    panel->setAnchorPoint(eng::Vec2::zero());
    panel->setPosition(eng::Vec2::zero());
    panel->setContentSize(visibleSize);
    const std::string title = Localization::localize(missionFailed ? "MISSION_FAILED" : "MISSION_OPTIONS");
    panel->initGUI(currentHand, missionFailed, title, "",
                   {Localization::localize("MISSION_RESTART"), Localization::localize("HAND_RESTART"),
                    Localization::localize("GB_SELECTTHREECARDS_DEALAGAIN_VIDEO"), "Cancel"},
                   [this](int index, bool current, bool failed) { missionChoice(index, current, failed); });
    scene->addChild(panel, kTopmost, kChoicesName);
    overlays_.open(
        Overlay::MissionChoices, panel,
        [panel] { panel->buttonClicked(nullptr, static_cast<int>(MissionButtonsChoice::Close)); },
        [this, currentHand, missionFailed] { openMissionButtons(currentHand, missionFailed); });
}

void GameSceneVexo::missionChoice(int index, bool currentHand, bool missionFailed) {
    switch (static_cast<MissionButtonsChoice>(index)) {
        case MissionButtonsChoice::RestartMission:
            logMission("MISSION_RESTART");
            restartOperations(true, true);
            scheduleOnce([this](float dt) { dealCardsAgainForMission(dt); }, 0.5f, "dealCardsAgainForMission");
            gameChoice(false);
            closeMissionPanel(Overlay::MissionChoices);
            break;
        case MissionButtonsChoice::ReplayHand:
        case MissionButtonsChoice::DealAgain: {
            const auto& videos = currentHand ? kCurrentHandVideos : kPreviousHandVideos;
            const MissionVideo& video = videos[index == static_cast<int>(MissionButtonsChoice::ReplayHand) ? 0 : 1];
            if (!ThirdPartyManager::getInstance()->isRewardedAdAvailableNow()) {
                // The panel has dimmed its video choices already; it stays for another choice.
                logMission(std::string(video.action) + "_NOREWARDEDAD");
                return;
            }
            logMission(video.action);
            missionVideoFlags = MissionChoiceFlags{currentHand, missionFailed};
            showTableVideo(video.purpose);
            gameChoice(false);
            closeMissionPanel(Overlay::MissionChoices);
            break;
        }
        case MissionButtonsChoice::Close:
            if (missionFailed) gotoLoseScene();
            closeMissionPanel(Overlay::MissionChoices);
            break;
        default: break;
    }
}

void GameSceneVexo::restartOperations(bool currentHand, bool wholeMission) {
    Game* match = game();
    if (!match) return;
    // Nothing still to come of the rewound deal may reach the new one: a card's landing or an
    // effect's end (they go on with the match), a collection's end, the moon shot's wait.
    for (const char* call : {"removeAnimation", "gameEnded", "playRoundEndedSound", "playSoundMoveCard"})
        unschedule(call);
    removeChildByName("lblPoints", true);
    missionLostPending = false;
    lastTrickPoints = 0;

    // Every picture of the human's cards goes, the ones already played too (the hand's list knows
    // them all): a card being collected carries the collection's end.
    removeHandPictures();
    for (std::vector<eng::Node*>* cards : {&collectedCards, &tableCards}) {
        for (eng::Node* node : *cards) {
            node->setUserData(nullptr);
            node->removeFromParentAndCleanup(true);
        }
        cards->clear();
    }
    // The rewind's phase drops the effects, forgets the hand's touch and an ad's hold and empties
    // the deal's lists.
    enter(TablePhase::BeforeDeal);
    if (passPanel) startGameWithoutPass(-1000);

    match->restartGame(!currentHand, wholeMission);
    setRoundLabel();
    for (int seat = 0; seat < 4; ++seat) setValueOfScoreForPlayer(seat);
}

void GameSceneVexo::dealCardsAgainForMission(float) { dealForMission(false); }

void GameSceneVexo::replayCardsAgainForMission(float) { dealForMission(true); }

// The rewind has emptied the passing lists, so no card is still chosen for passing here.
void GameSceneVexo::dealForMission(bool sameHands) {
    Game* match = game();
    if (!match) return;
    match->initNewGame(true, sameHands);
    for (int seat = 0; seat < 4; ++seat) setPlayerShadow(seat, true);
    // The deal starts as every deal does, with the passing panel when this deal passes.
    const bool passing = match->rules.passCards && match->passDirection != PassDirection::Hold;
    passCardsPutBelow = !passing;
    enter(TablePhase::Dealing, {passing, true});
    printDeck(true, true);
    removeAnimation(-1000);
}

void GameSceneVexo::rewindForMissionVideo(RewardedAdPurpose purpose) {
    switch (purpose) {
        case RewardedAdPurpose::MissionDealAgainCurrent:
        case RewardedAdPurpose::MissionReplayHandCurrent: restartOperations(true, false); break;
        case RewardedAdPurpose::MissionDealAgainPrevious:
        case RewardedAdPurpose::MissionReplayHandPrevious: restartOperations(false, false); break;
        default: return;
    }
    missionVideoFlags.reset();
}

void GameSceneVexo::reopenMissionChoicesAfterVideo() {
    if (!missionVideoFlags || !isMissionPurpose(rewardedAdPurpose)) return;
    const MissionChoiceFlags flags = *missionVideoFlags;
    missionVideoFlags.reset();
    // Between deals the choices came from the score table, which their video closed; without it
    // nothing would start the next deal.
    if (!flags.currentHand && !flags.missionFailed && !scoreTableLayer) {
        overlays_.markScoreTableByButton(false);
        showScore(false, 0);
    }
    openMissionButtons(flags.currentHand, flags.missionFailed);
}
