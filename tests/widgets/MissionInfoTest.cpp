/*
 * Checks the static helpers that turn a mission record into text, then the panel built from that
 * record. The tests write straight into missions[0], so SetUp selects index 0 and copies the
 * record, and TearDown writes the copy back. Expected texts go through the same localization call
 * as the app, so they don't depend on the language in use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetScene.h"
#include "app/Localization.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/ui/Button.h"
#include "widgets/MissionInfo.h"

namespace {

std::string L(const char* key) { return Localization::localize(key); }

class MissionInfoTest : public WidgetScene {
protected:
    void SetUp() override {
        WidgetScene::SetUp();
        settings->missionIndex = 0;
        // Copies the whole record by value, since tests change many of its fields.
        saved = *missions[0];
    }
    void TearDown() override {
        *missions[0] = saved;
        WidgetScene::TearDown();
    }
    MissionInfo* show(bool withCancel, bool removeOnPress = false) {
        scene->removeChildByName("missionToPlay");
        MissionInfo* panel = MissionInfo::create();
        panel->setAnchorPoint(eng::Vec2::zero());
        panel->setContentSize(eng::Director::getInstance()->getVisibleSize());
        panel->initGUI(withCancel, [this, removeOnPress](int index) {
            reports.push_back(index);
            if (removeOnPress) scene->removeChildByName("missionToPlay");
        });
        scene->addChild(panel, 2147483647, "missionToPlay");
        step();
        return panel;
    }
    // These starting values are overwritten by SetUp before a test body runs.
    Mission saved{0, 1, 1, Mission::WIN_GAME, 1000};
    std::vector<int> reports;
};

TEST_F(MissionInfoTest, TextsComposedFromTheMission) {
    Mission& m = *missions[0];
    m.jackOfDiamondsParam = m.queenOfSpadesParam = m.firstRoundHeartsParam = m.shootersChoiceParam =
        m.passCardsParam = m.passRightParam = m.passLeftParam = m.passOverParam = Mission::PARAM_FREE;
    // With the eight rule parameters free, the text is just the line with the number of hands.
    m.handsToPlay = 3;
    EXPECT_EQ(MissionInfo::getParamText(), L("HANDS_TO_PLAY") + " : 3");

    m.jackOfDiamondsParam = Mission::SWITCH_OFF;
    m.firstRoundHeartsParam = Mission::SWITCH_OFF;
    m.shootersChoiceParam = Mission::SHTCH_A;
    m.passCardsParam = Mission::SWITCH_OFF;
    // Four parameters now have a value and add one line apiece in a fixed order, with no newline
    // at the end. Those still free add nothing, and the shooter's choice shows its own description
    // instead of an on/off word.
    EXPECT_EQ(MissionInfo::getParamText(), L("HANDS_TO_PLAY") + " : 3\n" + L("OPT_GP_JOD") + " : " + L("SWITCH_OFF") +
                                               "\n" + L("OPT_FIRST_ROUND_HEARTS") + " : " + L("SWITCH_OFF") + "\n" +
                                               L("OPT_GP_SHTCH") + " : " + L("OPT_GP_SHTCH_A_DESC") + "\n" +
                                               L("OPT_GP_PASS") + " : " + L("SWITCH_OFF"));
    // A value cast from outside the handled range gives an empty text.
    EXPECT_EQ(MissionInfo::getParamTextYesNo(static_cast<Mission::enumMissionParamValue>(7), "OPT_GP_JOD"), "");

    m.type = Mission::MAX_POINTS_TO_GET;
    m.targetValue = 42;
    std::string goal = L("MISSION_TYPE_MAX_POINTS_TO_GET");
    // Must hold before the replace below, which would throw on npos. The marker "@1" is where the
    // target value goes.
    ASSERT_NE(goal.find("@1"), std::string::npos);
    goal.replace(goal.find("@1"), 2, "42");
    EXPECT_EQ(MissionInfo::getMissionText(), goal);
    m.type = static_cast<Mission::enumMissionType>(11);
    EXPECT_EQ(MissionInfo::getMissionText(), "");
}

TEST_F(MissionInfoTest, ProgressDifficultyAndButtons) {
    // Zero progress still gives a width of 1, not 0.
    EXPECT_EQ(MissionInfo::progressWidth(0, 100), 1.f);
    EXPECT_EQ(MissionInfo::progressWidth(99, 100), 157.f);
    missions[0]->difficulty = 1;
    MissionInfo* panel = show(true);
    // Difficulty 1 lights the first of the three icons.
    EXPECT_EQ(panel->difficultyIcons[0]->describe(), "game_level_on.png");
    EXPECT_EQ(panel->difficultyIcons[1]->describe(), "game_level_off.png");
    EXPECT_EQ(panel->difficultyIcons[2]->describe(), "game_level_off.png");
    ASSERT_EQ(panel->buttons.size(), 2u);
    // With a cancel button, index 0 is cancel and index 1 is play; the reports below rely on this
    // order.
    EXPECT_EQ(panel->buttons[0]->getTitleText(), L("BT_CANCEL"));
    EXPECT_EQ(panel->buttons[1]->getTitleText(), L("BT_PLAY"));
    // Landscape: a column right of the text area.
    EXPECT_NEAR(panel->buttons[1]->getPositionX(), 0.7925f * 960.f, 1e-3);
    // 13.5 + 40 + 75 = 128.5 from the bottom.
    EXPECT_NEAR(panel->buttons[1]->getPositionY(), 0.025f * 540.f + 40.f + 75.f, 1e-3);

    eng::testing::tap(centreOf(panel->buttons[1]));
    eng::testing::touchDown(eng::Vec2(2, 2));
    eng::testing::touchUp(centreOf(panel->buttons[0]));
    eng::testing::tap(eng::Vec2(2, 2));
    // The tap on play reports 1, the drag from the backdrop onto cancel reports 0, and the tap on
    // the backdrop reports nothing.
    EXPECT_EQ(reports, (std::vector<int>{1, 0}));
}

TEST_F(MissionInfoTest, PortraitTextAreaShrinksPerButtonAndSelfRemovalIsSafe) {
    open(540, 960);
    // The height is read at once, because the next show() removes this panel.
    const float oneButton = show(false)->frontSprite->getBoundingBox().size.height;
    const float twoButtons = show(true, true)->frontSprite->getBoundingBox().size.height;
    // In portrait the buttons take their room from the text area, 95 units for the second one.
    EXPECT_NEAR(oneButton - twoButtons, 95.f, 1e-3);
    auto* panel = static_cast<MissionInfo*>(scene->getChildByName("missionToPlay"));
    // This panel was shown with removeOnPress, so the callback removes it during the tap and the
    // pointer is dead afterwards.
    eng::testing::tap(centreOf(panel->buttons[0]));
    step();
    EXPECT_EQ(scene->getChildByName("missionToPlay"), nullptr);
    EXPECT_EQ(reports, std::vector<int>{0});
}

}  // namespace
