/*
 * Drives the message box through synthetic taps and back presses and checks who hears the answer.
 * The tests fill in the shared ShowMessage record, which puts a view into the scene; the answer
 * comes back through the record's listener, here a log of strings. Stacked boxes, a listener that
 * opens another box or goes away, and the layout before and after a turn of the screen are covered
 * too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WidgetScene.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "widgets/ShowMessage.h"
#include "widgets/ShowMessageListener.h"
#include "engine/scene/MenuItemSprite.h"
#include "widgets/ShowMessageView.h"

namespace {

// Logs which answer came, together with the purpose the record holds at that moment, and then runs
// the test's own hook. The hook starts as an empty function, so it can be called without a check.
struct Answers : ShowMessageListener {
    void ShowMessageOnOkClicked() override { log.push_back("ok:" + ShowMessage::getInstance()->purpose); then(); }
    void ShowMessageOnCancelClicked() override { log.push_back("cancel:" + ShowMessage::getInstance()->purpose); then(); }
    std::vector<std::string> log;
    std::function<void()> then = [] {};
};

class ShowMessageTest : public WidgetScene {
protected:
    void SetUp() override {
        WidgetScene::SetUp();
        // The record is one shared instance that outlives the test, so the listener and purpose
        // are set afresh here and the listener is taken out again in TearDown. The cleared purpose
        // is why some tests expect a bare "ok:".
        record->listener = &answers;
        record->purpose.clear();
    }
    void TearDown() override {
        record->listener = nullptr;
        WidgetScene::TearDown();
    }
    ShowMessageView* box(bool confirmation, const std::string& text = "Sure?") {
        record->text = text;
        record->confirmation = confirmation;
        EXPECT_TRUE(record->show(scene));
        step();
        // The cast relies on the box just shown being the last child of the scene.
        return static_cast<ShowMessageView*>(scene->getChildren().back());
    }
    int boxes() const {
        int n = 0;
        for (eng::Node* child : scene->getChildren()) n += child->getName() == "ShowMessageView";
        return n;
    }
    ShowMessage* record = ShowMessage::getInstance();
    Answers answers;
};

TEST_F(ShowMessageTest, EachAnswerReportedOnceAndTheBoxGoes) {
    struct Case {
        bool confirmation;
        const char* press;  // "ok", "cancel", "back"
        // Back counts as NO on a confirmation and as OK on a box that has only the OK button.
        const char* answer;
    } cases[] = {{true, "ok", "ok:q"}, {true, "cancel", "cancel:q"}, {true, "back", "cancel:q"},
                 {false, "ok", "ok:q"}, {false, "back", "ok:q"}};
    for (const Case& c : cases) {
        answers.log.clear();
        ShowMessageView* view = box(c.confirmation);
        record->purpose = "q";  // set after show: read when the answer comes
        const std::string press = c.press;
        if (press == "back")
            eng::testing::pressBack();
        else
            eng::testing::tap(centreOf(press == "ok" ? view->okButton : view->cancelButton));
        step();
        EXPECT_EQ(answers.log, std::vector<std::string>{c.answer}) << c.confirmation << " " << c.press;
        EXPECT_EQ(boxes(), 0);
        // A box that was gone from the scene but still listening would add a second entry here.
        eng::testing::pressBack();  // nothing left to answer
        EXPECT_EQ(answers.log.size(), 1u);
    }
}

TEST_F(ShowMessageTest, StackedBoxesAnswerTopFirstAndTouchesElsewhereDoNothing) {
    box(true, "first");
    box(false, "second");
    EXPECT_EQ(boxes(), 2);
    eng::testing::tap(eng::Vec2(3, 3));
    EXPECT_TRUE(answers.log.empty());
    // The back key follows the kind in the record, but only a box with a NO button can say NO.
    record->confirmation = true;
    // The top box has no NO button, so back gives OK although the record now says confirmation.
    // The box below has one and gives cancel on the next press.
    eng::testing::pressBack();
    step();
    EXPECT_EQ(answers.log, std::vector<std::string>{"ok:"});
    eng::testing::pressBack();
    step();
    EXPECT_EQ(answers.log, (std::vector<std::string>{"ok:", "cancel:"}));
    EXPECT_EQ(boxes(), 0);
}

TEST_F(ShowMessageTest, ListenerMayOpenTheNextBoxAndAGoneListenerHearsNothing) {
    bool opened = false;
    answers.then = [this, &opened] {
        // Answering the next box runs this hook again; without the flag each answer would open yet
        // another box.
        if (opened) return;
        opened = true;
        box(false, "next");
    };
    ShowMessageView* view = box(true);
    eng::testing::tap(centreOf(view->okButton));
    step();
    EXPECT_EQ(boxes(), 1);
    {
        // The inner block ends the listener's life while the box is still open. The record must
        // then hold null, and the back press below closes the box with nobody to tell.
        Answers passing;
        record->listener = &passing;
    }
    EXPECT_EQ(record->listener, nullptr);
    eng::testing::pressBack();
    step();
    EXPECT_EQ(boxes(), 0);
}

TEST_F(ShowMessageTest, LayoutInBothOrientations) {
    struct Case {
        float w, h, boxW, boxH;
    } cases[] = {{960, 540, 486, 324}, {540, 960, 486, 324}};
    for (const Case& c : cases) {
        open(c.w, c.h);
        box(true);
        eng::Node* panel = eng::testing::SceneQuery::find(scene, "ShowMessageView/confirmationLayerBoxMS");
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->getContentSize().width, c.boxW, 1e-3);
        EXPECT_NEAR(panel->getContentSize().height, c.boxH, 1e-3);
        EXPECT_NEAR(panel->getPositionX(), 0.5f * c.w - 0.5f * c.boxW, 1e-3);
        EXPECT_NEAR(panel->getPositionY(), 0.5f * c.h - 0.5f * c.boxH - 10.f, 1e-3);
        eng::Node* menu = panel->getChildByName("menu");
        EXPECT_NEAR(menu->getChildByName("btnOk")->getPositionX(), 0.95f * c.boxW - 105.f, 1e-3);
        EXPECT_NEAR(menu->getChildByName("btnCancelNo")->getPositionX(), 0.05f * c.boxW + 105.f, 1e-3);
        EXPECT_NEAR(panel->getChildByName("lblMessage")->getPositionY(), 0.65f * c.boxH, 1e-3);
    }
}

TEST_F(ShowMessageTest, ResizeAfterRotationSlidesThePanel) {
    // With no box in the scene there is nothing to lay out, and resize says so by returning false.
    EXPECT_FALSE(record->resize(scene));
    box(true);
    // The screen turns to portrait with the box open.
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(540, 960));
    director->setDesignResolutionSize(540, 960);
    // The new sizes and this flag are set by hand before resize, which is to lay the box out for
    // portrait.
    record->landscape = false;
    EXPECT_TRUE(record->resize(scene));
    // The panel slides to its new place over several frames, so its position is read only after
    // these steps.
    step(20);
    eng::Node* panel = eng::testing::SceneQuery::find(scene, "ShowMessageView/confirmationLayerBoxMS");
    EXPECT_NEAR(panel->getContentSize().width, 486.f, 1e-3);
    EXPECT_NEAR(panel->getPositionX(), 270.f - 243.f, 1e-3);
    EXPECT_NEAR(panel->getPositionY(), 480.f - 162.f - 10.f, 1e-3);
    EXPECT_NEAR(panel->getChildByName("menu")->getChildByName("btnOk")->getPositionX(), 0.95f * 486.f - 105.f, 1e-3);
}

}  // namespace
