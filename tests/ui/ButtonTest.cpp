/*
 * Drives a three-picture button with synthetic touches and checks its listeners, its visible
 * renderer and its size. The fixture logs touch phases and clicks into one list, so the tests can
 * compare the order of both kinds of event. Later tests cover swallowing, titles, missing sprite
 * frames and a button inside a scroll view. Positions are chosen against the button's 100x40 area
 * around (200, 200).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace eng;
using namespace eng::ui;
namespace et = eng::testing;

namespace {

const std::string kFont = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";

class ButtonTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // The pictures go into the texture cache before the button is created, as it loads them by
        // name and takes its size from them.
        addPicture("normal.png", Size(100, 40));
        addPicture("pressed.png", Size(100, 40));
        addPicture("disabled.png", Size(100, 40));
        button = Button::create("normal.png", "pressed.png", "disabled.png");
        button->setPosition(200, 200); // spans 150..250 x 180..220
        button->addClickEventListener([this](Ref*) { events.push_back("click"); });
        button->addTouchEventListener([this](Ref*, Widget::TouchEventType t) {
            static const char* names[] = {"began", "moved", "ended", "canceled"};
            // The enum value is the index, so the names must stay in the order of TouchEventType.
            events.push_back(names[static_cast<int>(t)]);
        });
        scene->addChild(button);
    }
    Button* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(ButtonTest, ClickOnReleaseInsideAndNotOutside) {
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    et::touchDown(Vec2(200, 200));
    EXPECT_TRUE(button->getRendererClicked()->isVisible());
    EXPECT_FALSE(button->getRendererNormal()->isVisible());
    // Still inside 150..250 x 180..220, so the release counts as a click.
    et::touchMove(Vec2(240, 210));
    et::touchUp(Vec2(240, 210));
    // The click is reported after the touch phase that caused it.
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "ended", "click"}));
    EXPECT_TRUE(button->getRendererNormal()->isVisible());

    events.clear();
    et::touchDown(Vec2(200, 200));
    et::touchMove(Vec2(400, 200));
    EXPECT_TRUE(button->getRendererNormal()->isVisible()) << "off the button it looks released";
    et::touchUp(Vec2(400, 200));
    // A release outside arrives as "canceled", not as "ended", and no click follows.
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "canceled"}));
}

TEST_F(ButtonTest, HiddenOrDisabledButtonsTakeNoTouches) {
    button->setVisible(false);
    et::tap(Vec2(200, 200));
    EXPECT_TRUE(events.empty());

    button->setVisible(true);
    button->setEnabled(false);
    EXPECT_TRUE(button->getRendererDisabled()->isVisible());
    et::tap(Vec2(200, 200));
    EXPECT_TRUE(events.empty());

    button->setEnabled(true);
    et::tap(Vec2(200, 200));
    // The tap also logs its touch phases, so only the last entry is compared.
    EXPECT_EQ(events.back(), "click");
}

TEST_F(ButtonTest, FadingTheButtonFadesItsPictures) {
    button->setOpacity(100);
    button->setColor(Color3B(10, 20, 30));
    // The displayed values are read from the picture, which proves that the button passes its own
    // on to its renderers.
    EXPECT_EQ(button->getRendererNormal()->getDisplayedOpacity(), 100);
    EXPECT_EQ(button->getRendererNormal()->getDisplayedColor(), Color3B(10, 20, 30));
}

TEST_F(ButtonTest, SwallowsUnlessToldNotTo) {
    Button* below = Button::create("normal.png");
    below->setPosition(200, 200);
    int belowClicks = 0;
    below->addClickEventListener([&belowClicks](Ref*) { ++belowClicks; });
    // Order -1 puts it under the fixture's button at the same place, so that button gets the touch
    // first.
    scene->addChild(below, -1);
    et::tap(Vec2(200, 200));
    EXPECT_EQ(belowClicks, 0);
    button->setSwallowTouches(false);
    et::tap(Vec2(200, 200));
    EXPECT_EQ(belowClicks, 1);
    // The button itself clicks on both taps; turning off swallowing only lets the second one go on
    // to the button below.
    EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 2);
}

TEST_F(ButtonTest, WithoutPicturesTheTitleGivesTheSize) {
    Button* plain = Button::create();
    plain->setTitleFontName(kFont);
    plain->setTitleFontSize(30);
    plain->setTitleText("Play");
    plain->setTitleColor(Color3B(20, 94, 12));
    ASSERT_NE(plain->getTitleLabel(), nullptr);
    EXPECT_EQ(plain->getTitleText(), "Play");
    EXPECT_EQ(plain->getContentSize(), plain->getTitleLabel()->getContentSize());
    EXPECT_GT(plain->getContentSize().width, 0.f);
    // The title colour has no alpha of its own and comes back as fully opaque.
    EXPECT_EQ(plain->getTitleLabel()->getTextColor(), Color4B(20, 94, 12, 255));

    Label* custom = Label::createWithTTF("Other", kFont, 20);
    plain->setTitleLabel(custom);
    EXPECT_EQ(plain->getTitleText(), "Other");
    EXPECT_EQ(plain->getTitleLabel()->getParent(), plain);
}

TEST_F(ButtonTest, FramesFromAMissingSheetFallBackToThePlaceholder) {
    Button* framed = Button::create("no_such_frame.png", "", "", Widget::TextureResType::PLIST);
    ASSERT_NE(framed->getRendererNormal(), nullptr);
    // An empty picture name leaves that state without a renderer, while a name that can't be found
    // still gives one.
    EXPECT_EQ(framed->getRendererClicked(), nullptr);
    scene->addChild(framed);
    // Runs a frame with the placeholder in the scene.
    step();
}

TEST_F(ButtonTest, InsideAScrollViewOnlyATapClicks) {
    button->removeFromParent();
    ScrollView* view = ScrollView::create();
    view->setContentSize(Size(300, 300));
    view->setInnerContainerSize(Size(300, 900));
    scene->addChild(view);
    view->addChild(button);
    // The view shows the top of its container first, which puts the container at 300 - 900 = -600
    // and the button at 750 - 600 = 150.
    button->setPosition(150, 750); // world (150, 150) before scrolling
    et::tap(Vec2(150, 150));
    EXPECT_EQ(events.back(), "click");
    events.clear();
    et::drag(Vec2(150, 150), Vec2(150, 250), 5);
    EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 0);
    // Five moves of 20 points carry the container from -600 to -500.
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -500.f);
}

} // namespace
