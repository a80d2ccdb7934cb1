/*
 * Seeds the settings and the key-value store with the outcome of a finished match, opens the win
 * or lose screen on it and renders that screen to an image. The first test samples pixels of the
 * plain screens, while the second steps through the overlays and mainly leaves pictures behind.
 * Both start from a fresh in-memory profile before finish() writes into it, then call capture() on
 * the running scene.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenTest.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "screens/ResultScene.h"
#include "widgets/ScoreLayer.h"
#include "support/GLTestContext.h"

namespace {

// Both result screens drawn for real in both orientations, plain and with each overlay; the
// pictures are written to the build directory to be looked at.
class ResultSceneScreenshot : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        HEARTS_DRAW_OFFSCREEN();
        settings->playerName = "Gülşen";
        settings->profileIndex = 5;
        settings->frameIndex = 3;
    }
    // Here coin is the balance without the gift. A level-up adds 2400 to it and puts the same
    // figure in the scores, so 5200 is stored as 7600.
    void finish(bool won, double coin, int bid, bool levelUp, float w, float h) {
        const int gift = levelUp ? 2400 : 0;
        settings->storeCoin(coin + gift);
        settings->bid = bid;
        settings->level = 12;
        settings->previousLevel = levelUp ? 11 : 12;
        settings->experience = 1150;
        settings->previousExperience = 1010;
        eng::KeyValueStore::getInstance()->setIntegerForKey("reward", 4 * bid);
        // Must match the two totals above: 1150 - 1010 = 140.
        eng::KeyValueStore::getInstance()->setIntegerForKey("experience", 140);
        Operations::ImageFileAdd("game-1.plist");
        Operations::ImageFileAdd(won ? "win.plist" : "lose.plist");
        // The table's settlement credited the gift and opens the screen with it in the scores.
        std::unique_ptr<ScoreLayer> scores = ResultScene::keptOrSample(nullptr, won);
        scores->levelUpGift = gift;
        // The scores are freed when this method returns, so the screen has to keep its own copy.
        open(won ? "win" : "lose", w, h, scores.get());
    }
    eng::Image capture(const std::string& name) {
        // Thirty steps of 1/30 s let one second of scene time pass, so the entry glide is not
        // caught midway.
        step(30, 1.f / 30.f);
        return testsupport::GLTestContext::captureRunningScene("result-" + name);
    }
    static eng::Color4B at(const eng::Image& image, eng::Vec2 world) {
        return testsupport::GLTestContext::pixelAt(image, world.x, world.y);
    }
    // Sum of the red, green and blue distances, from 0 to 765; alpha is ignored.
    static int difference(eng::Color4B a, eng::Color4B b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    static std::string size(float w, float h) { return std::to_string(int(w)) + "x" + std::to_string(int(h)); }
    ResultScene* screen() {
        if (auto* win = layer<ResultScene>("WinScene")) return win;
        return layer<ResultScene>("LoseScene");
    }
};

const std::pair<float, float> kOrientations[] = {{960.f, 540.f}, {540.f, 960.f}};

TEST_F(ResultSceneScreenshot, BothScreensInBothOrientations) {
    for (bool won : {true, false}) {
        for (auto [w, h] : kOrientations) {
            SCOPED_TRACE(std::string(won ? "win " : "lose ") + size(w, h));
            // Resetting first destroys the old profile before the new one is built; a plain
            // assignment would do it the other way round.
            profile.reset();
            profile = std::make_unique<InMemoryProfile>();
            // The lose screen's stake is too high for the balance: its new-game button is dimmed.
            finish(won, won ? 5200 : 300, 500, false, w, h);
            const eng::Image image = capture(std::string(won ? "win-" : "lose-") + size(w, h));
            ASSERT_EQ(image.width, static_cast<int>(w));
            ResultScene* r = screen();
            const eng::Vec2 panel = centreOf(r->panelSprite);
            EXPECT_GT(difference(at(image, panel), at(image, eng::Vec2(2.f, 2.f))), 30) << "the panel shows";
            // The green button is bright when a new match is allowed and dark when dimmed.
            const eng::Vec2 green = centreOf(r->newGameButton) + eng::Vec2(70.f, 0.f);
            const int brightness = at(image, green).r + at(image, green).g + at(image, green).b;
            if (won) {
                EXPECT_GT(brightness, 300);
            } else {
                EXPECT_LT(brightness, 300);
            }
        }
    }
}

TEST_F(ResultSceneScreenshot, OverlaysInBothOrientations) {
    for (auto [w, h] : kOrientations) {
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        finish(true, 5200, 500, true, w, h);
        capture("win-levelup-" + size(w, h));
        // The gift popup takes every touch, so it must be closed before the score button can be
        // reached.
        tapOn(eng::Director::getInstance()->getRunningScene()->getChildByName("RewardCoinView")->getChildByName(
            "RewardCoinLayerColor")->getChildByName("btnOk"));
        step(2);
        tapOn(screen()->scoreButton);
        step(2);
        // Stops here if the table did not open, rather than capturing a picture without it.
        ASSERT_NE(screen()->scoreNode, nullptr);
        capture("win-scores-" + size(w, h));

        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        // Four chips after a loss without a level-up are below 10, so the popup offers a top-up of
        // 6.
        finish(false, 4, 10, false, w, h);
        capture("lose-topup-" + size(w, h));
    }
}

}  // namespace
