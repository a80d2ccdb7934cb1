/*
 * Tests the player header, which is a set of named scene children handled by static functions
 * rather than one object. build() creates the nodes below the screen, layout() gives them their
 * places and starts the slide, and stepping the scene carries the sprites there. Both helpers read
 * settings when called, so a test sets level and experience first. Positions are checked after the
 * slide, labels right after layout().
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "app/Experience.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "widgets/PlayerInfoLayer.h"

namespace {

class PlayerInfoLayerTest : public WidgetScene {
protected:
    // Gives nullptr when no child has that name, so tests look parts up after build().
    eng::Node* part(const std::string& name) { return scene->getChildByName(name); }
    void build(bool showAvatar = true) {
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        PlayerInfoLayer::createPlayerLayer(scene, visible.width > visible.height, visible, eng::Vec2::zero(),
                                           settings->level, showAvatar, PlayerInfoLayer::kDefault,
                                           PlayerInfoLayer::kDefault, true);
    }
    eng::Vec2 layout(bool showAvatar = true) {
        // Orientation is derived from the current window, so build() and layout() agree as long as
        // open() is not called between them.
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        return PlayerInfoLayer::resize(scene, visible.width > visible.height, visible, eng::Vec2::zero(),
                                       settings->experience, settings->level, showAvatar, PlayerInfoLayer::kDefault,
                                       PlayerInfoLayer::kDefault, true, true);
    }
};

TEST(PlayerInfoLayerMath, ExperienceBarWidth) {
    // The full bar is 155 wide and fractions are dropped: 10 of 20 is 77.5 and gives 77, 19 of 20
    // is 147.25 and gives 147. Experience above the threshold stops at 155, negative experience
    // gives 0, and so does a threshold of zero or less, which could not be divided by.
    struct Case {
        int experience, threshold;
        float width;
    } cases[] = {{0, 20, 0.f}, {20, 20, 155.f}, {10, 20, 77.f}, {19, 20, 147.f}, {40, 20, 155.f},
                 {-5, 20, 0.f}, {5, 0, 0.f},    {5, -3, 0.f}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayerInfoLayer::experienceWidth(c.experience, c.threshold), c.width)
            << c.experience << "/" << c.threshold;
    // The same offset appears below, where the picture sits 1.9148935 above the centre line at 48
    // that its frame uses.
    EXPECT_FLOAT_EQ(PlayerInfoLayer::getProfileImageBottomOffset(90.f), 1.9148935f);
}

TEST_F(PlayerInfoLayerTest, BuiltBelowTheScreenThenSlidesIntoPlaceInBothOrientations) {
    struct Orientation {
        // Of the places checked here, the avatar's x is the one that depends on orientation.
        float w, h, avatarX;
    } orientations[] = {{960, 540, 48.f}, {540, 960, 43.f}};
    for (const Orientation& o : orientations) {
        open(o.w, o.h);
        settings->level = 7;
        settings->experience = 0;
        build();
        // The build position, out of sight below the bottom edge.
        EXPECT_FLOAT_EQ(part("imgLevel")->getPositionY(), -100.f);
        const eng::Vec2 end = layout();
        // Labels jump at once, sprites slide.
        EXPECT_FLOAT_EQ(part("lblExp")->getPositionY(), 48.f);
        // 180.5, the same in both orientations.
        EXPECT_FLOAT_EQ(part("lblCoin")->getPositionX(), 48.f + 45.f + 87.5f);
        EXPECT_FLOAT_EQ(part("lblCoin")->getPositionY(), 51.f);
        // Half the bar's height of 46.5 is 23.25, so the name lies on the bar's upper edge.
        EXPECT_FLOAT_EQ(part("lblName")->getPositionY(), 48.f + 23.25f);
        // No time has passed since layout(), so the badge is still off the screen.
        EXPECT_LT(part("imgLevel")->getPositionY(), 0.f);
        // Fifteen frames of 1/60 make a quarter of a second, enough for the slide to end.
        step(15, 1.f / 60.f);
        struct Expect {
            const char* name;
            float x, y, w, h;
        } expects[] = {
            {"imgProfileBackground", o.avatarX, 48.f, 90.f, 90.f},
            {"imgLevel", 93.f, 48.f, 70.f, 70.f},
            {"imgProfileBar", 83.f, 48.f, 190.f, 46.5f},
            {"imgCoin", 83.f + 190.f - 8.f, 49.5f, 27.f, 27.f},
            {"experienceBack", 103.f, 48.f - 28.25f, 155.f, 5.f},
        };
        for (const Expect& e : expects) {
            eng::Node* node = part(e.name);
            // Stops here on a missing part, since the next lines dereference the node.
            ASSERT_NE(node, nullptr) << e.name;
            EXPECT_NEAR(node->getPositionX(), e.x, 1e-3) << e.name << " at " << o.w;
            EXPECT_NEAR(node->getPositionY(), e.y, 1e-3) << e.name << " at " << o.w;
            // Sprites are fitted by scaling, so the drawn size is content size times scale.
            EXPECT_NEAR(node->getContentSize().width * node->getScaleX(), e.w, 1e-3) << e.name;
            EXPECT_NEAR(node->getContentSize().height * node->getScaleY(), e.h, 1e-3) << e.name;
        }
        EXPECT_NEAR(part("imgProfile")->getPositionX(), o.avatarX, 1e-3);
        EXPECT_NEAR(part("imgProfile")->getPositionY(), 48.f + 1.9148935f, 1e-3);
        EXPECT_NEAR(part("experienceValue")->getScaleX(), 0.f, 1e-6);
        // The first layout reads the bar at its build width, which is already 190.
        EXPECT_NEAR(end.x, 83.f + 190.f, 1e-3);
        // Laying out again gives the same point, x = 273 at the bar's right end, so repeated calls
        // don't drift.
        EXPECT_NEAR(layout().x, 83.f + 190.f, 1e-3);
    }
}

TEST_F(PlayerInfoLayerTest, FullBarAtTheThresholdAndLevelFontSizes) {
    settings->level = 99;
    // Takes the threshold from Experience itself, so the bar is exactly full whatever the level
    // table says.
    settings->experience = Experience().nextLevelExperience(99);
    build();
    layout();
    step(15);
    eng::Node* fill = part("experienceValue");
    EXPECT_NEAR(fill->getContentSize().width * fill->getScaleX(), 155.f, 1e-3);
    EXPECT_EQ(PlayerInfoLayer::coinLabel(scene), part("lblCoin"));
    EXPECT_EQ(static_cast<eng::Label*>(part("lblExp"))->getFontSize(), 22.f);
    // A new scene, so the second build() does not add a second set of nodes with the same names.
    open(960, 540);
    settings->level = 100;
    build();
    // Two digits are drawn at 22, three at 18.
    EXPECT_EQ(static_cast<eng::Label*>(part("lblExp"))->getFontSize(), 18.f);
}

TEST_F(PlayerInfoLayerTest, WithoutAvatarTheBadgeMovesLeftAndAvatarStaysHidden) {
    build(false);
    layout(false);
    step(15);
    EXPECT_FALSE(part("imgProfile")->isVisible());
    EXPECT_FALSE(part("imgProfileBackground")->isVisible());
    // The badge moves from x = 93 to 48, the landscape place of the hidden avatar.
    EXPECT_NEAR(part("imgLevel")->getPositionX(), 48.f, 1e-3);
}

TEST_F(PlayerInfoLayerTest, MissingHeaderAndAvatarGeometry) {
    // Nothing has been built, so layout() returns zero and the lookups return nullptr instead of
    // failing.
    EXPECT_EQ(layout(), eng::Vec2::zero());
    EXPECT_EQ(PlayerInfoLayer::coinLabel(scene), nullptr);
    EXPECT_EQ(PlayerInfoLayer::profileImage(scene), nullptr);
    PlayerInfoLayer::setProfileImageFrame(scene);  // nothing to change, nothing breaks
    eng::Node* avatar = PlayerInfoLayer::createProfileImage(eng::Size(90, 90), "3.png", "me", false);
    EXPECT_EQ(avatar->getName(), "me");
    // The last argument decides the size: false gives a node 76 wide for a 90 by 90 request, true
    // keeps the full 90.
    EXPECT_NEAR(avatar->getContentSize().width, 76.f, 1e-3);
    EXPECT_NEAR(PlayerInfoLayer::createProfileImage(eng::Size(90, 90), "3.png", "me", true)->getContentSize().height,
                90.f, 1e-3);
}

TEST_F(PlayerInfoLayerTest, ChosenFrameReplacesThePicture) {
    build();
    // Changed after build(), so it is the later call that swaps the picture.
    settings->frameIndex = 5;
    PlayerInfoLayer::setProfileImageFrame(scene);
    auto* frame = static_cast<eng::Sprite*>(part("imgProfileBackground"));
    EXPECT_EQ(frame->getSpriteFrameName(), "frame_5.png");
    // The new picture is scaled back to the 90 units of the old one.
    EXPECT_NEAR(frame->getContentSize().width * frame->getScaleX(), 90.f, 1e-3);
}

}  // namespace
