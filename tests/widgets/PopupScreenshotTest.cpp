/*
 * Draws popups into an image, saves it as a PNG and compares a few pixels. prepare() opens a scene
 * of the wanted size with a plain background, the test adds its widgets, and capture() lets time
 * pass before drawing. The checks ask whether colours differ at chosen points, not whether the
 * image matches a reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetScene.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/GLTestContext.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/RewardCoin.h"
#include "widgets/ShowMessage.h"

namespace {

const eng::Color4B kBackground(20, 90, 50, 255);

class PopupScreenshot : public WidgetScene {
protected:
    void SetUp() override {
        WidgetScene::SetUp();
        HEARTS_DRAW_OFFSCREEN();
        // Fixed player data, so the header shows the same texts in each run.
        settings->playerName = "Player";
        settings->level = 12;
        settings->experience = 300;
        settings->storeCoin(125000);
    }
    void prepare(float w, float h) {
        open(w, h);
        scene->setContentSize(eng::Size(w, h));
        // A z order of -1 keeps the background behind widgets added at the default order.
        scene->addChild(eng::LayerColor::create(kBackground, w, h), -1);
    }
    eng::Image capture(const std::string& name) {
        // One second in thirty steps, so that opening animations have moved on before the picture
        // is taken.
        step(30, 1.f / 30.f);
        const eng::Image image = eng::RenderTexture::captureNode(scene, 1.f);
        image.savePNG(testsupport::GLTestContext::screenshotFile(name));
        return image;
    }
    static eng::Color4B at(const eng::Image& f, float x, float y) {
        return testsupport::GLTestContext::pixelAt(f, x, y);
    }
    static bool differs(eng::Color4B a, eng::Color4B b) {
        // Sums the differences of red, green and blue and ignores alpha. Ten per channel makes 30
        // and still counts as equal; the background against black makes 160.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    }
};

TEST_F(PopupScreenshot, HeaderUnderAMessageBoxInBothOrientations) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        prepare(w, h);
        const eng::Size visible(w, h);
        PlayerInfoLayer::createPlayerLayer(scene, w > h, visible, eng::Vec2::zero(), settings->level, true,
                                           PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true);
        PlayerInfoLayer::resize(scene, w > h, visible, eng::Vec2::zero(), settings->experience, settings->level, true,
                                PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true, true);
        ShowMessage* box = ShowMessage::getInstance();
        // The box is a shared instance that keeps its fields between uses, so they are set again
        // in each pass.
        box->listener = nullptr;
        box->text = "Watch a video to see the cards played in this deal?";
        box->confirmation = true;
        ASSERT_TRUE(box->show(scene));
        const eng::Image image = capture("widgets-message-" + std::to_string(int(w)) + "x" + std::to_string(int(h)));
        // Checked before sampling, because the points below are computed from w and h.
        ASSERT_EQ(image.width, static_cast<int>(w));
        // The panel covers the middle; the header's chips bar shows (dimmed) at the bottom left.
        EXPECT_TRUE(differs(at(image, w / 2, h / 2), kBackground));
        // (93, 48) lies inside the header. It is compared with the far corner instead of
        // kBackground, because the box dims the backdrop too.
        EXPECT_TRUE(differs(at(image, 93, 48), at(image, w - 5, h - 5)));
    }
}

TEST_F(PopupScreenshot, LevelUpRewardInBothOrientations) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        prepare(w, h);
        RewardCoin* reward = RewardCoin::getInstance();
        reward->amount = 2500;
        reward->alreadyCredited = true;
        reward->newLevel = true;
        reward->level = 12;
        reward->videoReward = false;
        reward->coinLabel = nullptr;
        // The view takes its orientation from the record, so this must agree with the size given
        // to prepare().
        reward->landscape = w > h;
        ASSERT_TRUE(reward->show(scene));
        const eng::Image image = capture("widgets-levelup-" + std::to_string(int(w)) + "x" + std::to_string(int(h)));
        // The centre of the level badge: (240, 270) in landscape, (270, 624) in portrait.
        const eng::Vec2 badge = w > h ? eng::Vec2(0.25f * w, 0.5f * h) : eng::Vec2(0.5f * w, 0.65f * h);
        EXPECT_TRUE(differs(at(image, badge.x, badge.y), eng::Color4B(0, 0, 0, 255)));
        EXPECT_TRUE(differs(at(image, 0.5f * w, 70.f), eng::Color4B(0, 0, 0, 255)));  // the OK button
    }
}

}  // namespace
