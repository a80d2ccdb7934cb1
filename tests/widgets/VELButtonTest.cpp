/*
 * Presses a VELButton with synthetic touches and checks its calls, its bounce, its dimming and the
 * fitting of its title. The fixture's callback collects target and button pairs, so a test can
 * tell both how often and with what the button called back. Scales are compared with the button's
 * base scale, not with 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetScene.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "widgets/VELButton.h"

namespace {

class VELButtonTest : public WidgetScene {
protected:
    VELButton* make(const std::string& title = "") {
        VELButton* button = VELButton::create();
        button->setBounds("green_button.png", eng::Vec2(300, 200), eng::Size(200, 80), true);
        button->target = scene;
        button->initOptions([this](eng::Node* target, VELButton* b) { presses.push_back({target, b}); }, true, title);
        scene->addChild(button);
        return button;
    }
    struct Press {
        eng::Node* target;
        VELButton* button;
        // Compares the two pointers, which lets whole lists of presses be checked with EXPECT_EQ.
        bool operator==(const Press&) const = default;
    };
    std::vector<Press> presses;
};

TEST_F(VELButtonTest, ReleaseInsideCallsOnceAndBouncesBack) {
    VELButton* button = make("Play");
    // The content size isn't changed to the wanted 200 points; the base scale makes up the
    // difference, and the press animation works relative to it.
    EXPECT_NEAR(button->getContentSize().width * button->baseScaleX, 200.f, 1e-3);
    eng::testing::touchDown(eng::Vec2(300, 200));
    // Fifteen frames of 1/60 s give the shrink a quarter of a second to settle at 0.8 of the base
    // scale.
    step(15, 1.f / 60.f);
    EXPECT_NEAR(button->getScaleX(), 0.8f * button->baseScaleX, 1e-4);
    eng::testing::touchUp(eng::Vec2(300, 200));
    // Checked with no step in between: the call comes with the release itself, not after the
    // bounce.
    EXPECT_EQ(presses, (std::vector<Press>{{scene, button}}));
    step(40, 1.f / 60.f);
    EXPECT_NEAR(button->getScaleX(), button->baseScaleX, 1e-4);
    EXPECT_NEAR(button->getScaleY(), button->baseScaleY, 1e-4);

    // Slid off and released outside: bounces back, no call.
    eng::testing::touchDown(eng::Vec2(300, 200));
    eng::testing::touchMove(eng::Vec2(600, 400));
    eng::testing::touchUp(eng::Vec2(600, 400));
    step(20, 1.f / 60.f);
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_NEAR(button->getScaleX(), button->baseScaleX, 1e-4);
}

TEST_F(VELButtonTest, UntouchableIgnoresTouchesDimmedOrNot) {
    VELButton* button = make("Play");
    // The order matters: the second round also shows that turning dimming off brings a dimmed
    // button and its title back to 255 while it still ignores taps.
    for (bool dim : {true, false}) {
        button->isTouchable(false, dim);
        EXPECT_EQ(button->getOpacity(), dim ? 100 : 255);
        EXPECT_EQ(button->titleLabel->getOpacity(), dim ? 100 : 255);
        eng::testing::tap(eng::Vec2(300, 200));
    }
    EXPECT_TRUE(presses.empty());
    button->isTouchable(true, true);
    eng::testing::tap(eng::Vec2(300, 200));
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(VELButtonTest, TitleIsTrueTypeFittedAndCreatedLaterWithAnIcon) {
    VELButton* button = make();
    EXPECT_EQ(button->titleLabel, nullptr);
    button->setTitleWithImage("", nullptr);  // measures 0: no fitting scale
    ASSERT_NE(button->titleLabel, nullptr);
    EXPECT_EQ(button->titleLabel->getScale(), 1.f);
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("gold.png");
    button->setTitleWithImage("Chips", icon);
    EXPECT_EQ(button->titleLabel->getString(), "Chips");
    EXPECT_EQ(button->titleLabel->getFontFile(), "fonts/Lato-Regular.woff");
    const float W = button->getContentSize().width;
    const float w = button->titleLabel->getBoundingBox().size.width;
    // The icon's place is counted from the title's drawn width, so it moves along with a longer or
    // shorter title.
    EXPECT_NEAR(icon->getPositionX(), button->titleLabel->getPositionX() + w / 2.f + 0.07f * W, 1e-3);
    EXPECT_NEAR(icon->getBoundingBox().size.width, 0.1f * W, 1e-3);

    VELButton* titled = make("A rather long title for a button");
    const eng::Size text = titled->titleLabel->getBoundingBox().size;
    // The fitted title may fill at most 80 percent of the button in either direction, measured in
    // the button's own units before its base scale.
    EXPECT_LE(text.width, 0.8f * titled->getContentSize().width + 1e-3);
    EXPECT_LE(text.height, 0.8f * titled->getContentSize().height + 1e-3);
}

}  // namespace
