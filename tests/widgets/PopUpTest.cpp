/*
 * Exercises a dialog made from a title, a text and a list of captions, where a caption starting
 * with '#' becomes a link. show() adds the dialog to the scene, steps once and collects the
 * pressed indices in reports. The tests cover layout, touches that start on the backdrop, and a
 * dialog that is removed by its own callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetScene.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "widgets/PopUp.h"

namespace {

class PopUpTest : public WidgetScene {
protected:
    // Does not remove an earlier dialog, so a test that calls it twice needs the first one gone
    // before looking up by name.
    PopUp* show(const std::vector<std::string>& titles, bool removeOnPress = false) {
        PopUp* popUp = PopUp::create();
        popUp->setAnchorPoint(eng::Vec2::zero());
        popUp->setPosition(eng::Vec2::zero());
        popUp->setContentSize(eng::Director::getInstance()->getVisibleSize());
        popUp->initGUI("Title", "Some text", titles, [this, removeOnPress](int index) {
            reports.push_back(index);
            if (removeOnPress) scene->removeChildByName("popUp");
        });
        scene->addChild(popUp, 2147483647, "popUp");
        step();
        return popUp;
    }
    std::vector<int> reports;
};

TEST_F(PopUpTest, LinkLayoutAndIndices) {
    PopUp* popUp = show({"A", "B", "#C"});
    ASSERT_EQ(popUp->buttons.size(), 3u);
    // A link in the list hides button 0, yet the button still takes touches, as the tap on it
    // below shows.
    EXPECT_FALSE(popUp->buttons[0]->isVisible());
    EXPECT_TRUE(popUp->buttons[1]->isVisible());
    ASSERT_NE(popUp->buttons[2]->getTitleLabel(), nullptr);
    // The '#' marks the link and is not shown.
    EXPECT_EQ(popUp->buttons[2]->getTitleLabel()->getString(), "C");
    EXPECT_NEAR(popUp->panelNode->getContentSize().width, 0.6f * 960.f, 1e-3);
    // The column is spaced by the picture's height as the portrait layout sees it: the landscape
    // content scale draws it taller by the width over the height.
    const float bH = popUp->buttons[1]->getContentSize().height * 540.f / 960.f;
    // The panel may be at most 540 - 32 - 10 = 498 high.
    EXPECT_LE(popUp->panelNode->getContentSize().height + 10.f, 540.f - 32.f);
    EXPECT_NEAR(popUp->buttons[0]->getPositionY(), bH / 2.f + 5.f, 1e-3);
    // Button 1 stands above button 0, their centres bH / 2 + 30 apart.
    EXPECT_NEAR(popUp->buttons[1]->getPositionY(), bH + 35.f, 1e-3);

    eng::testing::tap(centreOf(popUp->buttons[1]));
    eng::testing::tap(centreOf(popUp->buttons[0]));  // the hidden decline button under its caption
    eng::testing::tap(centreOf(popUp->buttons[2]));
    // From the backdrop onto the accept button: reported once by the dialog itself.
    eng::testing::touchDown(eng::Vec2(5, 5));
    eng::testing::touchUp(centreOf(popUp->buttons[1]));
    // Ending on the backdrop reports nothing.
    eng::testing::tap(eng::Vec2(5, 5));
    EXPECT_EQ(reports, (std::vector<int>{1, 0, 2, 1}));
}

TEST_F(PopUpTest, WithoutLinkBothButtonsShowAndPortraitIsWider) {
    open(540, 960);
    PopUp* popUp = show({"A", "B"});
    ASSERT_EQ(popUp->buttons.size(), 2u);
    EXPECT_TRUE(popUp->buttons[0]->isVisible());
    EXPECT_NEAR(popUp->panelNode->getContentSize().width, 0.8f * 540.f, 1e-3);
    const float bH = popUp->buttons[0]->getContentSize().height;
    const float tH = popUp->titleLabel->getContentSize().height;
    const float xH = popUp->textLabel->getContentSize().height;
    // Title, text and button heights are measured, as they depend on fonts and pictures; the
    // remaining 120 is fixed spacing.
    EXPECT_NEAR(popUp->panelNode->getContentSize().height, tH + xH + bH + 120.f, 1e-3);
}

TEST_F(PopUpTest, RemovedInsideItsCallbackAndGuardedInputs) {
    show({"A", "B", "#C"}, true);
    PopUp* popUp = static_cast<PopUp*>(scene->getChildByName("popUp"));
    // The callback removes the dialog while its button is handling the touch, so popUp must not be
    // used after this line.
    eng::testing::tap(centreOf(popUp->buttons[1]));
    step();
    EXPECT_EQ(scene->getChildByName("popUp"), nullptr);
    EXPECT_EQ(reports, std::vector<int>{1});

    // The first dialog has removed itself, so the name is free again.
    PopUp* onlyLink = show({"#link"});
    EXPECT_EQ(onlyLink->buttons.size(), 1u);  // just the link
    PopUp* silent = PopUp::create();
    // Built with an empty callback and never added to the scene; the direct call below must return
    // without invoking it.
    silent->initGUI("t", "x", {"A"}, nullptr);
    silent->buttonClicked(nullptr, 0);  // logged and ignored
}

}  // namespace
