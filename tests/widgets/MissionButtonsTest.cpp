/*
 * Drives the four-button mission panel with synthetic touches and checks what it reports, how it
 * is laid out and which captions it shows. show() builds a panel of the visible size, adds it to
 * the scene under a fixed name and steps once, so tests read a panel that has been through a
 * frame. The callback given to initGUI appends index and flags to reports, and tests compare that
 * list in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "WidgetScene.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"
#include "widgets/MissionButtons.h"

namespace {

using Report = std::tuple<int, bool, bool>;

class MissionButtonsTest : public WidgetScene {
protected:
    void TearDown() override {
        // The host is set through a static call and would outlast the test that installs it, so it
        // is cleared here for the next one.
        host::HostBridge::setHost(nullptr);
        WidgetScene::TearDown();
    }
    MissionButtons* show(bool currentHand, bool failed, std::vector<std::string> captions, bool removeOnPress = false,
                         const std::string& title = "Options") {
        // Removes the panel of an earlier show(), so the name stays unique; a pointer returned by
        // that earlier call must not be used afterwards.
        scene->removeChildByName("missionButtons");
        MissionButtons* panel = MissionButtons::create();
        panel->setAnchorPoint(eng::Vec2::zero());
        panel->setContentSize(eng::Director::getInstance()->getVisibleSize());
        panel->initGUI(currentHand, failed, title, "", captions, [this, removeOnPress](int i, bool c, bool f) {
            reports.emplace_back(i, c, f);
            // Removes the panel while its own button is still delivering the press.
            if (removeOnPress) scene->removeChildByName("missionButtons");
        });
        scene->addChild(panel, 2147483647, "missionButtons");
        step();
        return panel;
    }
    const std::vector<std::string> captions{"Restart", "Replay", "Deal again", "Cancel"};
    std::vector<Report> reports;
};

TEST_F(MissionButtonsTest, EveryPressReportsItsIndexWithTheFlagsAndDimsVideosWhenNoneIsReady) {
    MissionButtons* panel = show(true, false, captions);
    for (auto* b : panel->buttons) EXPECT_EQ(b->getOpacity(), 255);
    // No host has been set yet, and the videos dim in response to presses: opacity was still 255
    // on all buttons before this loop.
    for (int i = 0; i < 4; ++i) eng::testing::tap(centreOf(panel->buttons[static_cast<std::size_t>(i)]));
    EXPECT_EQ(reports, (std::vector<Report>{{0, true, false}, {1, true, false}, {2, true, false}, {3, true, false}}));
    EXPECT_EQ(panel->buttons[1]->getOpacity(), 75);
    EXPECT_EQ(panel->buttons[2]->getOpacity(), 75);
    EXPECT_EQ(panel->buttons[0]->getOpacity(), 255);

    auto host = std::make_shared<host::RecordingHost>();
    host->provideAll();
    host::HostBridge::setHost(host);
    eng::testing::touchDown(eng::Vec2(2, 2));  // from the backdrop onto a choice
    eng::testing::touchUp(centreOf(panel->buttons[2]));
    eng::testing::tap(eng::Vec2(2, 2));        // ends on the backdrop: nothing
    // Four taps plus the drag that ended on button 2 make five; the tap on the backdrop adds none.
    EXPECT_EQ(reports.size(), 5u);
    EXPECT_EQ(panel->buttons[1]->getOpacity(), 255);
}

TEST_F(MissionButtonsTest, LayoutInBothOrientations) {
    struct Case {
        float w, h, share;
    } cases[] = {{960, 540, 0.6f}, {540, 960, 0.8f}};
    for (const Case& c : cases) {
        open(c.w, c.h);
        MissionButtons* panel = show(false, true, captions);
        const float P = c.share * c.w;
        EXPECT_NEAR(panel->panelNode->getContentSize().width, P, 1e-3);
        for (std::size_t i = 0; i < 3; ++i) {
            // The three buttons sit in the middle of equal thirds. In landscape P is 0.6 * 960 =
            // 576, giving x = 96, 288 and 480.
            EXPECT_NEAR(panel->buttons[i]->getPositionX(), P / 6.f + P / 3.f * static_cast<float>(i), 1e-3);
            EXPECT_NEAR(panel->buttons[i]->getBoundingBox().size.width, 75.f, 1e-3);
        }
        const eng::Size size = panel->panelNode->getContentSize();
        EXPECT_NEAR(panel->buttons[3]->getPositionX(), size.width, 1e-3);
        EXPECT_NEAR(panel->buttons[3]->getPositionY(), size.height, 1e-3);
        EXPECT_NEAR(panel->buttons[3]->getBoundingBox().size.width, 65.f, 1e-3);
    }
}

TEST_F(MissionButtonsTest, VideoMarksCaptionsAndAWrappingTitle) {
    MissionButtons* panel = show(true, true, captions);
    std::vector<bool> marks;
    std::vector<std::string> texts;
    for (eng::Node* child : panel->panelNode->getChildren()) {
        if (auto* s = dynamic_cast<eng::Sprite*>(child); s && s->getSpriteFrameName() == "video_icon.png")
            marks.push_back(s->isVisible());
        // Texts are gathered in child order, so the comparison below also fixes the order in which
        // labels are added. "Cancel" is not among them.
        if (auto* l = dynamic_cast<eng::Label*>(child)) texts.push_back(l->getString());
    }
    EXPECT_EQ(marks, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(texts, (std::vector<std::string>{"Options", "", "Restart", "Replay", "Deal again"}));
    // Copied out now, because the second show() removes this panel.
    const float shortHeight = panel->panelNode->getContentSize().height;
    const float buttonY = panel->buttons[0]->getPositionY();
    MissionButtons* tall = show(true, true, captions, false, std::string(300, 'W'));
    EXPECT_GT(tall->panelNode->getContentSize().height, shortHeight);
    // A taller title leaves the button row at the same height, so the panel's extra space goes
    // above it.
    EXPECT_NEAR(tall->buttons[0]->getPositionY(), buttonY, 1e-3);
}

TEST_F(MissionButtonsTest, ShortCaptionListAndSelfRemovalAreSafe) {
    // One caption still yields four buttons, so index 3 can be pressed. The press deletes the
    // panel, and its pointer is not used after the tap.
    MissionButtons* panel = show(false, false, {"only one"}, true);
    ASSERT_EQ(panel->buttons.size(), 4u);
    eng::testing::tap(centreOf(panel->buttons[3]));
    step();
    EXPECT_EQ(scene->getChildByName("missionButtons"), nullptr);
    EXPECT_EQ(reports, (std::vector<Report>{{3, false, false}}));
}

}  // namespace
