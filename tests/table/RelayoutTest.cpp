// A turn of the screen in the middle of a match: what is dropped, what flies to its new place and
// what stays open.
#include <gtest/gtest.h>

#include <cmath>

#include "TableScene.h"
#include "app/Settings.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "cards/Hearts.h"
#include "cards/Player.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneQuery.h"
#include "table/GameSceneVexo.h"

namespace {

using eng::testing::SceneQuery;

class RelayoutTest : public TableScene {
protected:
    Game& match() { return *table->hearts->game; }
    // Cards played so far in the deal: each landing that went on adds one.
    int cardsPlayed() {
        int left = 0;
        for (Player* player : match().players) left += player->handSize();
        return 52 - left;
    }
};

TEST_F(RelayoutTest, TheJacksPictureGoesAndTheMatchGoesOn) {
    settings->jackOfDiamonds = true;
    settings->showAnimations = true;
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(playUntil([this] { return !table->tableCards.empty() && table->phase().handReady(); }, 10));
    // The next landing shows the jack's picture, as when the jack has just been played.
    table->jackOfDiamondsPending = true;
    ASSERT_TRUE(playUntil([this] { return table->getChildByName("jackOfDiamonds") != nullptr; }, 20));
    const int before = cardsPlayed();
    turnTo(540, 960);
    EXPECT_EQ(table->getChildByName("jackOfDiamonds"), nullptr);
    EXPECT_FALSE(table->phase().effectRunning());
    EXPECT_TRUE(playUntil([&] { return cardsPlayed() > before + 1; }, 10)) << "the match goes on after the turn";
}

TEST_F(RelayoutTest, TheOpenTrickWaitsThenFliesToItsNewPlaces) {
    ASSERT_NE(openTable(), nullptr);
    // The human's turn with cards on the table: the trick stays until the human plays.
    ASSERT_TRUE(playUntil([this] { return humanToPlay() && !table->tableCards.empty(); }, 60));
    step(10, frameTime);
    // Upright, then taller at the same width: the cards' heights alone change.
    for (const eng::Size size : {eng::Size(540, 960), eng::Size(540, 1170)}) {
        std::vector<eng::Vec2> old;
        for (eng::Node* card : table->tableCards) old.push_back(card->getPosition());
        turnTo(size.width, size.height);
        step(static_cast<int>(table->speedBase / frameTime) - 2, frameTime);
        for (std::size_t i = 0; i < old.size(); ++i) EXPECT_EQ(table->tableCards[i]->getPosition(), old[i]) << "not yet";
        step(static_cast<int>(0.5f / frameTime), frameTime);
        for (std::size_t i = 0; i < table->tableCards.size(); ++i) {
            eng::Node* sprite = table->tableCards[i];
            const eng::Vec2 target = table->findCardThrowPosition(sprite, match().trick[i]->playerIndex);
            // The throw place has a little random play in it (10 points either way).
            EXPECT_LE(std::abs(sprite->getPositionX() - target.x), 21.f) << size.height << " " << i;
            EXPECT_LE(std::abs(sprite->getPositionY() - target.y), 21.f) << size.height << " " << i;
            EXPECT_NE(sprite->getPosition(), old[i]) << size.height << ": the old places are far from the new ones";
        }
    }
    EXPECT_TRUE(playUntil([this] { return table->scoreTableLayer != nullptr; }, 120)) << "the deal plays on";
}

TEST_F(RelayoutTest, OpenPanelsStayOpenAndArePlacedAgain) {
    settings->losingScore = 100;
    ASSERT_NE(openTable(), nullptr);
    table->openSettings(nullptr);
    turnTo(540, 960);
    step(10, frameTime);
    ASSERT_NE(table->settingsLayer, nullptr);
    EXPECT_TRUE(table->settingsOpen);
    eng::Node* frame = table->settingsLayer->getChildByName("imgPopup");
    EXPECT_NEAR(frame->getBoundingBox().size.width, 0.9f * 540, 1);
    EXPECT_NEAR(frame->getBoundingBox().size.height, 0.9f * 540, 1);
    EXPECT_EQ(table->settingsLayer->getContentSize(), eng::Size(540, 960));
    table->backToGameFromSetting(nullptr);

    // The exit question over the score table: both stay, the question above the table's cards.
    table->scoreStatistic(nullptr);
    table->ShowConfirmMessage(nullptr);
    turnTo(960, 540);
    step(10, frameTime);
    ASSERT_TRUE(table->exitConfirmOpen);
    ASSERT_NE(table->confirmLayer, nullptr);
    EXPECT_EQ(table->confirmLayer->getLocalZOrder(), 64 + static_cast<int>(match().trick.size()));
    eng::Node* box = table->confirmLayer->getChildByName("confirmationLayerBox");
    EXPECT_NEAR(box->getContentSize().width, 0.92f * 540, 1);
    EXPECT_NEAR(box->getPositionX(), 480 - 0.46f * 540, 1);
    ASSERT_NE(table->scoreTableLayer, nullptr);
    EXPECT_FALSE(table->scoreTableLayer->isVisible()) << "still under the question";
    EXPECT_EQ(table->scoreTableLayer->getContentSize(), eng::Size(960, 540));
    table->exitGameCancelled(nullptr);
    EXPECT_TRUE(table->scoreTableLayer->isVisible());
    table->gameChoice(true);
    EXPECT_FALSE(table->layerOpen);
}

TEST_F(RelayoutTest, WhileBusyTheLayoutWaitsASecondAndComesOnce) {
    ASSERT_NE(openTable(), nullptr);
    table->interstitialOnShow("");
    step(1, frameTime);
    ASSERT_TRUE(table->phase().busy()) << "an ad on screen";
    turnTo(540, 960);
    turnTo(540, 960);
    EXPECT_TRUE(table->landscape) << "nothing yet";
    table->interstitialOnDismiss("");
    step(1, frameTime);
    step(static_cast<int>(0.9f / frameTime), frameTime);
    EXPECT_TRUE(table->landscape);
    step(static_cast<int>(0.2f / frameTime), frameTime);
    EXPECT_FALSE(table->landscape);
    EXPECT_EQ(table->visibleSize, eng::Size(540, 960));
}

}  // namespace
