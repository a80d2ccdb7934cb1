/*
 * Brings the table into states worth a picture, in landscape and then in portrait, and captures
 * the running scene under a name that carries the size. Each orientation opens a table of its own,
 * steps until the wanted state is reached, and lets a few more frames pass before the capture. The
 * checks concern the state and the image size, not the pixels. Settings and the stored room are
 * written before openTable, because the table takes them up as it opens.
 */
#include <gtest/gtest.h>

#include "TableScene.h"
#include "engine/core/Director.h"
#include "app/Settings.h"
#include "cards/Game.h"
#include "cards/Hearts.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "support/GLTestContext.h"
#include "table/GameSceneVexo.h"

namespace {

class TableScreenshot : public TableScene {
protected:
    void SetUp() override {
        TableScene::SetUp();
        HEARTS_DRAW_OFFSCREEN();
    }
    eng::Image capture(const std::string& name) {
        return testsupport::GLTestContext::captureRunningScene(name);
    }
};

TEST_F(TableScreenshot, MidTrickInBothOrientations) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        // Landscape is drawn with the last of the 24 rooms, portrait with the first.
        eng::KeyValueStore::getInstance()->setIntegerForKey("selectedroom", w > h ? 23 : 0);
        ASSERT_NE(openTable(w, h), nullptr);
        ASSERT_TRUE(stepUntil([this] { return humanToPlay(); }));
        const auto white = whiteHandCards();
        ASSERT_FALSE(white.empty());
        eng::testing::tap(visiblePointOf(white.front()));
        // The result is not checked: after 5 s the picture is taken with whatever lies on the
        // table.
        stepUntil([this] { return table->tableCards.size() >= 2; }, 5);
        step(3, 1.f / 30.f);
        const eng::Image image = capture("table-midtrick-" + std::to_string(int(w)) + "x" + std::to_string(int(h)));
        EXPECT_EQ(image.width, static_cast<int>(w));
    }
}

TEST_F(TableScreenshot, PassingPanelWithTwoCardsChosenInBothOrientations) {
    settings->passCards = true;
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        ASSERT_NE(openTable(w, h), nullptr);
        // The panel counts as there only when its own actions have run out, so the taps do not
        // meet it on the move.
        ASSERT_TRUE(stepUntil([this] { return table->passPanel && table->passPanel->getNumberOfRunningActions() == 0; }, 3));
        for (int k : {2, 9}) {
            // 12 frames are 0.4 s, longer than the 0.34 s the tap guard asks for between taps.
            step(12, 1.f / 30.f);
            eng::testing::tap(visiblePointOf(table->handCards[static_cast<std::size_t>(k)]));
            stepUntil([this] { return !table->phase().cardMoving(); }, 2);
        }
        step(15, 1.f / 30.f);
        const eng::Image image = capture("table-passing-" + std::to_string(int(w)) + "x" + std::to_string(int(h)));
        // Places 2 and 9 in handCards come back as the same hand indexes, and -1 shows the third
        // slot still empty.
        EXPECT_EQ(table->passCardIndexes, (std::vector<int>{2, 9, -1}));
        EXPECT_EQ(image.height, static_cast<int>(h));
    }
}

TEST_F(TableScreenshot, ScoreTableBetweenDealsAndTheEndOfTheMatchInBothOrientations) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        const std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
        // Whole deals are played in coarse frames: each frame is drawn.
        frameTime = 0.1f;
        settings->losingScore = 100;
        eng::KeyValueStore::getInstance()->setIntegerForKey("selectedroom", w > h ? 0 : 23);
        ASSERT_NE(openTable(w, h), nullptr);
        ASSERT_TRUE(playUntil([this] { return table->scoreTableLayer != nullptr; }));
        step(3, 1.f / 30.f);
        capture("table-scores-" + size);
        EXPECT_NE(eng::testing::SceneQuery::find(table->scoreTableLayer, "custom_item0"), nullptr);

        settings->losingScore = 1;  // one deal: the next end of a deal ends the match
        ASSERT_NE(openTable(w, h), nullptr);
        // Whether the human wins or loses is left open; either result scene ends the wait. It is
        // looked for on the running scene and not through `table`, because the table's scene is no
        // longer the one shown by then.
        ASSERT_TRUE(playUntil([] {
            eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
            return scene->getChildByName("WinScene") || scene->getChildByName("LoseScene");
        }));
        // The result has taken the table's place, so the pointer is dropped before more frames
        // run.
        table = nullptr;
        step(3, 1.f / 30.f);
        capture("table-result-" + size);
    }
}

TEST_F(TableScreenshot, SettingsPanelAndExitQuestionInBothOrientations) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        const std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
        ASSERT_NE(openTable(w, h), nullptr);
        table->openSettings(nullptr);
        step(3, 1.f / 30.f);
        capture("table-settings-" + size);
        // Closed first, so that the next picture shows the question without the panel.
        table->backToGameFromSetting(nullptr);
        table->ShowConfirmMessage(nullptr);
        step(3, 1.f / 30.f);
        capture("table-exit-" + size);
        EXPECT_TRUE(table->exitConfirmOpen);
    }
}

TEST_F(TableScreenshot, MissionPanelsInBothOrientations) {
    settings->missionMode = true;
    settings->betMode = false;  // as every mission starts
    settings->missionIndex = 9;
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        const std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
        ASSERT_NE(openTable(w, h), nullptr);
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        table->openMissionButtons(true, false);
        step(3, 1.f / 30.f);
        capture("table-mission-choices-" + size);
        ASSERT_NE(scene->getChildByName("missionButtons"), nullptr);
        // The choices hang on the scene and not on the table, so they are taken off there before
        // the description opens.
        scene->removeChildByName("missionButtons");
        table->openMissionInfo(nullptr);
        step(3, 1.f / 30.f);
        capture("table-mission-info-" + size);
        ASSERT_NE(scene->getChildByName("missionToPlay"), nullptr);
    }
    settings->missionMode = false;
}

TEST_F(TableScreenshot, ReviewOfPlayedTricksInBothOrientations) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        ASSERT_NE(openTable(w, h), nullptr);
        // Three finished tricks and two cards of the next one, with the human still to play.
        ASSERT_TRUE(playUntil([this] {
            // `rounds` holds the finished tricks and `trick` the cards of the running one.
            // humanToPlay is asked as well, so no card is in flight when the review opens.
            const Game& match = *table->hearts->game;
            return match.rounds.size() >= 3 && match.trick.size() >= 2 && humanToPlay();
        }));
        table->showAdForPlayedCards(nullptr);
        // The added frame makes up for the part of a frame that the cast to int cuts off.
        step(static_cast<int>(1.6f / frameTime) + 1, frameTime);  // slid in, and the hint has run
        capture("table-review-" + std::to_string(int(w)) + "x" + std::to_string(int(h)));
        EXPECT_NE(table->playedCardsView(), nullptr);
    }
}

}  // namespace
