#include <gtest/gtest.h>

#include "TableScene.h"
#include "app/Settings.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "engine/text/Label.h"
#include "table/GameSceneVexo.h"

namespace {

class TrickCollectionTest : public TableScene {};

// At speed 4 the cards wait 0.2 s, gather in 0.192 s and fly out in 0.384 s; the sound comes
// 0.292 s after the trick ends,
// the points label shows the trick's points, and the taker's cards leave the table for good;
// then every box reads its seat's points of the deal and of the match.
TEST_F(TrickCollectionTest, TimingAndPointsAtSpeedFour) {
    settings->gameSpeed = 4;
    frameTime = 1.f / 120.f;
    ASSERT_NE(openTable(), nullptr);
    Game& game = *table->hearts->game;
    const std::vector<int> earlier{7, 0, 3, 11};  // a deal before this one
    game.handHistory = {earlier};
    for (int trick = 0; trick < 13; ++trick) {
        ASSERT_TRUE(playUntil([this] { return table->isScheduled("playRoundEndedSound"); }));
        std::vector<eng::Node*> flying;
        for (eng::Node* child : table->getChildren())
            if ((child->getName() == "tableCard" || child->getName() == "handCard") && child->getNumberOfRunningActions() > 0 &&
                child->isVisible())
                flying.push_back(child);
        const int points = table->lastTrickPoints;
        auto* label = table->getChildByName<eng::Label>("lblPoints");
        if (points == 0) {
            EXPECT_EQ(label, nullptr);
        } else {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), (points > 0 ? "+" : "-") + std::to_string(std::abs(points)));
        }
        float waited = 0;
        while (table->isScheduled("playRoundEndedSound") && waited < 1) {
            step(1, frameTime);
            waited += frameTime;
        }
        EXPECT_NEAR(waited, 0.292f, 0.02f) << trick;
        stepUntil([] { return false; }, 0.44f);  // 0.732 s: still on the way out
        bool anyVisible = false;
        for (eng::Node* card : flying) anyVisible = anyVisible || card->isVisible();
        EXPECT_TRUE(anyVisible) << trick;
        stepUntil([] { return false; }, 0.07f);  // past 0.776 s: every card of the trick has gone
        EXPECT_EQ(table->getChildByName("lblPoints"), nullptr);
        if (table->hearts->game->trickNumber >= 14 || table->scoreTableLayer) break;
        for (std::size_t seat = 0; seat < 4; ++seat) {
            const int deal = game.handPoints[seat];
            EXPECT_EQ(table->scoreLabels[seat]->getString(),
                      std::to_string(deal) + " / " + std::to_string(deal + earlier[seat]))
                << "trick " << trick << ", seat " << seat;
        }
    }
}

}  // namespace
