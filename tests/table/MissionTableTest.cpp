// Missions at the table: the description, the choices and what each choice does to the match,
// with the scripted ad host for the video choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "AdTableScene.h"
#include "app/Localization.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "cards/Hearts.h"
#include "cards/Player.h"
#include "engine/core/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "table/GameSceneVexo.h"
#include "widgets/MissionButtons.h"
#include "widgets/MissionInfo.h"

namespace {

using eng::testing::SceneQuery;
using Choice = MissionButtonsChoice;

// The callbacks of a video watched to its end, in order. The reward comes before the dismiss, and
// the tests expect the choice to be granted once the video has closed.
const std::vector<std::string> kWatched{"rewardedOnShow", "rewardedOnComplete", "rewardedOnReward", "rewardedOnDismiss"};

// A mission of three deals that is lost once the human has more than 30 points, without passing
// unless a test turns it on.
class MissionTableTest : public AdTableScene {
protected:
    static constexpr std::size_t kMission = 4;

    void SetUp() override {
        AdTableScene::SetUp();
        // A full copy is taken before the first change, because m below refers to the shared
        // mission itself.
        kept.emplace(*missions[kMission]);
        Mission& m = *missions[kMission];
        m.handsToPlay = 3;
        m.type = Mission::MAX_POINTS_TO_GET;
        m.targetValue = 30;
        m.passCardsParam = Mission::SWITCH_OFF;
        m.passRightParam = m.passLeftParam = m.passOverParam = Mission::PARAM_FREE;
        // The mission has to be chosen before openTable(), which each test calls for itself: the
        // table takes the mission's rules over when it opens.
        settings->missionMode = true;
        settings->missionIndex = static_cast<int>(kMission);
    }
    void TearDown() override {
        *missions[kMission] = *kept;
        // Mission mode is switched off as well, so that a later test in the same process opens an
        // ordinary table.
        settings->missionMode = false;
        AdTableScene::TearDown();
    }

    static eng::Scene* scene() { return eng::Director::getInstance()->getRunningScene(); }
    // The panels are looked up by name at each call, so null means closed, and a panel that was
    // built again is found without any pointer to refresh.
    static MissionButtons* choices() { return scene()->getChildByName<MissionButtons>("missionButtons"); }
    static MissionInfo* description() { return scene()->getChildByName<MissionInfo>("missionToPlay"); }
    static bool onLoseScreen() { return scene()->getChildByName("LoseScene") != nullptr; }
    // Reads through the table pointer, so it must not be called once a test has set table to null.
    Game& match() const { return *table->hearts->game; }

    // A real tap at the centre of the node, so anything lying over it would catch the touch. The
    // frame after it lets the button's action take effect.
    void press(const eng::Node* node) {
        eng::testing::tap(SceneQuery::centreOf(node));
        step();
    }
    // The value of the choice is the index of its button, and the panel must be open.
    void choose(Choice choice) { press(choices()->buttons[static_cast<std::size_t>(choice)]); }
    // The number of frames is cut to a whole number, so slightly less time than asked may pass.
    // Waits around a delay therefore keep a margin, such as 0.4 and 0.6 for half a second.
    void secondsPass(float seconds) { step(static_cast<int>(seconds / frameTime), frameTime); }

    // The mission's last deal is played to its end with the human over the target already.
    void loseTheMission() {
        // Two deals of 26 make 52, already over the target of 30, and handsDealt equals the
        // mission's three deals, so the mission ends with the deal now being played, whatever it
        // brings. The moon list gets as many entries as the history, with -1 for a deal in which
        // no one shot the moon.
        match().handHistory.assign(2, {0, 0, 0, 26});
        match().moonShooters.assign(2, -1);
        match().handsDealt = 3;
        ASSERT_TRUE(playUntil([] { return choices() != nullptr; }, 120));
    }
    // The open choices are the lost mission's, and their Close leads to the lose screen.
    void closeTheLostMissionsChoices() {
        ASSERT_NE(choices(), nullptr);
        EXPECT_EQ(choices()->titleLabel->getString(), Localization::localize("MISSION_FAILED"));
        EXPECT_FALSE(choices()->currentHand);
        // The flag and the title are both checked, since the same panel also serves as the options
        // of a running deal.
        EXPECT_TRUE(choices()->missionFailed);
        choose(Choice::Close);
        step(2);
        EXPECT_TRUE(onLoseScreen());
        // The lose screen has taken the place of the table's scene, so the pointer must not be
        // used any more.
        table = nullptr;
    }
    void videoIsReady() {
        // The signatures are in the Java form: no arguments and a boolean result here, no result
        // below. Showing the ad raises nothing by itself; a test plays the video with raise().
        ads->provide("AdMostAdsManager", "isRewardedAdAvailable", "()Z", true);
        ads->provide("AdMostAdsManager", "showRewardedAd", "()V");
    }
    // Every seat's cards, sorted.
    std::vector<std::vector<std::string>> hands() const {
        // With the cards sorted, two results are equal exactly when each seat holds the same
        // cards, in whatever order the hands keep them.
        std::vector<std::vector<std::string>> all;
        for (const Player* player : match().players) {
            std::vector<std::string> cards;
            for (const Card* card : player->hand) cards.push_back(card->shorthand);
            std::sort(cards.begin(), cards.end());
            all.push_back(cards);
        }
        return all;
    }
    // The labels read as this deal's points, then the points of the earlier deals: "0 / 14" is a
    // seat with nothing in this deal and 14 from before.
    std::vector<std::string> scoreTexts() const {
        std::vector<std::string> texts;
        for (const eng::Label* label : table->scoreLabels) texts.push_back(label->getString());
        return texts;
    }
    static std::string dealLabel(int deal) {
        std::string text = Localization::localize("MM_ROUND_NO");
        // The first '@' of the localized text is the place of the number; a text without one is
        // returned unchanged.
        if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, std::to_string(deal));
        return text;
    }
    // Counts the pictures attached to the table itself. A picture dropped from handCards or
    // tableCards but left on the screen shows up here and nowhere else.
    int namedChildren(const std::string& name) const {
        const auto& children = table->getChildren();
        return static_cast<int>(
            std::count_if(children.begin(), children.end(), [&](const eng::Node* n) { return n->getName() == name; }));
    }

    // Empty until SetUp() copies the mission into it.
    std::optional<Mission> kept;
};

TEST_F(MissionTableTest, RestartingDuringTheThirdDealStartsTheMissionAgainFromItsFirstDeal) {
    enum class Moment { PassingPanel, MidTrick, TrickBeingCollected };
    struct Case {
        const char* name;
        Moment moment;
    } cases[] = {
        {"while the passing panel is open", Moment::PassingPanel},
        {"in the middle of a trick", Moment::MidTrick},
        {"while a trick with the human's card is collected", Moment::TrickBeingCollected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool passing = c.moment == Moment::PassingPanel;
        // Set anew for each case and before the table opens, since the cases share one mission and
        // the first needs passing while the others must start play at once.
        missions[kMission]->passCardsParam = passing ? Mission::SWITCH_ON : Mission::SWITCH_OFF;
        ASSERT_NE(openTable(), nullptr);
        events.clear();
        // Two deals lie behind: the third is being played.
        match().handHistory = {{5, 8, 13, 0}, {0, 0, 0, 26}};
        // Matches the history: the human, seat 3, shot the moon in the second deal with 26 points.
        match().moonShooters = {-1, 3};
        match().handsDealt = 3;
        Player* human = match().players[3];
        switch (c.moment) {
            case Moment::PassingPanel:
                ASSERT_TRUE(stepUntil([this] { return table->passPanel != nullptr; }, 3));
                break;
            case Moment::MidTrick:
                // Both conditions are needed: the human has played a card, and a trick is lying
                // open.
                ASSERT_TRUE(playUntil([&] { return human->handSize() < 13 && !table->tableCards.empty(); }));
                break;
            case Moment::TrickBeingCollected:
                // With 11 cards or fewer the human has played at least twice, and collectedCards
                // is filled while the trick is on its way off the table. Restarting now has to
                // cope with pictures that are still moving.
                ASSERT_TRUE(playUntil([&] { return human->handSize() <= 11 && !table->collectedCards.empty(); }));
                break;
        }

        // This is the button at the table, so the panel opens for the current hand. The score
        // table has a button of its own.
        press(table->missionButtonsItem);
        ASSERT_NE(choices(), nullptr);
        EXPECT_TRUE(choices()->currentHand);
        choose(Choice::RestartMission);
        EXPECT_EQ(choices(), nullptr);
        EXPECT_TRUE(table->handCards.empty());
        EXPECT_TRUE(table->tableCards.empty());
        EXPECT_EQ(namedChildren("handCard") + namedChildren("tableCard"), 0) << "every card picture is gone at once";
        EXPECT_EQ(table->passPanel, nullptr);
        EXPECT_EQ(scoreTexts(), std::vector<std::string>(4, "0 / 0"));
        EXPECT_EQ(table->roundLabel->getString(), dealLabel(1));
        EXPECT_TRUE(match().handHistory.empty());
        // The restarted deal is counted at once, before its cards appear; the same number is
        // checked again further down to show that the late deal does not count a second time.
        EXPECT_EQ(match().handsDealt, 1);
        ASSERT_EQ(count("MISSION_RESTART"), 1);
        // The count above makes sure that the event exists, so the result can be used without
        // comparing it to end().
        const auto logged = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.action == "MISSION_RESTART"; });
        EXPECT_EQ(logged->category, "GAME_EVENT");
        EXPECT_EQ(logged->label, "MISSION_RESTART");
        EXPECT_EQ(logged->value, settings->level);
        EXPECT_EQ(logged->secondValue, -1);

        secondsPass(0.4f);
        EXPECT_TRUE(table->handCards.empty()) << "the new deal comes half a second later";
        // Together with the 0.4 s before, this passes the half second after which the cards are
        // dealt.
        secondsPass(0.2f);
        EXPECT_EQ(table->handCards.size(), 13u);
        EXPECT_EQ(namedChildren("handCard"), 13) << "no picture of the old deal is left behind";
        if (passing)
            EXPECT_TRUE(stepUntil([this] { return table->passPanel != nullptr; }, 2)) << "the first deal passes";
        else
            EXPECT_TRUE(playUntil([&] { return human->handSize() < 12; }, 30)) << "play goes on";
        // Play has gone on by now and the restarted deal is still the first, with no finished deal
        // in the history.
        EXPECT_EQ(match().handsDealt, 1);
        EXPECT_EQ(match().handHistory.size(), 0u);
    }
}

// Both video choices, from both places: the replay deals every seat its cards again, the re-deal
// a new shuffle; either way the deal's points come off and the deal keeps its number.
TEST_F(MissionTableTest, AWatchedReplayOrReDealTakesTheDealsPointsOffAndDealsTheDealAgain) {
    struct Case {
        const char* name;
        Choice choice;
        bool duringTheDeal;
        const char* action;
    } cases[] = {
        {"replay from the options button during the deal", Choice::ReplayHand, true, "WATCHAD_MISSION_REPLAYHAND_CURR"},
        {"replay from the score table after the deal", Choice::ReplayHand, false, "WATCHAD_MISSION_REPLAYHAND_PREV"},
        {"re-deal from the options button during the deal", Choice::DealAgain, true,
         "WATCHAD_MISSION_DEALCARDSAGAIN_CURR"},
        {"re-deal from the score table after the deal", Choice::DealAgain, false,
         "WATCHAD_MISSION_DEALCARDSAGAIN_PREV"},
    };
    missions[kMission]->targetValue = 1000;  // the second deal of three never ends the mission
    // Needed once for all four cases, as the host keeps its answers.
    videoIsReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openTable(), nullptr);
        events.clear();
        match().handHistory = {{3, 4, 5, 14}};
        match().moonShooters = {-1};
        // One deal is finished and the second is running, so a rewind must lead back to deal 2
        // with the totals 3, 4, 5 and 14.
        match().handsDealt = 2;
        // Taken right after the table opens, before a card is played, because this is the deal a
        // replay has to bring back.
        const auto dealt = hands();
        if (c.duringTheDeal) {
            // Waits for a moment between tricks in which someone already has points; without them,
            // taking the deal's points off would prove nothing.
            ASSERT_TRUE(playUntil([this] {
                const auto& points = match().handPoints;
                return std::any_of(points.begin(), points.end(), [](int p) { return p != 0; }) && table->tableCards.empty();
            }));
            press(table->missionButtonsItem);
        } else {
            ASSERT_TRUE(playUntil([this] { return table->scoreTableLayer != nullptr; }));
            press(SceneQuery::find(table->scoreTableLayer, "btnMissionButtonsScore"));
        }
        // The hands must have changed by play, otherwise a replay that did nothing would pass the
        // comparison below.
        ASSERT_NE(hands(), dealt);
        choose(c.choice);
        // Choosing closes the panel and starts the video; the rewind itself waits for these
        // callbacks.
        raise(kWatched);
        EXPECT_EQ(count(c.action), 1);
        EXPECT_EQ(count(std::string(c.action) + "_COMPLETED"), 1);
        EXPECT_EQ(eng::KeyValueStore::getInstance()->getIntegerForKey("increasecoin", 0), -100);
        EXPECT_EQ(choices(), nullptr);
        EXPECT_EQ(table->scoreTableLayer, nullptr);
        EXPECT_EQ(scoreTexts(), (std::vector<std::string>{"0 / 3", "0 / 4", "0 / 5", "0 / 14"}))
            << "the rewind comes with the video's close";
        secondsPass(0.6f);
        if (c.choice == Choice::ReplayHand)
            EXPECT_EQ(hands(), dealt);
        else
            EXPECT_NE(hands(), dealt) << "a new shuffle";
        // In the 0.6 s a seat may already have played, so the cards of the open trick are added to
        // the hands: 4 * 13 = 52 in either case.
        std::size_t dealtCards = match().trick.size();
        for (const Player* player : match().players) dealtCards += player->hand.size();
        EXPECT_EQ(dealtCards, 52u) << "a whole deal, its first trick perhaps begun";
        // No trick of the old deal may be left, and the new deal has had no time to finish one.
        EXPECT_TRUE(match().rounds.empty());
        EXPECT_EQ(table->handCards.size(), 13u);
        EXPECT_EQ(match().handsDealt, 2);
        EXPECT_EQ(table->roundLabel->getString(), dealLabel(2));
        EXPECT_EQ(match().handHistory, (std::vector<std::vector<int>>{{3, 4, 5, 14}}));

        // A dismiss that comes again grants nothing more.
        raise({"rewardedOnDismiss"});
        // Long enough for a second deal to arrive if the repeated dismiss had started one.
        secondsPass(0.6f);
        EXPECT_EQ(count(std::string(c.action) + "_COMPLETED"), 1);
        EXPECT_TRUE(playUntil([this] { return match().players[3]->handSize() < 13; }, 30)) << "the deal is played";
    }
}

TEST_F(MissionTableTest, AVideoChoiceWithoutAVideoOnlyLogsItAndThePanelStays) {
    struct Case {
        Choice choice;
        bool currentHand;
        const char* event;
    } cases[] = {
        {Choice::ReplayHand, true, "WATCHAD_MISSION_REPLAYHAND_CURR_NOREWARDEDAD"},
        {Choice::DealAgain, true, "WATCHAD_MISSION_DEALCARDSAGAIN_CURR_NOREWARDEDAD"},
        {Choice::ReplayHand, false, "WATCHAD_MISSION_REPLAYHAND_PREV_NOREWARDEDAD"},
        {Choice::DealAgain, false, "WATCHAD_MISSION_DEALCARDSAGAIN_PREV_NOREWARDEDAD"},
    };
    // The host answers that no video is there, and showRewardedAd gets no answer prepared because
    // it must not be called.
    ads->provide("AdMostAdsManager", "isRewardedAdAvailable", "()Z", false);
    ASSERT_NE(openTable(), nullptr);
    const auto dealt = hands();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The panel of the case before is still open at this point, so opening must also work over
        // an existing one.
        table->openMissionButtons(c.currentHand, false);
        // Cleared after the panel has opened, so that the single event counted below comes from
        // the choice alone.
        events.clear();
        choose(c.choice);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].action, c.event);
        EXPECT_EQ(events[0].label, c.event);
        ASSERT_NE(choices(), nullptr);
        EXPECT_EQ(choices()->buttons[1]->getOpacity(), 75) << "the video choices are dimmed";
        // With no purpose set, a video callback arriving later has nothing to grant.
        EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::None);
    }
    // Longer than the half second before a new deal, so a deal started by mistake would show.
    // Equal hands also mean that no seat has played while the panel was open.
    secondsPass(0.6f);
    EXPECT_EQ(hands(), dealt);
    EXPECT_TRUE(ads->callsOf("showRewardedAd").empty());
}

TEST_F(MissionTableTest, AMissionVideoWithoutItsRewardPutsTheChoicesBackAsTheyWere) {
    struct Case {
        const char* name;
        // None of these sequences has rewardedOnReward. The first even reports the video as
        // complete, which alone must not grant anything.
        std::vector<std::string> video;
        bool currentHand, missionFailed;
    } cases[] = {
        {"closed early during a deal", {"rewardedOnShow", "rewardedOnComplete", "rewardedOnDismiss"}, true, false},
        {"closed early between deals", {"rewardedOnShow", "rewardedOnDismiss"}, false, false},
        {"failed after a lost mission", {"rewardedOnFail"}, false, true},
    };
    videoIsReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openTable(), nullptr);
        // Each case reaches the panel in the way a player does, so that its two flags are set by
        // the table and not by the test.
        if (c.missionFailed) {
            loseTheMission();
        } else if (!c.currentHand) {
            table->showScore(false, 0);
            press(SceneQuery::find(table->scoreTableLayer, "btnMissionButtonsScore"));
        } else {
            press(table->missionButtonsItem);
        }
        ASSERT_NE(choices(), nullptr);
        // Read after the panel is open, because losing the mission sets the number of deals to
        // three.
        const int dealsBefore = match().handsDealt;
        choose(Choice::DealAgain);
        ASSERT_EQ(choices(), nullptr);
        raise(c.video);
        secondsPass(0.6f);
        ASSERT_NE(choices(), nullptr) << "the choices are back";
        EXPECT_EQ(choices()->currentHand, c.currentHand);
        EXPECT_EQ(choices()->missionFailed, c.missionFailed);
        EXPECT_EQ(match().handsDealt, dealsBefore) << "nothing was granted";
        if (!c.currentHand && !c.missionFailed) {
            EXPECT_NE(table->scoreTableLayer, nullptr) << "with the score table that starts the next deal";
        }
        choose(Choice::Close);
        EXPECT_EQ(choices(), nullptr);
        step(2);
        // The restored panel must also remember where its Close leads: to the lose screen after a
        // lost mission, back to the table otherwise.
        EXPECT_EQ(onLoseScreen(), c.missionFailed);
    }
}

TEST_F(MissionTableTest, OnlyTheLostMissionsPanelLeadsToTheLoseScreen) {
    // The two titles must differ in the language of the test, or the checks of the title could not
    // tell the panels apart.
    ASSERT_NE(Localization::localize("MISSION_FAILED"), Localization::localize("MISSION_OPTIONS"));
    ASSERT_NE(openTable(), nullptr);
    press(table->missionButtonsItem);
    ASSERT_NE(choices(), nullptr);
    EXPECT_EQ(choices()->titleLabel->getString(), Localization::localize("MISSION_OPTIONS"));
    choose(Choice::Close);
    EXPECT_EQ(choices(), nullptr);
    // Fewer than 12 cards means that the human has played at least twice, so the deal was not
    // merely left open.
    EXPECT_TRUE(playUntil([this] { return match().players[3]->handSize() < 12; }, 60)) << "the deal goes on";

    // The same table goes on: the helper rewrites its history in the middle of the deal and lets
    // this deal be the last.
    loseTheMission();
    ASSERT_NE(choices(), nullptr) << "a lost mission offers its choices first";
    EXPECT_FALSE(onLoseScreen());
    closeTheLostMissionsChoices();
}

TEST_F(MissionTableTest, TheDescriptionAtTheTableHasPlayOnlyAndPlayOnlyClosesIt) {
    ASSERT_NE(openTable(), nullptr);
    press(table->missionInfoItem);
    ASSERT_NE(description(), nullptr);
    // Index 0 is pressed below, so the size is asserted first.
    ASSERT_EQ(description()->buttons.size(), 1u);
    press(description()->buttons[0]);
    EXPECT_EQ(description(), nullptr);

    // The same from the score table between deals.
    table->showScore(false, 0);
    press(SceneQuery::find(table->scoreTableLayer, "btnMissionInfoScore"));
    ASSERT_NE(description(), nullptr);
    press(description()->buttons[0]);
    EXPECT_EQ(description(), nullptr);
    EXPECT_NE(table->scoreTableLayer, nullptr) << "the score table stays for its continue";
}

TEST_F(MissionTableTest, TheScoreTableOpenedByItsButtonHasNoMissionButtons) {
    ASSERT_NE(openTable(), nullptr);
    // The score table as the player opens it to look at the points. The one shown between deals
    // comes from showScore() and does have both buttons.
    table->scoreStatistic(nullptr);
    ASSERT_NE(table->scoreTableLayer, nullptr);
    EXPECT_EQ(SceneQuery::find(table->scoreTableLayer, "btnMissionButtonsScore"), nullptr);
    EXPECT_EQ(SceneQuery::find(table->scoreTableLayer, "btnMissionInfoScore"), nullptr);
}

TEST_F(MissionTableTest, TheBackKeyActsAsTheOpenPanelsOwnWayOut) {
    struct Case {
        const char* name;
        // The functions read the table at the time of the call, so they work on the table opened
        // in the same pass of the loop, although the cases are built before it.
        std::function<void()> open;
        std::function<eng::Node*()> panel;
        bool loseScreen;
    } cases[] = {
        {"description", [this] { table->openMissionInfo(nullptr); }, [] { return description(); }, false},
        {"choices during a deal", [this] { table->openMissionButtons(true, false); }, [] { return choices(); }, false},
        {"choices of a lost mission", [this] { loseTheMission(); }, [] { return choices(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openTable(), nullptr);
        c.open();
        ASSERT_NE(c.panel(), nullptr);
        eng::testing::pressBack();
        step(2);
        EXPECT_EQ(c.panel(), nullptr);
        EXPECT_EQ(onLoseScreen(), c.loseScreen);
        // After a lost mission the table has left with its scene, so its field is read only in the
        // cases where it is still there.
        if (!c.loseScreen) {
            EXPECT_FALSE(table->exitConfirmOpen) << "no question to leave under the panel";
        }
    }
}

TEST_F(MissionTableTest, ATurnOfTheScreenKeepsTheLostMissionsPanel) {
    ASSERT_NE(openTable(), nullptr);
    loseTheMission();
    // The description is opened over the lost mission's panel, so the turn has to bring back both.
    table->openMissionInfo(nullptr);
    const MissionButtons* before = choices();
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(540, 960));
    director->setDesignResolutionSize(540, 960);
    table->screenSizeChanged();
    step();
    ASSERT_NE(choices(), nullptr);
    EXPECT_NE(choices(), before) << "built again for the new orientation";
    // 0.8 * 540 = 432, measured on the new width; the description below takes the full 540.
    EXPECT_NEAR(choices()->panelNode->getContentSize().width, 0.8f * 540, 1e-3);
    ASSERT_NE(description(), nullptr);
    EXPECT_NEAR(description()->getContentSize().width, 540, 1e-3);
    // Being shown again is not enough: the new panel must still be the lost mission's, with the
    // way to the lose screen.
    closeTheLostMissionsChoices();
}

TEST_F(MissionTableTest, ARestoreWithTheLostMissionsPanelOpenShowsItAgainWithoutSettlingTwice) {
    ASSERT_NE(openTable(), nullptr);
    loseTheMission();
    ASSERT_NE(choices(), nullptr);
    // Both values are read after the loss, when the match has been settled once; after the restore
    // they must be unchanged.
    const int streak = settings->getTournamentWonLost();
    const int lost = count("GAME_LOST");
    table->saveGame();
    eng::Scene* restored = GameSceneVexo::createForSavedGame();
    eng::Director::getInstance()->replaceScene(restored);
    // From here on the pointer means the restored table, which match() and the checks below rely
    // on.
    table = restored->getChildByName<GameSceneVexo>("GameSceneVexo");
    // The scene is replaced over some frames and the table builds its boxes and the panel after
    // that, so all three signs are awaited together.
    ASSERT_TRUE(stepUntil([&] { return scene() == restored && table->humanPlayerBox && choices(); }, 3));
    EXPECT_TRUE(choices()->missionFailed);
    EXPECT_EQ(match().handsDealt, 3) << "no deal past the mission's end";
    EXPECT_TRUE(table->handCards.empty());
    EXPECT_EQ(settings->getTournamentWonLost(), streak) << "the match is not settled a second time";
    EXPECT_EQ(count("GAME_LOST"), lost);

    // Replaying the last deal after all: the table starts it from the panel it came back with.
    table->restartOperations(false, false);
    // The match counts as open again once the last deal is replayed; with the flag still set, the
    // table would go on treating the mission as lost.
    EXPECT_FALSE(table->missionLostPending);
    table->dealCardsAgainForMission(0);
    EXPECT_EQ(table->handCards.size(), 13u);
}

}  // namespace
