/*
 * Draws the room list and the stake screen in landscape and portrait and checks that each picture
 * holds varied content. Each test puts the player's state in place, opens a screen at one size,
 * finds its layer by name and lets it run before the capture. Layout is not compared with a stored
 * picture, so a misplaced tile would pass here and has to be seen by eye.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "LobbyTest.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "lobby/BetScene.h"
#include "lobby/GameRoomsScene.h"
#include "support/GLTestContext.h"

namespace {

// The room list scrolled and the stake screen, drawn offscreen in both orientations and written
// under the build directory for a look by hand.
class GameRoomsAndBetScreenshot : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        HEARTS_DRAW_OFFSCREEN();
        settings->playerName = "Player";
        settings->level = 12;
        settings->experience = 300;
        settings->storeCoin(1500);
    }
    template <class T>
    static T* layer(const char* name) {
        return eng::Director::getInstance()->getRunningScene()->getChildByName<T>(name);
    }
    static int varied(const eng::Image& image) { return testsupport::GLTestContext::variedSamples(image); }
    eng::Image capture(const std::string& name) {
        // Forty-five frames of 1/30 s run the screen for 1.5 seconds, so movement begun by opening
        // or scrolling can settle before the picture is taken.
        step(45, 1.f / 30.f);
        return testsupport::GLTestContext::captureRunningScene(name);
    }
    // The size is part of the name, as in "rooms-start-960x540", so the two orientations of one
    // screen get different names.
    static std::string sized(const char* stem, float w, float h) {
        return std::string(stem) + "-" + std::to_string(int(w)) + "x" + std::to_string(int(h));
    }
};

TEST_F(GameRoomsAndBetScreenshot, RoomListScrolledInBothOrientations) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        open("rooms", w, h);
        auto* list = layer<GameRoomsScene>("GameRoomsScene");
        ASSERT_NE(list, nullptr);
        EXPECT_GT(varied(capture(sized("rooms-start", w, h))), 20);
        // Halfway down the list: open rooms give way to locked ones (level 12 opens rooms 0-7).
        if (w > h)
            list->scrollView->jumpToPercentHorizontal(40);
        else
            list->scrollView->jumpToPercentVertical(30);
        const eng::Image image = capture(sized("rooms-scrolled", w, h));
        EXPECT_EQ(image.width, static_cast<int>(w));
        EXPECT_GT(varied(image), 20);
    }
}

TEST_F(GameRoomsAndBetScreenshot, StakeScreenInBothOrientationsWithAndWithoutStake) {
    for (bool staked : {true, false}) {
        for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
            // Room and bet mode are set before the screen is opened, so it is built with them.
            // Room 7 is the highest that level 12 opens.
            eng::KeyValueStore::getInstance()->setIntegerForKey("selectedroom", 7);
            settings->betMode = staked;
            open("stake", w, h);
            auto* screen = layer<BetScene>("BetScene");
            ASSERT_NE(screen, nullptr);
            if (staked) {
                // The slider's handler is called directly, without a touch. The free variant is
                // captured just as it opened.
                screen->bidSlider->setPercent(6);
                screen->bidSliderEvent(screen->bidSlider, eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED, 200,
                                       screen->maxStake);
                screen->HundredPointGame(nullptr);
            }
            const eng::Image image = capture(sized(staked ? "stake" : "stake-free", w, h));
            EXPECT_EQ(image.height, static_cast<int>(h));
            EXPECT_GT(varied(image), 20);
        }
    }
}

}  // namespace
