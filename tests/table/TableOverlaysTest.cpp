// What lies over the table as one stack: which overlay one back key closes, whatever else lies
// open, and that a turn of the screen keeps every open overlay open, each laid out for the new size.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "TableScene.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SyntheticInput.h"
#include "table/GameSceneVexo.h"
#include "table/TableOverlays.h"
#include "widgets/ShowMessage.h"

namespace {

using Open = std::function<void(GameSceneVexo&)>;
using Kinds = std::vector<Overlay>;

const Open kSettings = [](GameSceneVexo& t) { t.openSettings(nullptr); };
const Open kExitQuestion = [](GameSceneVexo& t) { t.ShowConfirmMessage(nullptr); };
const Open kScoreButton = [](GameSceneVexo& t) { t.scoreStatistic(nullptr); };
const Open kDealEndScores = [](GameSceneVexo& t) { t.showScore(false, 0); };
const Open kReview = [](GameSceneVexo& t) { t.showPlayedCards(0.f); };
const Open kMissionInfo = [](GameSceneVexo& t) { t.openMissionInfo(nullptr); };
const Open kMissionChoices = [](GameSceneVexo& t) { t.openMissionButtons(true, false); };
// A notice put over the table by another, an OK box.
const Open kMessageBox = [](GameSceneVexo& t) {
    ShowMessage* box = ShowMessage::getInstance();
    box->listener = nullptr;
    box->text = "A notice";
    box->confirmation = false;
    ASSERT_TRUE(box->show(t.getScene()));
    t.messageBoxOpened();
};

struct Case {
    const char* name;
    std::vector<Open> opened;  // in this order
    Kinds stack;               // then open, topmost first
    Kinds afterBack;           // open after one back key
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"nothing: the back key asks to leave", {}, {}, {Overlay::ExitQuestion}},
        {"the settings panel", {kSettings}, {Overlay::Settings}, {}},
        {"the score table of the score button", {kScoreButton}, {Overlay::ScoreTable}, {}},
        {"the question from the score table between deals", {kDealEndScores, kExitQuestion},
         {Overlay::ExitQuestion, Overlay::ScoreTable}, {Overlay::ScoreTable}},
        {"mission choices over the settings panel", {kSettings, kMissionChoices},
         {Overlay::MissionChoices, Overlay::Settings}, {Overlay::Settings}},
        {"the review", {kReview}, {Overlay::Review}, {}},
        // The deal ended under the review: the review still goes first.
        {"the score table that came over the review", {kReview, kDealEndScores},
         {Overlay::Review, Overlay::ScoreTable}, {Overlay::ScoreTable}},
        // A mission lost under its description: the description still goes first.
        {"mission choices that came over the description", {kMissionInfo, kMissionChoices},
         {Overlay::MissionInfo, Overlay::MissionChoices}, {Overlay::MissionChoices}},
        {"the description from the score table between deals", {kDealEndScores, kMissionInfo},
         {Overlay::MissionInfo, Overlay::ScoreTable}, {Overlay::ScoreTable}},
        {"a message box over the score table", {kDealEndScores, kMessageBox},
         {Overlay::MessageBox, Overlay::ScoreTable}, {Overlay::ScoreTable}},
    };
    return all;
}

class TableOverlaysTest : public TableScene {
protected:
    void open(const Case& c) {
        ASSERT_NE(openTable(), nullptr);
        for (const Open& step : c.opened) step(*table);
        ASSERT_EQ(table->overlays().openKinds(), c.stack);
    }
};

TEST_F(TableOverlaysTest, TheBackKeyClosesTheTopmostOverlay) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        open(c);
        eng::testing::pressBack();
        step();
        EXPECT_EQ(table->overlays().openKinds(), c.afterBack);
        if (c.afterBack == Kinds{Overlay::ScoreTable}) {
            EXPECT_TRUE(table->scoreTableLayer && table->scoreTableLayer->isVisible()) << "shown again";
        }
    }
}

TEST_F(TableOverlaysTest, ATurnOfTheScreenKeepsEveryOverlayOpenAndPlacesItForTheNewSize) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        open(c);
        std::map<Overlay, bool> shown;
        for (Overlay kind : c.stack) shown[kind] = table->overlays().node(kind)->isVisible();
        turnTo(540, 960);
        step(10, frameTime);
        ASSERT_EQ(table->overlays().openKinds(), c.stack);
        for (Overlay kind : c.stack) {
            eng::Node* node = table->overlays().node(kind);
            EXPECT_EQ(node->getContentSize(), eng::Size(540, 960)) << static_cast<int>(kind);
            EXPECT_EQ(node->isVisible(), shown[kind]) << static_cast<int>(kind);
        }
    }
}

}  // namespace
