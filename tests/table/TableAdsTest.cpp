// Ads at the table with the scripted ad host.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "AdTableScene.h"
#include "app/AdMostManager.h"
#include "app/FileOperation.h"
#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "cards/Hearts.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "host/ScriptedAdHost.h"
#include "table/GameSceneVexo.h"

namespace {

using Script = host::ScriptedAdHost::Script;

class TableAdsTest : public AdTableScene {
protected:
    std::vector<Card*> hand() const {
        std::vector<Card*> cards;
        for (eng::Node* node : table->handCards) cards.push_back(static_cast<Card*>(node->getUserData()));
        return cards;
    }
    // Taps the fan's cards at these positions into the passing slots, one after the other.
    void chooseForPass(std::initializer_list<int> positions) {
        for (int k : positions) {
            step(12, frameTime);
            eng::testing::tap(visiblePointOf(table->handCards[static_cast<std::size_t>(k)]));
            ASSERT_TRUE(stepUntil([this] { return !table->phase().cardMoving(); }, 2));
        }
    }
    std::array<int, 4> totals() const {
        std::array<int, 4> sum{};
        for (const std::vector<int>& deal : table->hearts->game->handHistory)
            for (std::size_t seat = 0; seat < 4; ++seat) sum[seat] += deal[seat];
        return sum;
    }
    // Goes to the background, which must save the match, and the match goes on from the saved
    // game on a table that the next start opens.
    void saveAndRestore() {
        GameSceneVexo::removeSavedGame();
        table->enteredBackground();
        ASSERT_NE(FileOperation::readFromFile(GameSceneVexo::kSavedGame, true), "{}") << "the match is saved";
        eng::Scene* scene = GameSceneVexo::createForSavedGame();
        eng::Director::getInstance()->replaceScene(scene);
        table = scene->getChildByName<GameSceneVexo>("GameSceneVexo");
        ASSERT_TRUE(stepUntil([this] { return table->humanPlayerBox && table->phase().handReady() && !table->handCards.empty(); }, 5));
    }
};

const std::vector<std::string> kWatched{"rewardedOnShow", "rewardedOnComplete", "rewardedOnReward", "rewardedOnDismiss"};

TEST_F(TableAdsTest, AWatchedVideoForANewDealIsGrantedOnceHalfASecondAfterItCloses) {
    settings->passCards = true;
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return table->passPanel != nullptr; }, 3));
    std::vector<std::string> before;
    for (Card* card : hand()) before.push_back(card->shorthand);
    table->rewardedAdPurpose = RewardedAdPurpose::DealAgain;
    raise({"rewardedOnShow"});
    EXPECT_TRUE(table->phase().busy());
    raise({"rewardedOnComplete", "rewardedOnReward", "rewardedOnDismiss"});
    EXPECT_FALSE(table->phase().busy());
    EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::None);
    EXPECT_EQ(count("WATCHAD_DEALCARDSAGAIN_COMPLETED"), 1);
    EXPECT_EQ(table->hearts->game->handsDealt, 1) << "not yet";
    step(static_cast<int>(0.6f / frameTime), frameTime);
    std::vector<std::string> after;
    for (Card* card : hand()) after.push_back(card->shorthand);
    EXPECT_NE(after, before) << "a new hand";
    EXPECT_EQ(after.size(), 13u);
    EXPECT_TRUE(table->phase().handReady());
    // A dismiss that comes again grants nothing more; a late revenue report only clears busy.
    raise({"rewardedOnDismiss", "rewardedOnAdRevenuePaid"});
    step(static_cast<int>(0.6f / frameTime), frameTime);
    EXPECT_EQ(count("WATCHAD_DEALCARDSAGAIN_COMPLETED"), 1);
    EXPECT_EQ(count("WATCHAD_DEALCARDSAGAIN_COMPLETED_REVENUE_PAID"), 0);
}

// The two videos of the passing panel, pressed as a player presses them, with the network's whole
// sequence raised from its own thread once the video is shown.
TEST_F(TableAdsTest, ThePassingPanelsVideosAreGrantedOnceFromTheirButtons) {
    settings->passCards = true;
    struct Case {
        const char* name;
        const char* button;
        const char* completed;
    } cases[] = {
        {"a deal without passing", "btnNoPassVideo", "WATCHAD_NOTTOPASSCARDS_COMPLETED"},
        {"a new deal", "btnDealAgainVideo", "WATCHAD_DEALCARDSAGAIN_COMPLETED"},
    };
    ads->provide("AdMostAdsManager", "isRewardedAdAvailable", "()Z", true);
    ads->raiseWhenCalled("showRewardedAd", host::ScriptedAdHost::rewardedSequence());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openTable(), nullptr);
        ASSERT_TRUE(stepUntil([this] { return table->passPanel && table->passPanel->getNumberOfRunningActions() == 0; }, 3));
        // Two cards chosen: the grant puts them back into the hand first.
        ASSERT_NO_FATAL_FAILURE(chooseForPass({2, 7}));
        events.clear();
        std::vector<std::string> before;
        for (Card* card : hand()) before.push_back(card->shorthand);
        eng::Node* button = eng::testing::SceneQuery::find(table, c.button);
        ASSERT_NE(button, nullptr);
        eng::testing::tap(eng::testing::SceneQuery::centreOf(button));
        ads->waitIdle();
        step(static_cast<int>(0.7f / frameTime), frameTime);
        EXPECT_EQ(count(c.completed), 1);
        EXPECT_FALSE(table->phase().busy());
        std::vector<std::string> after;
        for (Card* card : hand()) after.push_back(card->shorthand);
        if (std::string(c.button) == "btnNoPassVideo") {
            EXPECT_EQ(table->passPanel, nullptr) << "play starts without passing";
            EXPECT_FALSE(table->phase().passingPhase());
            EXPECT_EQ(after, before);
            expectFanInPlace();
        } else {
            EXPECT_NE(after, before) << "a new hand";
            EXPECT_EQ(after.size(), 13u);
        }
        // A dismiss that comes again grants nothing more.
        raise({"rewardedOnDismiss"});
        step(static_cast<int>(0.6f / frameTime), frameTime);
        EXPECT_EQ(count(c.completed), 1);
    }
}

// The network may report a passing video's end only after the player has passed the cards: the
// grant then finds the deal in play and deals nothing into it.
TEST_F(TableAdsTest, APassingVideoReportedAfterTheCardsWerePassedGrantsNothing) {
    settings->passCards = true;
    for (RewardedAdPurpose purpose : {RewardedAdPurpose::DealAgain, RewardedAdPurpose::SkipPassing}) {
        SCOPED_TRACE(static_cast<int>(purpose));
        ASSERT_NE(openTable(), nullptr);
        ASSERT_TRUE(stepUntil([this] { return table->passPanel && table->passPanel->getNumberOfRunningActions() == 0; }, 3));
        table->rewardedAdPurpose = purpose;
        ASSERT_NO_FATAL_FAILURE(chooseForPass({0, 1, 2}));
        table->exchangeCards(nullptr);
        ASSERT_FALSE(table->phase().passingPhase());
        raise(kWatched);
        std::vector<std::string> passed;
        for (Card* card : table->hearts->game->players[3]->hand) passed.push_back(card->shorthand);
        step(static_cast<int>(0.6f / frameTime), frameTime);
        std::vector<std::string> after;
        for (Card* card : table->hearts->game->players[3]->hand) after.push_back(card->shorthand);
        EXPECT_EQ(after, passed) << "no new hand dealt into the deal";
        // The deal goes on: the human gets to play or a trick fills.
        EXPECT_TRUE(playUntil([this] { return table->hearts->game->rounds.size() >= 2; }, 60));
    }
}

// Cards chosen for passing belong to the hand they came from: a new deal empties their slots, and
// the pass that follows sends the cards chosen from the new hand.
TEST_F(TableAdsTest, ANewDealEmptiesTheSlotsOfCardsChosenFromTheOldHand) {
    settings->passCards = true;
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return table->passPanel && table->passPanel->getNumberOfRunningActions() == 0; }, 3));
    ASSERT_NO_FATAL_FAILURE(chooseForPass({0, 1}));
    ASSERT_EQ(std::count(table->passCardIndexes.begin(), table->passCardIndexes.end(), -1), 1);
    table->rewardedAdPurpose = RewardedAdPurpose::DealAgain;
    raise(kWatched);
    step(static_cast<int>(0.6f / frameTime), frameTime);
    ASSERT_NE(table->passPanel, nullptr);
    EXPECT_EQ(table->passCardIndexes, std::vector<int>(3, -1));
    EXPECT_EQ(table->passCardSprites, std::vector<eng::Node*>(3, nullptr));
    table->exchangeCards(nullptr);
    EXPECT_TRUE(table->phase().passingPhase()) << "no card is chosen yet";

    // The first two cards again, and a third: all three land in the slots and are the ones passed.
    ASSERT_NO_FATAL_FAILURE(chooseForPass({0, 1, 2}));
    std::vector<Card*> chosen;
    for (eng::Node* node : table->passCardSprites) chosen.push_back(static_cast<Card*>(node ? node->getUserData() : nullptr));
    ASSERT_EQ(std::count(chosen.begin(), chosen.end(), nullptr), 0);
    table->exchangeCards(nullptr);
    ASSERT_FALSE(table->phase().passingPhase());
    const std::vector<Card*>& kept = table->hearts->game->players[3]->hand;
    for (Card* card : chosen) EXPECT_EQ(std::find(kept.begin(), kept.end(), card), kept.end()) << card->shorthand;
}

TEST_F(TableAdsTest, AVideoClosedEarlyGrantsNothingAndKeepsItsPurpose) {
    ASSERT_NE(openTable(), nullptr);
    table->rewardedAdPurpose = RewardedAdPurpose::SkipPassing;
    raise({"rewardedOnShow", "rewardedOnDismiss", "rewardedOnAdRevenuePaid"});
    EXPECT_FALSE(table->phase().busy());
    EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::SkipPassing);
    EXPECT_EQ(count("WATCHAD_NOTTOPASSCARDS_CANCELLED"), 1);
    EXPECT_EQ(count("WATCHAD_NOTTOPASSCARDS_COMPLETED"), 0);
    ASSERT_EQ(count("WATCHAD_NOTTOPASSCARDS_COMPLETED_REVENUE_PAID"), 1);
    const auto revenue = std::find_if(events.begin(), events.end(), [](const auto& e) {
        return e.action == "WATCHAD_NOTTOPASSCARDS_COMPLETED_REVENUE_PAID";
    });
    EXPECT_EQ(revenue->label, "0.012500");
}

TEST_F(TableAdsTest, TheReviewIsGrantedOnlyWhileItsMarkerStands) {
    ASSERT_NE(openTable(), nullptr);
    table->rewardedAdPurpose = RewardedAdPurpose::ShowPlayedCards;
    eng::KeyValueStore::getInstance()->setIntegerForKey("increasecoin", 500);  // another screen's reward
    raise(kWatched);
    EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::ShowPlayedCards);
    EXPECT_FALSE(table->rewardEarned);
    EXPECT_FALSE(table->phase().busy());
    EXPECT_EQ(count("WATCHAD_SHOWPLAYEDCARDS_COMPLETED"), 0);
}

TEST_F(TableAdsTest, AFailedAdNeverLeavesTheTableBusy) {
    ASSERT_NE(openTable(), nullptr);
    for (const auto& [show, fail] : {std::pair{"interstitialOnShow", "interstitialOnFail"},
                                     std::pair{"rewardedOnShow", "rewardedOnFail"}}) {
        raise({show});
        EXPECT_TRUE(table->phase().busy()) << show;
        raise({fail});
        EXPECT_FALSE(table->phase().busy()) << fail;
    }
    EXPECT_EQ(count("INTERSTITIAL_AD_FAIL"), 1);
    table->saveGame();
    EXPECT_EQ(count("GAME_SAVE_GAME"), 1) << "saving is not blocked";
}

// Going to the background under an ad saves the match as it stands under the ad, and the next
// start goes on from there, without the ad.
TEST_F(TableAdsTest, TheMatchIsSavedUnderAnAdAndGoesOnFromThereWithoutIt) {
    ads->provide("AdMostAdsManager", "isInterstitialAvailable", "()Z", true);
    settings->losingScore = 100;
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(playUntil([this] { return table->scoreTableLayer != nullptr; }, 120));
    ASSERT_EQ(count("INTERSTITIAL_AD_SHOWN"), 1);
    ASSERT_TRUE(table->phase().busy()) << "the interstitial between the deals is on screen";
    const std::array<int, 4> dealt = totals();
    ASSERT_NO_FATAL_FAILURE(saveAndRestore());
    EXPECT_EQ(table->hearts->game->handsDealt, 2) << "the next deal, the first counted once";
    EXPECT_EQ(totals(), dealt);
    EXPECT_FALSE(table->phase().busy());

    // A video over the passing panel: the same hand, with the panel, and nothing granted.
    settings->passCards = true;
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return table->passPanel && !table->phase().cardMoving(); }, 3));
    std::vector<std::string> before;
    for (Card* card : hand()) before.push_back(card->shorthand);
    table->rewardedAdPurpose = RewardedAdPurpose::SkipPassing;
    raise({"rewardedOnShow"});
    ASSERT_TRUE(table->phase().busy());
    ASSERT_NO_FATAL_FAILURE(saveAndRestore());
    ASSERT_TRUE(stepUntil([this] { return table->passPanel != nullptr; }, 3));
    std::vector<std::string> after;
    for (Card* card : hand()) after.push_back(card->shorthand);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(table->phase().passingPhase());
    EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::None);
}

TEST_F(TableAdsTest, WorkQueuedForATableThatNoLongerListensDoesNothing) {
    ASSERT_NE(openTable(), nullptr);
    table->rewardedAdPurpose = RewardedAdPurpose::DealAgain;
    std::vector<std::string> before;
    for (Card* card : hand()) before.push_back(card->shorthand);
    // The events are queued for the engine thread; before they run another screen takes both slots.
    Script script;
    for (const std::string& method : kWatched)
        script.push_back({"AdMostAdsManager", method,
                          {method == "rewardedOnReward" ? host::Value(1) : host::Value(std::string("ad"))}});
    script.push_back({"AdMostAdsManager", "interstitialOnShow", {std::string("ad")}});
    ads->raise(script);
    ads->waitIdle();
    step(1);  // the bridge hands each event to the table's operation
    AdMostManager::getInstance()->rewardedListener = nullptr;
    AdMostManager::getInstance()->interstitialListener = nullptr;
    step(static_cast<int>(0.7f / frameTime), frameTime);
    EXPECT_FALSE(table->phase().busy());
    EXPECT_FALSE(table->rewardEarned);
    EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::DealAgain);
    EXPECT_EQ(count("WATCHAD_DEALCARDSAGAIN_COMPLETED"), 0);
    std::vector<std::string> after;
    for (Card* card : hand()) after.push_back(card->shorthand);
    EXPECT_EQ(after, before);
}

TEST_F(TableAdsTest, TheFirstDealEndAsksWithoutTheDrawAndNeverTwoInARow) {
    settings->losingScore = 200;
    ads->provide("AdMostAdsManager", "isInterstitialAvailable", "()Z", true);
    ASSERT_NE(openTable(), nullptr);
    EXPECT_TRUE(table->forceNextInterstitial);
    // The first end of a deal shows one whatever the draw; the next asks for none.
    for (int shownSoFar : {1, 1}) {
        ASSERT_TRUE(playUntil([this] { return table->scoreTableLayer != nullptr; }, 120));
        EXPECT_EQ(count("INTERSTITIAL_AD_SHOWN"), shownSoFar);
        EXPECT_EQ(table->phase().busy(), table->interstitialShownThisHand);
        raise({"interstitialOnDismiss"});
        EXPECT_FALSE(table->phase().busy());
        table->gameChoice(true);
        step(5);
    }
    EXPECT_FALSE(table->forceNextInterstitial);
}

}  // namespace
