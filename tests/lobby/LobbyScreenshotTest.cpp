/*
 * Draws the menu, the gift popup and the wheel offscreen in landscape and portrait, and checks
 * that each picture varies enough to rule out a blank or one-coloured frame. The pictures go
 * through one helper, which runs the scene forward and then captures it under a name built from
 * the screen and its size. The inherited fixture opens the screens; the set-up here adds offscreen
 * drawing and a fixed player.
 */
#include <gtest/gtest.h>

#include <string>

#include "LobbyTest.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "lobby/MainMenuScene.h"
#include "lobby/WheelScene.h"
#include "support/GLTestContext.h"

namespace {

// The lobby drawn offscreen, written under the build directory for a look by hand.
class LobbyScreenshot : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        HEARTS_DRAW_OFFSCREEN();
        settings->playerName = "Player";
        settings->level = 12;
        settings->experience = 300;
        settings->storeCoin(125000);
    }
    // At 1/30 s a frame, the default 30 frames let one second of animation pass before the
    // picture; the wheel's 60 make it two.
    eng::Image capture(const std::string& name, int frames = 30) {
        step(frames, 1.f / 30.f);
        return testsupport::GLTestContext::captureRunningScene(name);
    }
    static int varied(const eng::Image& image) { return testsupport::GLTestContext::variedSamples(image); }
};

TEST_F(LobbyScreenshot, MainMenuInBothOrientationsAndLanguages) {
    for (const char* language : {"en", "tr"}) {
        for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
            app.setLanguageOverride(language);
            open("menu", w, h);
            ASSERT_NE(menu(), nullptr);
            const std::string name = std::string("lobby-menu-") + language + "-" + std::to_string(int(w)) + "x" +
                                     std::to_string(int(h));
            const eng::Image image = capture(name);
            EXPECT_EQ(image.width, static_cast<int>(w));
            EXPECT_GT(varied(image), 20) << name;
        }
    }
}

TEST_F(LobbyScreenshot, GiftPopupAndWheelMidSpin) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        // Has to be set before open, and again for each size, because a menu visit puts it back to
        // 0.
        eng::KeyValueStore::getInstance()->setIntegerForKey("USED_BEFORE", 1);  // the first gift opens at once
        open("menu", w, h);
        ASSERT_NE(menu()->giftPopupLayer, nullptr);
        EXPECT_GT(varied(capture("lobby-gift-" + std::to_string(int(w)) + "x" + std::to_string(int(h)))), 10);

        open("wheel", w, h);
        ASSERT_NE(wheel(), nullptr);
        wheel()->spinStart();
        EXPECT_GT(varied(capture("lobby-wheel-spinning-" + std::to_string(int(w)) + "x" + std::to_string(int(h)), 60)),
                  20);
        // Still true after the 60 frames, so the picture caught the wheel turning and not at rest.
        EXPECT_TRUE(wheel()->spinning);
    }
}

}  // namespace
