/*
 * Draws the profile, settings and rules screens and compares single pixels, which shows that
 * things really appear on the picture and not merely in the scene tree. Each test opens its screen
 * once per orientation, lets it settle in capture, and then samples a node's centre against a spot
 * beside it. Node positions are read live, so a picture has to be sampled while the scene still
 * stands as it was when captured.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenTest.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "screens/ProfileScene.h"
#include "screens/RulesScene.h"
#include "screens/SettingsScene.h"
#include "support/GLTestContext.h"

namespace {

// The three screens drawn for real, in both orientations; the pictures are written to the build
// directory to be looked at.
class ScreensScreenshot : public ScreenTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it prepares the profile; the values below are then in
        // the record before a test opens its screen.
        ScreenTest::SetUp();
        HEARTS_DRAW_OFFSCREEN();
        settings->playerName = "Gülşen";
        settings->level = 27;
        settings->experience = 640;
        settings->storeCoin(48250);
        settings->bandStats[0] = Settings::BandStats{12, 40, 2310, 3};
        settings->bandStats[1] = Settings::BandStats{4, 10, 321, 2};
    }
    eng::Image capture(const std::string& name) {
        // One second of scene time passes before the picture is taken, so entrance movements do
        // not blur the comparison.
        step(30, 1.f / 30.f);
        return testsupport::GLTestContext::captureRunningScene("screens-" + name);
    }
    // World coordinates are passed on unscaled, which fits because open gives the frame and the
    // design the same size.
    static eng::Color4B at(const eng::Image& image, eng::Vec2 world) {
        return testsupport::GLTestContext::pixelAt(image, world.x, world.y);
    }
    // Sums the red, green and blue distances and ignores alpha. Ten apart in each channel gives 30
    // and still counts as equal; 31 is the first sum that differs.
    static bool differs(eng::Color4B a, eng::Color4B b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    }
    static std::string size(float w, float h) { return std::to_string(int(w)) + "x" + std::to_string(int(h)); }
};

const std::pair<float, float> kOrientations[] = {{960.f, 540.f}, {540.f, 960.f}};

TEST_F(ScreensScreenshot, ProfileInBothOrientations) {
    for (auto [w, h] : kOrientations) {
        open("profile", w, h);
        const eng::Image image = capture("profile-" + size(w, h));
        ASSERT_EQ(image.width, static_cast<int>(w));
        ProfileScene* profile = layer<ProfileScene>("ProfileScene");
        // The name panel and a grid line stand out from the background beside them.
        EXPECT_TRUE(differs(at(image, centreOf(profile->namePanel)),
                            at(image, centreOf(profile->namePanel) + eng::Vec2(0.f, 60.f))));
        EXPECT_TRUE(differs(at(image, centreOf(profile->rowLines[0])),
                            at(image, centreOf(profile->rowLines[0]) + eng::Vec2(0.f, 12.f))));
    }
}

TEST_F(ScreensScreenshot, OptionsInBothOrientationsTopAndBottom) {
    for (auto [w, h] : kOrientations) {
        open("settings", w, h);
        auto* options = layer<SettingsScene>("SettingsScene");
        auto* scroll = dynamic_cast<eng::ui::ScrollView*>(options->getChildByName("scrollView"));
        scroll->jumpToTop();
        const eng::Image top = capture("settings-" + size(w, h));
        // The button's centre depends on the scroll position, so this comparison has to come
        // before the jump to the bottom.
        EXPECT_TRUE(differs(at(top, centreOf(options->backButton)),
                            at(top, centreOf(options->backButton) + eng::Vec2(0.f, -60.f))));
        scroll->jumpToBottom();
        const eng::Image bottom = capture("settings-" + size(w, h) + "-end");
        EXPECT_TRUE(differs(at(bottom, centreOf(options->animationsSwitch)),
                            at(bottom, centreOf(options->animationsSwitch) + eng::Vec2(-100.f, 0.f))));
    }
}

TEST_F(ScreensScreenshot, RulesInBothOrientationsAndScrolledToTheEnd) {
    for (auto [w, h] : kOrientations) {
        open("rules", w, h);
        const eng::Image top = capture("rules-" + size(w, h));
        RulesScene* rules = layer<RulesScene>("RulesScene");
        rules->scrollView->jumpToBottom();
        const eng::Image end = capture("rules-" + size(w, h) + "-end");
        // The button's centre is read after the jump but looked up in the earlier picture, so this
        // relies on scrolling leaving the button in place.
        EXPECT_TRUE(differs(at(top, centreOf(rules->closeButton)), at(top, eng::Vec2(w / 2.f, h - 10.f))));
        // Scrolling moved the text: the two pictures differ in the middle of the view.
        int changed = 0;
        // Samples every 8 points inside the margins: 37 rows of 110 points in landscape, 4070 in
        // all, so more than 50 changes is a little over one percent.
        for (float y = 100.f; y < h - 150.f; y += 8.f)
            for (float x = 40.f; x < w - 40.f; x += 8.f)
                if (differs(at(top, eng::Vec2(x, y)), at(end, eng::Vec2(x, y)))) ++changed;
        EXPECT_GT(changed, 50);
    }
}

}  // namespace
